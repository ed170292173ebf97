// The flag table letter for letter, and the keyboard's reverse lookup over it.

#include "codes/flagtable.h"

#include <QTest>

class TestFlagTable : public QObject
{
    Q_OBJECT
private slots:
    void cells_data();
    void cells();
    void keys_data();
    void keys();
};

namespace {
struct Expected
{
    const char* picture;
    const char* name;
    const char* meaning;
    const char* pattern;
};

// clang-format off
constexpr Expected kExpected[] = {
    {"0", "Numeral Zero", "No special meaning.", "00000"},
    {"1", "Numeral 1", "No special meaning.", "10000"},
    {"2", "Numeral 2", "No special meaning.", "11000"},
    {"3", "Numeral 3", "No special meaning.", "11100"},
    {"4", "Numeral 4", "No special meaning.", "11110"},
    {"5", "Numeral 5", "No special meaning.", "11111"},
    {"6", "Numeral 6", "No special meaning.", "01111"},
    {"7", "Numeral 7", "No special meaning.", "00111"},
    {"8", "Numeral 8", "No special meaning.", "00011"},
    {"9", "Numeral 9", "No special meaning.", "00001"},
    {"alpha", "A Alpha", "I have a diver down; keep well clear at slow speed.", "10"},
    {"bravo", "B Bravo", "I am taking in, or discharging, or carrying dangerous goods.", "0111"},
    {"charlie", "C Charlie", "Yes (affirmative or 'Significance of previous group should be read in affirmative').", "0101"},
    {"delta", "D Delta", "Keep clear of me; I am manoeuvring with difficulty.", "011"},
    {"echo", "E Echo", "I am altering my course to starboard.", "1"},
    {"foxtrot", "F Foxtrot", "I am disabled; communicate with me.", "1101"},
    {"golf", "G Golf", "I require a pilot (Fishing boat operating in close proximity: 'I am hauling nets').", "001"},
    {"hotel", "H Hotel", "I have a pilot on board.", "1111"},
    {"india", "I India", "I am altering my course to port.", "11"},
    {"juliett", "J Juliett", "I am on fire and have dangerous cargo on board: keep well clear of me.", "1000"},
    {"kilo", "K Kilo", "I wish to communicate with you.", "010"},
    {"lima", "L Lima", "You should stop your vessel immediately.", "1011"},
    {"mike", "M Mike", "My vessel is stopped and making no way through the water.", "00"},
    {"novembr", "N November", "No (negative or 'Significance of previous group should be read in negative').", "01"},
    {"oscar", "O Oscar", "Man overboard.", "000"},
    {"papa", "P Papa", "In harbour: all aboard -- vessel is about to leave.", "1001"},
    {"quebec", "Q Quebec", "My vessel is healthy and I request free pratique.", "0010"},
    {"romeo", "R Romeo", "No single-letter meaning.", "101"},
    {"sierra", "S Sierra", "I am operating astern propulsion.", "111"},
    {"tango", "T Tango", "Keep clear of me; I am engaged in pair trawling.", "0"},
    {"uniform", "U Uniform", "You are running into danger.", "110"},
    {"victor", "V Victor", "I require assistance.", "1110"},
    {"whiskeyo", "W Whiskey", "I require medical assistance.", "100"},
    {"xrayo", "X X-ray", "Stop carrying out your intentions and watch for my signals.", "0110"},
    {"yankeeo", "Y Yankee", "I am dragging my anchor.", "0100"},
    {"zulu", "Z Zulu", "I require a tug.  By a fishing boat: 'I am shooting nets'.", "0011"},
    {"1st_sub", "First substitute", " ", " "},
    {"2nd_sub", "Second substitute", " ", " "},
    {"3rd_sub", "Third substitute", " ", " "},
    {"codeansr", "Code and Answering", "(Also full stop or decimal point.) ", " "},
};
// clang-format on
static_assert(std::size(kExpected) == kFlagCount);

// International Morse of each character, for checking the patterns independently of the table.
constexpr const char* kMorse[] = {
    "-----", ".----", "..---", "...--", "....-", ".....", "-....", "--...", "---..",
    "----.", ".-",    "-...",  "-.-.",  "-..",   ".",     "..-.",  "--.",   "....",
    "..",    ".---",  "-.-",   ".-..",  "--",    "-.",    "---",   ".--.",  "--.-",
    ".-.",   "...",   "-",     "..-",   "...-",  ".--",   "-..-",  "-.--",  "--.."};
} // namespace

void TestFlagTable::cells_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < kFlagCount; ++i)
        QTest::addRow("%d %s", i, kExpected[i].picture) << i;
}

void TestFlagTable::cells()
{
    QFETCH(int, index);
    const Expected& e = kExpected[index];
    const auto i = FlagIndex(index);
    QCOMPARE(flagCell(FlagColumn::PictureName, i), std::string_view(e.picture));
    QCOMPARE(flagCell(FlagColumn::DisplayName, i), std::string_view(e.name));
    QCOMPARE(flagCell(FlagColumn::Meaning, i), std::string_view(e.meaning));
    QCOMPARE(flagCell(FlagColumn::Pattern, i), std::string_view(e.pattern));
    if (index < 36) {
        // "0" is a dah, "1" a dit: the pattern is the character's International Morse.
        QString morse = QString::fromLatin1(e.pattern);
        morse.replace(u'0', u'-').replace(u'1', u'.');
        QCOMPARE(morse, QString::fromLatin1(kMorse[index]));
    }
}

void TestFlagTable::keys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    const char* mapped = "0123456789abcdefghijklmnopqrstuvwxyz,./#";
    for (int i = 0; i < kFlagCount; ++i)
        QTest::addRow("'%c'", mapped[i]) << QString(QChar::fromLatin1(mapped[i])) << i;
    for (const char* other : {"A", "Z", "B", " ", "\r", "!", "-", ";", "", "ab", "\x01"})
        QTest::addRow("unmapped '%s'", other) << QString::fromLatin1(other) << -1;
}

void TestFlagTable::keys()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    const QByteArray bytes = key.toLatin1();
    QCOMPARE(int(flagForKey(std::string_view(bytes.constData(), std::size_t(bytes.size())))),
             index);
}

QTEST_APPLESS_MAIN(TestFlagTable)
#include "tst_flagtable.moc"
