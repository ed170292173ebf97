// The distinct two-flag signals: every signal of the catalogue once, each split into a code that
// names its hoist and a text that no longer carries the code.

#include "codes/signals.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace twoflag;

class TestSignals : public QObject
{
    Q_OBJECT
private slots:
    void everySignalOnce();
    void repeatsLeftOut();
    void codeAndText_data();
    void codeAndText();
};

namespace {

QString code(const SignalRow& row)
{
    return tableText(signalCode(row));
}

} // namespace

void TestSignals::everySignalOnce()
{
    QSet<QString> distinct;
    for (const SignalRow* row : distinctSignals()) {
        QVERIFY(row);
        QVERIFY(row->hoist != Hoist::None);
        QVERIFY2(!distinct.contains(code(*row)), qPrintable(code(*row)));
        distinct.insert(code(*row));
    }
    QCOMPARE(distinct.size(), 64);

    // Nothing the catalogue shows is lost, and the catalogue's order is kept.
    QSet<QString> shown;
    for (const SignalRow& row : kCatalogue)
        if (row.hoist != Hoist::None)
            shown.insert(code(row));
    QCOMPARE(shown, distinct);
    for (std::size_t i = 1; i < distinctSignals().size(); ++i)
        QVERIFY(distinctSignals()[i - 1] < distinctSignals()[i]);
}

void TestSignals::repeatsLeftOut()
{
    // The emergency panel only repeats signals of the letter panels, with the same text.
    for (const SignalRow* row : distinctSignals())
        QVERIFY2(row->panel != Panel::EC, row->text.data());
    for (const char* repeated : {"NC", "AE", "DX", "IT"}) {
        const auto& rows = distinctSignals();
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const SignalRow* row) {
            return code(*row) == QLatin1String(repeated);
        });
        QVERIFY2(it != rows.end(), repeated);
        for (const SignalRow& row : kCatalogue)
            if (row.panel == Panel::EC && code(row) == QLatin1String(repeated))
                QCOMPARE(tableText(signalText(row)), tableText(signalText(**it)));
    }
}

void TestSignals::codeAndText_data()
{
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("text");
    QTest::newRow("two letters") << "AC"
                                 << "I am abandoning my vessel.";
    QTest::newRow("with a numeral") << "CB4"
                                    << "I require immediate assistance; I am aground";
    QTest::newRow("colon in the text") << "JG"
                                       << "I am aground/in danger.";
    QTest::newRow("shown without its code") << "FA"
                                            << "Will you give me my position?";
    QTest::newRow("apostrophe") << "ZD2"
                                << "Please report me to Lloyd's of London.";
}

void TestSignals::codeAndText()
{
    QFETCH(QString, wanted);
    QFETCH(QString, text);
    int found = 0;
    for (const SignalRow* row : distinctSignals()) {
        if (code(*row) != wanted)
            continue;
        ++found;
        QCOMPARE(tableText(signalText(*row)), text);
    }
    QCOMPARE(found, 1);

    // Every code is the hoist: a flag for each character, and the text keeps nothing of it.
    for (const SignalRow* row : distinctSignals()) {
        for (QChar c : code(*row))
            QVERIFY(flagForCodeChar(c.toLatin1()) >= 0);
        const QString rest = tableText(signalText(*row));
        QVERIFY2(!rest.isEmpty() && !rest.startsWith(QLatin1Char(' ')) &&
                     !rest.startsWith(code(*row) + QLatin1Char(':')),
                 qPrintable(rest));
        QVERIFY(tableText(row->text).endsWith(rest));
    }
}

QTEST_APPLESS_MAIN(TestSignals)
#include "tst_signals.moc"
