// The flag table through properties a wrong row would break: each Morse pattern against the
// International Morse alphabet of the flag's character, names and keys that agree with each
// other, and the keyboard's reverse lookup over the table.

#include "codes/flagtable.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

class TestFlagTable : public QObject
{
    Q_OBJECT
private slots:
    void morse_data();
    void morse();
    void names();
    void keys();
    void unmappedKeys_data();
    void unmappedKeys();
};

namespace {

// International Morse code (ITU-R M.1677), the standard the patterns follow.
// clang-format off
constexpr std::pair<char, const char*> kInternationalMorse[] = {
    {'A', ".-"},   {'B', "-..."}, {'C', "-.-."}, {'D', "-.."},  {'E', "."},    {'F', "..-."},
    {'G', "--."},  {'H', "...."}, {'I', ".."},   {'J', ".---"}, {'K', "-.-"},  {'L', ".-.."},
    {'M', "--"},   {'N', "-."},   {'O', "---"},  {'P', ".--."}, {'Q', "--.-"}, {'R', ".-."},
    {'S', "..."},  {'T', "-"},    {'U', "..-"},  {'V', "...-"}, {'W', ".--"},  {'X', "-..-"},
    {'Y', "-.--"}, {'Z', "--.."},
    {'0', "-----"}, {'1', ".----"}, {'2', "..---"}, {'3', "...--"}, {'4', "....-"},
    {'5', "....."}, {'6', "-...."}, {'7', "--..."}, {'8', "---.."}, {'9', "----."},
};
// clang-format on

QString text(std::string_view s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// The character a flag stands for in a signal code, from the name it shows: "B Bravo" is B,
// "Numeral 7" is 7 ("Numeral Zero" is 0); none for the substitutes and the code pennant.
char codeCharOfName(const QString& name)
{
    static const QRegularExpression letter(QStringLiteral("^([A-Z]) [A-Z][a-z-]+$"));
    static const QRegularExpression numeral(QStringLiteral("^Numeral (\\d|Zero)$"));
    if (const auto m = letter.match(name); m.hasMatch())
        return m.captured(1).front().toLatin1();
    if (const auto m = numeral.match(name); m.hasMatch())
        return m.captured(1) == QLatin1String("Zero") ? '0' : m.captured(1).front().toLatin1();
    return 0;
}

} // namespace

void TestFlagTable::morse_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < kFlagCount; ++i)
        QTest::addRow("%s", qPrintable(text(FlagTable[std::size_t(i)].displayName))) << i;
}

void TestFlagTable::morse()
{
    // "0" is a dah, "1" a dit: the pattern is the International Morse of the flag's character;
    // a flag that stands for no character has no Morse (" ").
    QFETCH(int, index);
    const FlagRow& row = FlagTable[std::size_t(index)];
    const char c = codeCharOfName(text(row.displayName));
    if (c == 0) {
        QCOMPARE(text(row.pattern), QStringLiteral(" "));
        return;
    }
    QCOMPARE(flagForCodeChar(c), FlagIndex(index));
    const auto* morse = std::find_if(std::begin(kInternationalMorse), std::end(kInternationalMorse),
                                     [c](const auto& entry) { return entry.first == c; });
    QVERIFY(morse != std::end(kInternationalMorse));
    QString pattern = text(row.pattern);
    pattern.replace(u'0', u'-').replace(u'1', u'.');
    QCOMPARE(pattern, QString::fromLatin1(morse->second));
}

void TestFlagTable::names()
{
    // Ten numerals, twenty-six letters in alphabetical order, then three substitutes and the code
    // pennant; every picture file named uniquely, in at most eight characters (the bitmap files'
    // old-style names), and every flag with a meaning to show or a blank.
    QSet<QString> pictures;
    QString letters;
    int numerals = 0, others = 0;
    for (int i = 0; i < kFlagCount; ++i) {
        const FlagRow& row = FlagTable[std::size_t(i)];
        const QString name = text(row.displayName);
        const char c = codeCharOfName(name);
        if (c >= '0' && c <= '9')
            ++numerals;
        else if (c != 0)
            letters += QLatin1Char(c);
        else
            ++others;
        const QString picture = text(row.pictureName);
        QVERIFY2(!picture.isEmpty() && picture.size() <= 8, qPrintable(picture));
        QVERIFY2(!picture.contains(u'/') && !picture.contains(u'.'), qPrintable(picture));
        QVERIFY2(!pictures.contains(picture), qPrintable(picture));
        pictures.insert(picture);
        QVERIFY2(!row.meaning.empty(), qPrintable(name));
    }
    QCOMPARE(numerals, 10);
    QCOMPARE(letters, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    QCOMPARE(others, 4);
}

void TestFlagTable::keys()
{
    // Each flag has its own key, and its key brings it up. A numeral or a letter is typed as
    // itself (letters in lower case); the help window names the others: ",", "." and "/" for
    // substitutes 1 to 3, "#" for the code and answering pennant.
    QCOMPARE(qsizetype(kFlagKeys.size()), qsizetype(kFlagCount));
    QSet<QChar> seen;
    for (int i = 0; i < kFlagCount; ++i) {
        const char key = kFlagKeys[std::size_t(i)];
        QVERIFY2(!seen.contains(QLatin1Char(key)), qPrintable(QString(QLatin1Char(key))));
        seen.insert(QLatin1Char(key));
        QCOMPARE(int(flagForKey(std::string_view(&key, 1))), i);
        const char c = codeCharOfName(text(FlagTable[std::size_t(i)].displayName));
        if (c != 0)
            QCOMPARE(QChar::fromLatin1(key), QChar::fromLatin1(c).toLower());
    }
    const auto flagOf = [](char key) { return flagForKey(std::string_view(&key, 1)); };
    QCOMPARE(text(FlagTable[std::size_t(flagOf(','))].displayName),
             QStringLiteral("First substitute"));
    QCOMPARE(text(FlagTable[std::size_t(flagOf('.'))].displayName),
             QStringLiteral("Second substitute"));
    QCOMPARE(text(FlagTable[std::size_t(flagOf('/'))].displayName),
             QStringLiteral("Third substitute"));
    QCOMPARE(flagDescription(flagOf('#')), QStringLiteral("Code and answering pennant"));
}

void TestFlagTable::unmappedKeys_data()
{
    QTest::addColumn<QString>("key");
    for (const char* other : {"A", "Z", "B", " ", "\r", "!", "-", ";", "", "ab", "\x01"})
        QTest::addRow("'%s'", other) << QString::fromLatin1(other);
}

void TestFlagTable::unmappedKeys()
{
    QFETCH(QString, key);
    const QByteArray bytes = key.toLatin1();
    QCOMPARE(int(flagForKey(std::string_view(bytes.constData(), std::size_t(bytes.size())))), -1);
}

QTEST_APPLESS_MAIN(TestFlagTable)
#include "tst_flagtable.moc"
