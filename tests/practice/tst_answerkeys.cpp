// The keys that pick a numbered choice: the top row's keys 1 to 4 by their place, whatever they
// type on the layout (AZERTY types & é " ' there, without Shift), the keypad's digits, and the
// typed digits where the windowing system gives no key places.

#include "app/answerkeys.h"

#include <QKeyEvent>
#include <QTest>

class TestAnswerKeys : public QObject
{
    Q_OBJECT

private slots:
    void choiceNumber_data();
    void choiceNumber();
};

void TestAnswerKeys::choiceNumber_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<int>("count"); // choices shown
    QTest::addColumn<int>("expected");
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier, keypad = Qt::KeypadModifier;
    // X11 key codes 10 to 13 are the top row's 1 to 4; Wayland's come shifted the same way.
    QTest::newRow("QWERTY 1") << "xcb" << int(Qt::Key_1) << none << "1" << 10u << 4 << 1;
    QTest::newRow("AZERTY & is 1")
        << "xcb" << int(Qt::Key_Ampersand) << none << "&" << 10u << 4 << 1;
    QTest::newRow("AZERTY é is 2") << "xcb" << int(Qt::Key_Eacute) << none << "é" << 11u << 4 << 2;
    QTest::newRow("AZERTY \" is 3")
        << "wayland" << int(Qt::Key_QuoteDbl) << none << "\"" << 12u << 4 << 3;
    QTest::newRow("AZERTY ' is 4")
        << "xcb" << int(Qt::Key_Apostrophe) << none << "'" << 13u << 4 << 4;
    QTest::newRow("AZERTY Shift 1") << "xcb" << int(Qt::Key_1) << shift << "1" << 10u << 4 << 1;
    QTest::newRow("top row 5 is no choice")
        << "xcb" << int(Qt::Key_5) << none << "5" << 14u << 4 << 0;
    QTest::newRow("key code 9 is Escape")
        << "xcb" << int(Qt::Key_Escape) << none << "" << 9u << 4 << 0;
    QTest::newRow("keypad 3") << "xcb" << int(Qt::Key_3) << keypad << "3" << 89u << 4 << 3;
    QTest::newRow("keypad End (Num Lock off)")
        << "xcb" << int(Qt::Key_End) << keypad << "" << 87u << 4 << 0;
    QTest::newRow("a letter on the place of 1 elsewhere")
        << "offscreen" << int(Qt::Key_Ampersand) << none << "&" << 10u << 4 << 0;
    QTest::newRow("digit where places are unknown")
        << "offscreen" << int(Qt::Key_2) << none << "2" << 0u << 4 << 2;
    QTest::newRow("beyond the choices shown")
        << "xcb" << int(Qt::Key_4) << none << "4" << 13u << 3 << 0;
}

void TestAnswerKeys::choiceNumber()
{
    QFETCH(QString, platform);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(quint32, scanCode);
    QFETCH(int, count);
    QFETCH(int, expected);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), scanCode, 0, 0,
                          text);
    QCOMPARE(answerkeys::choiceNumber(event, count, platform), expected);
}

QTEST_MAIN(TestAnswerKeys)
#include "tst_answerkeys.moc"
