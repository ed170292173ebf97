// The flags' layouts in words: one text per flag, naming its shape, and none resting on hues.

#include "codes/flaglayouts.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestFlagLayouts : public QObject
{
    Q_OBJECT
private slots:
    void eachFlagItsOwnText();
    void shapeNamed_data();
    void shapeNamed();
};

void TestFlagLayouts::eachFlagItsOwnText()
{
    static const QRegularExpression hue(QStringLiteral("\\b(red|blue|yellow|green|orange)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> texts;
    for (FlagIndex i = 0; i < kFlagCount; ++i) {
        const QString text = flagLayout(i);
        QVERIFY2(!texts.contains(text), qPrintable(text));
        texts.insert(text);
        QVERIFY2(!hue.match(text).hasMatch(), qPrintable(text));
    }
}

void TestFlagLayouts::shapeNamed_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("shape");
    // What the shape is called, from the flag's name: numerals and the code pennant are pennants,
    // the substitutes triangular, A and B swallow-tailed; the other letters are none of these.
    for (FlagIndex i = 0; i < kFlagCount; ++i) {
        const QString name = tableText(FlagTable.at(std::size_t(i)).displayName);
        QString shape;
        if (name.startsWith(QLatin1String("Numeral")) || name.startsWith(QLatin1String("Code")))
            shape = QStringLiteral("pennant");
        else if (name.contains(QLatin1String("substitute")))
            shape = QStringLiteral("triangular pennant");
        else if (name == QLatin1String("A Alpha") || name == QLatin1String("B Bravo"))
            shape = QStringLiteral("swallow-tailed");
        QTest::newRow(qPrintable(name)) << int(i) << shape;
    }
}

void TestFlagLayouts::shapeNamed()
{
    QFETCH(int, flag);
    QFETCH(QString, shape);
    const QString text = flagLayout(FlagIndex(flag)).toLower();
    if (shape.isEmpty()) {
        QVERIFY2(!text.contains(QLatin1String("pennant")) &&
                     !text.contains(QLatin1String("swallow")),
                 qPrintable(text));
    } else {
        QVERIFY2(text.contains(shape), qPrintable(text));
        QCOMPARE(text.contains(QLatin1String("triangular")),
                 shape.startsWith(QLatin1String("tri")));
    }
}

QTEST_GUILESS_MAIN(TestFlagLayouts)
#include "tst_flaglayouts.moc"
