// The sending page driven by the key in virtual time: each press and release carries its own
// time, as the window system gives it, and the page reads the text from those times alone. What
// was read and how it was keyed are kept with the answer; the key never presses a focused button,
// key repeat is ignored, and the side tone follows the key.

#include "../support/progressrows.h"
#include "../support/recordingplayer.h"
#include "../support/tempstore.h"
#include "app/signallamp.h"
#include "codes/deck.h"
#include "codes/signtext.h"
#include "drill/lampsender.h"
#include "keying/keyreading.h"
#include "morse/sidetone.h"
#include "sending/sendingpage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTest>

namespace {

// Notes each time the gate opened or closed.
class RecordingTone : public SideTone
{
public:
    void start(int pitchHz, int) override { pitch = pitchHz; }
    void stop() override { pitch = 0; }
    void setKeyDown(bool down) override { gates << down; }
    int pitch = 0;
    QList<bool> gates;
};

// Sends a key event with its own time to what has the focus, as the window system does.
void sendKey(QWidget* to, QEvent::Type type, int key, qint64 ms, bool repeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier,
                    key == Qt::Key_Space ? QStringLiteral(" ") : QString(), repeat);
    event.setTimestamp(quint64(ms));
    QApplication::sendEvent(to, &event);
}

// Keys `text` (sign text) with the space bar at `ditMs`, from `at`; returns when it ended.
qint64 keyText(QWidget* to, const QString& text, double ditMs, qint64 at)
{
    const QList<QStringList> words = signtext::words(text);
    for (qsizetype w = 0; w < words.size(); ++w) {
        for (qsizetype c = 0; c < words[w].size(); ++c) {
            const QByteArray pattern = signtext::patternOf(words[w][c]);
            for (char e : pattern) {
                sendKey(to, QEvent::KeyPress, Qt::Key_Space, at);
                at += qint64((e == '0' ? 3 : 1) * ditMs);
                sendKey(to, QEvent::KeyRelease, Qt::Key_Space, at);
                at += qint64(ditMs);
            }
            at += qint64(2 * ditMs);
        }
        at += qint64(4 * ditMs);
    }
    return at;
}

} // namespace

class TestSendingPage : public QObject
{
    Q_OBJECT
private slots:
    void aKeyedTextIsReadAndKept();
    void theKeyOnlyKeys();
    void theLampKeysWithTheMouse();
    void procedureSignals();
    void aSignalsMeaningIsAskedAfter();
    void theTestPassesAtSeventyPercent_data();
    void theTestPassesAtSeventyPercent();
};

void TestSendingPage::aKeyedTextIsReadAndKept()
{
    TempStore temp;
    auto tone = std::make_unique<RecordingTone>();
    RecordingTone& gates = *tone;
    SendingPage page(temp.store, std::make_unique<RecordingPlayer>(), std::move(tone));
    page.show();
    page.prepare(sending::SendSet::Groups, 8);
    page.start(7);
    QCOMPARE(page.state(), SendingPage::State::Keying);
    QVERIFY(gates.pitch > 0);
    const QString asked = page.round()->current()->item;
    QCOMPARE(asked.size(), sending::kGroupLength);

    // Sent a little fast for 8 words a minute: the page reads the sender's own speed.
    keyText(page.focusWidget(), asked, 130, 5000);
    // The side tone opened at each press and closed at each release.
    int elements = 0;
    for (const QString& character : signtext::characters(asked))
        elements += int(signtext::patternOf(character).size());
    QCOMPARE(gates.gates.size(), 2 * elements);
    sendKey(page.focusWidget(), QEvent::KeyPress, Qt::Key_Return, 20000);
    QCOMPARE(page.state(), SendingPage::State::Feedback);
    QCOMPARE(page.lastReading().text, asked);
    QCOMPARE(qRound(page.lastReading().figures.wpm), 9); // 1200 / 130
    QCOMPARE(page.lastReading().figures.dahDitRatio, 3.0);

    const QList<QVariantList> rows = progressRows(
        temp.path(), "SELECT kind, mode, source, item, given, correct, figures FROM attempts");
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][0].toString(), QStringLiteral("send"));
    QCOMPARE(rows[0][1].toString(), QStringLiteral("drill"));
    QCOMPARE(rows[0][2].toString(), QStringLiteral("Sending drill"));
    QCOMPARE(rows[0][3].toString(), asked);
    QCOMPARE(rows[0][4].toString(), asked);
    QCOMPARE(rows[0][5].toInt(), 1);
    const std::optional<keying::KeyingFigures> kept =
        keying::figuresFromText(rows[0][6].toString());
    QVERIFY(kept);
    QCOMPARE(qRound(kept->wpm), 9);
    QCOMPARE(temp.store.lastSentTexts(5).size(), 1);

    // The lamp sends the same text right at the sender's speed, with its sound.
    page.echo();
    QVERIFY(page.echoSender().isSending());
    QCOMPARE(page.echoSender().speed(), 9);
    QVERIFY(!page.echoSender().lightOnly());

    // Enter goes on to the next text, and the lamp stops.
    sendKey(page.focusWidget(), QEvent::KeyPress, Qt::Key_Return, 21000);
    QCOMPARE(page.state(), SendingPage::State::Keying);
    QCOMPARE(page.round()->number(), 2);
    QVERIFY(!page.echoSender().isSending());
}

void TestSendingPage::aSignalsMeaningIsAskedAfter()
{
    // The first seed whose drill starts with a single-letter signal.
    quint32 seed = 0;
    for (;; ++seed) {
        QRandomGenerator random(seed);
        if (sending::drillTasks(sending::SendSet::Procedure, random).value(1).kind ==
            study::Kind::Choose)
            break;
    }
    TempStore temp;
    SendingPage page(temp.store, std::make_unique<RecordingPlayer>(),
                     std::make_unique<RecordingTone>());
    page.show();
    page.prepare(sending::SendSet::Procedure, 8);
    page.start(seed);
    const QString letter = page.round()->current()->item;
    keyText(page.focusWidget(), letter, 150, 1000);
    sendKey(page.focusWidget(), QEvent::KeyPress, Qt::Key_Return, 9000);
    sendKey(page.focusWidget(), QEvent::KeyPress, Qt::Key_Return, 9100);
    QCOMPARE(page.state(), SendingPage::State::Choosing);
    const study::Task asked = *page.round()->current();
    const int right = int(asked.choices.indexOf(asked.item));
    sendKey(&page, QEvent::KeyPress, Qt::Key_1 + right, 9200);
    QCOMPARE(page.round()->answers().size(), 2);
    QVERIFY(page.round()->answers().last().mark.right);
    QCOMPARE(page.state(), SendingPage::State::Keying);
    QCOMPARE(progressRows(temp.path(), "SELECT kind, figures IS NULL FROM attempts ORDER BY id"),
             (QList<QVariantList>{{"send", 0}, {"choose", 1}}));
}

void TestSendingPage::procedureSignals()
{
    // Every text can be keyed, and each single-letter signal sent is followed by the question of
    // its own meaning among four different ones.
    QRandomGenerator random(5);
    const QList<study::Task> tasks = sending::drillTasks(sending::SendSet::Procedure, random, 40);
    QSet<QString> kinds;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const study::Task& t = tasks[i];
        if (t.kind == study::Kind::SendGroup) {
            QVERIFY(!signtext::characters(t.item).isEmpty());
            for (const QString& character : signtext::characters(t.item))
                QVERIFY2(!signtext::patternOf(character).isEmpty(), qPrintable(t.item));
            kinds << (t.item.startsWith("DE ") ? "DE" : t.item.size() == 1 ? "letter" : t.item);
            continue;
        }
        QCOMPARE(t.kind, study::Kind::Choose);
        QVERIFY(i > 0);
        const std::optional<deck::Card> card = t.card();
        QVERIFY(card);
        QCOMPARE(QString(QChar(u'A' + card->item.flag - flagForCodeChar('A'))), tasks[i - 1].item);
        QCOMPARE(t.choices.size(), 4);
        QCOMPARE(QSet<QString>(t.choices.begin(), t.choices.end()).size(), 4);
        QVERIFY(t.choices.contains(t.item));
    }
    QCOMPARE(kinds, (QSet<QString>{"<AR>", "<SOS>", "TTTT", "DE", "letter"}));
}

void TestSendingPage::theKeyOnlyKeys()
{
    TempStore temp;
    auto tone = std::make_unique<RecordingTone>();
    RecordingTone& gates = *tone;
    SendingPage page(temp.store, std::make_unique<RecordingPlayer>(), std::move(tone));
    page.show();
    page.prepare(sending::SendSet::Characters, 8);
    page.start(3);
    QWidget* focus = page.focusWidget();
    QVERIFY(qobject_cast<QPushButton*>(focus));
    // The space bar on a focused button keys: the button is not pressed, and the text stays.
    // Held down, the key repeats: the repeats are not presses.
    sendKey(focus, QEvent::KeyPress, Qt::Key_Space, 1000);
    sendKey(focus, QEvent::KeyRelease, Qt::Key_Space, 1100, true);
    sendKey(focus, QEvent::KeyPress, Qt::Key_Space, 1100, true);
    sendKey(focus, QEvent::KeyRelease, Qt::Key_Space, 1450);
    QCOMPARE(page.state(), SendingPage::State::Keying);
    QCOMPARE(gates.gates, (QList<bool>{true, false}));
    QVERIFY(!page.lamp()->isLit());
    // The window losing the keyboard while the key is down drops that press: its release goes
    // to another window, and the tone must not sound on.
    sendKey(focus, QEvent::KeyPress, Qt::Key_Space, 2000);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(page.window(), &deactivate);
    QCOMPARE(gates.gates, (QList<bool>{true, false, true, false}));
    QVERIFY(!page.lamp()->isLit());
    // Enter with a press reads it: one long press is a T.
    sendKey(page.focusWidget(), QEvent::KeyPress, Qt::Key_Enter, 3000);
    QCOMPARE(page.state(), SendingPage::State::Feedback);
    QCOMPARE(page.lastReading().text, QStringLiteral("T"));

    // The key chosen in Preferences keys too, from the next round on.
    QSettings().setValue(QLatin1String(sending::kKeySetting), QStringLiteral("K"));
    page.prepare(sending::SendSet::Characters, 8);
    page.start(3);
    QSettings().remove(QLatin1String(sending::kKeySetting));
    sendKey(page.focusWidget(), QEvent::KeyPress, Qt::Key_K, 5000);
    sendKey(page.focusWidget(), QEvent::KeyRelease, Qt::Key_K, 5150);
    sendKey(page.focusWidget(), QEvent::KeyPress, Qt::Key_Return, 6000);
    QCOMPARE(page.lastReading().text, QStringLiteral("E"));
}

void TestSendingPage::theLampKeysWithTheMouse()
{
    TempStore temp;
    SendingPage page(temp.store, std::make_unique<RecordingPlayer>(),
                     std::make_unique<RecordingTone>());
    page.show();
    page.prepare(sending::SendSet::Characters, 10);
    page.start(3);
    // A, dit and dah at 10 words a minute, on the lamp.
    const QPoint centre = page.lamp()->rect().center();
    for (const auto& [down, up] : {std::pair{1000, 1120}, std::pair{1240, 1600}}) {
        QMouseEvent press(QEvent::MouseButtonPress, centre, page.lamp()->mapToGlobal(centre),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        press.setTimestamp(quint64(down));
        QApplication::sendEvent(page.lamp(), &press);
        QVERIFY(page.lamp()->isLit());
        QMouseEvent release(QEvent::MouseButtonRelease, centre, page.lamp()->mapToGlobal(centre),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        release.setTimestamp(quint64(up));
        QApplication::sendEvent(page.lamp(), &release);
    }
    page.finishText();
    QCOMPARE(page.lastReading().text, QStringLiteral("A"));
}

void TestSendingPage::theTestPassesAtSeventyPercent_data()
{
    QTest::addColumn<QList<int>>("missed"); // the texts sent as SOS
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("passed");
    // DE and the identity, five groups, AR: 4 + 2 + 25 + 1 characters.
    QTest::newRow("two groups missed: 22 of 32, 68 %") << QList<int>{4, 5} << 22 << false;
    QTest::newRow("one group missed: 27 of 32") << QList<int>{2} << 27 << true;
    QTest::newRow("AR missed: 31 of 32") << QList<int>{6} << 31 << true;
}

void TestSendingPage::theTestPassesAtSeventyPercent()
{
    QFETCH(QList<int>, missed);
    QFETCH(int, points);
    QFETCH(bool, passed);
    TempStore temp;
    SendingPage page(temp.store, std::make_unique<RecordingPlayer>(),
                     std::make_unique<RecordingTone>());
    page.show();
    page.prepare(sending::SendSet::Test, 8);
    page.start(11);
    qint64 at = 1000;
    int text = 0;
    while (page.state() == SendingPage::State::Keying) {
        const QString asked = page.round()->current()->item;
        at = keyText(page.focusWidget(), missed.contains(text) ? "<SOS>" : asked, 150, at);
        sendKey(page.focusWidget(), QEvent::KeyPress, Qt::Key_Return, at += 2000);
        ++text;
    }
    QCOMPARE(text, 7);
    QCOMPARE(page.state(), SendingPage::State::Result);
    QCOMPARE(page.round()->outOf(), 32);
    QCOMPARE(page.round()->points(), points);
    QCOMPARE(sending::testPassed(page.round()->points(), page.round()->outOf()), passed);
    QCOMPARE(progressRows(temp.path(), "SELECT count(*) FROM attempts WHERE mode = 'exam' AND "
                                       "source = 'Sending test' AND figures IS NOT NULL")
                 .value(0)
                 .value(0)
                 .toInt(),
             7);
}

QTEST_MAIN(TestSendingPage)
#include "tst_sendingpage.moc"
