// The drill window run by keyboard alone over a real progress file: options chosen with their
// mnemonics, two groups read and typed (Enter before a group has gone is not taken), each
// group's result at once, the drill kept and listed among the last drills with the Morse of
// what was missed and a number that drills the same groups again; Escape asks before it drops
// a drill with groups read, a stopped drill is not listed, and every control has a name.

#include "../support/layoutfit.h"
#include "../support/progressrows.h"
#include "../support/recordingplayer.h"
#include "../support/tempstore.h"
#include "app/studypage.h"
#include "codes/deck.h"
#include "drill/drillsession.h"
#include "drill/lampdrillwindow.h"
#include "drill/lampsender.h"
#include "progress/store.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

constexpr int kWaitMs = 10'000; // a group at 40 words a minute takes well under a second

} // namespace

class TestLampDrillWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keyboardOnlyDrill();
    void stoppedDrillIsNotKept();
    void lostAnswerIsSaid();
    void controlsHaveNames();
    void textsFit();

private:
    void key(int key, Qt::KeyboardModifiers modifiers = {});
    void type(const QString& text);
    template <class T> T* child(const char* name)
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }

    std::unique_ptr<TempStore> m_files;
    progress::Store* m_store = nullptr;
    RecordingPlayer* m_player = nullptr;
    QPointer<LampDrillWindow> m_window;
};

void TestLampDrillWindow::initTestCase()
{
    // The Morse settings the practice preset reads come from a settings file of the test's own.
    QCoreApplication::setOrganizationName(QStringLiteral("pennolo-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_lampdrillwindow"));
    QSettings().clear();
}

void TestLampDrillWindow::init()
{
    m_files = std::make_unique<TempStore>();
    m_store = &m_files->store;
    QVERIFY(m_store->saving());
    auto player = std::make_unique<RecordingPlayer>();
    m_player = player.get();
    m_window = new LampDrillWindow(*m_store, std::move(player));
    m_window->setSeed(2024);
    m_window->show();
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestLampDrillWindow::cleanup()
{
    delete m_window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_window);
    m_store = nullptr;
    m_files.reset();
}

void TestLampDrillWindow::key(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.data();
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void TestLampDrillWindow::type(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void TestLampDrillWindow::keyboardOnlyDrill()
{
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("start"));
    // A drill of groups, not the exam: two at 40 words a minute, the light alone (the exam
    // preset's choice, kept).
    m_window->applyPreset(LampDrillWindow::Preset::Custom);
    key(Qt::Key_G, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("groups"));
    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("2"));
    key(Qt::Key_D, Qt::AltModifier);
    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("40"));
    key(Qt::Key_Tab);
    QCOMPARE(m_window->options().groups, 2);
    QCOMPARE(m_window->options().wpm, 40);
    QVERIFY(m_window->options().lightOnly);
    key(Qt::Key_S, Qt::AltModifier); // a mnemonic clicks its button a moment later
    QTRY_VERIFY(m_window->running());
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("answer"));

    const QList<QString> groups = m_window->session()->groups();
    QCOMPARE(groups.size(), 2);
    // Typed as the lamp goes; Enter before the group has gone in full is not taken.
    // The lamp holds the thread while it sends, handling events: keys come in from its first
    // flash.
    bool takenEarly = true;
    const QMetaObject::Connection typing =
        connect(&m_window->sender(), &LampSender::lampChanged, this, [&](bool lit) {
            if (!lit || !m_window->session()->scores().isEmpty() || !takenEarly)
                return;
            type(groups[0].toLower());
            key(Qt::Key_Return);
            takenEarly = !m_window->session()->scores().isEmpty();
        });
    QTRY_VERIFY_WITH_TIMEOUT(m_window->awaitingAnswer(), kWaitMs);
    disconnect(typing);
    QVERIFY(!takenEarly);
    QCOMPARE(child<QLineEdit>("answer")->text(), groups[0].toLower());
    key(Qt::Key_Return);
    QCOMPARE(m_window->session()->scores().size(), 1);
    QCOMPARE(m_window->session()->scores()[0].right, 3);
    auto* thisDrill = child<QTableWidget>("thisDrill");
    QCOMPARE(thisDrill->rowCount(), 1);
    QVERIFY(child<QLabel>("feedback")->text().contains(QStringLiteral("3 of 3")));

    // The second group with its last character left out.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->awaitingAnswer(), kWaitMs);
    type(groups[1].left(2));
    key(Qt::Key_Enter);
    QVERIFY(!m_window->running());
    QCOMPARE(thisDrill->rowCount(), 2);
    QVERIFY(child<QLabel>("feedback")->text().contains(QStringLiteral("2 of 3")));
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("start"));
    QVERIFY(m_player->files.isEmpty()); // the light alone: nothing was played

    const QList<progress::Drill> kept = m_store->lastDrills(5);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept[0].sent, 6);
    QCOMPARE(kept[0].right, 5);
    QCOMPARE(kept[0].missed, QString(groups[1][2]));
    QCOMPARE(kept[0].wpm, 40.0);
    QCOMPARE(kept[0].characters, QStringLiteral("letters"));
    QVERIFY(kept[0].lightOnly);
    // Each group's answer is kept as well, where progress sees it: two read, one right.
    const QList<progress::DirectionScore> answers =
        m_store->rightByDirection(QDateTime::currentMSecsSinceEpoch(), 1);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers[0].kind, QStringLiteral("read-lamp"));
    QCOMPARE(answers[0].reviews, 2);
    QCOMPARE(answers[0].right, 1);
    // The result shows each character missed with its Morse, and the number of the drill.
    const QString summary = child<QLabel>("summary")->text();
    QVERIFY2(summary.contains(QStringLiteral("5 of 6")), qPrintable(summary));
    const QChar missed = groups[1][2];
    const QString pattern =
        deck::morsePattern(deck::flagItem(deck::flagForTypedKey(QString(missed))));
    const QRegularExpressionMatch shown =
        QRegularExpression(QStringLiteral("%1 ([\u2212\u00b7]+)").arg(missed)).match(summary);
    QVERIFY2(shown.hasMatch(), qPrintable(summary));
    QCOMPARE(shown.captured(1).size(), pattern.size());
    QCOMPARE(shown.captured(1).count(QChar(0x2212)), pattern.count(QLatin1Char('0')));
    QVERIFY2(summary.contains(QStringLiteral("Exam number 2024")), qPrintable(summary));
    auto* history = child<QTreeWidget>("lastDrills");
    QCOMPARE(history->topLevelItemCount(), 1);
    QVERIFY(history->topLevelItem(0)->text(3).contains(QStringLiteral("5 of 6")));

    // That number typed in drills the same groups again.
    child<QLineEdit>("examNumber")->setText(QStringLiteral("2024"));
    m_window->start();
    QCOMPARE(m_window->session()->groups(), groups);
    m_window->stop();

    // Escape goes back to the home once no drill runs.
    QSignalSpy home(m_window.data(), &StudyPage::homeRequested);
    key(Qt::Key_Escape);
    QCOMPARE(home.count(), 1);
}

void TestLampDrillWindow::stoppedDrillIsNotKept()
{
    // The practice preset: light and sound at the Morse settings' speed.
    QSettings().setValue(QStringLiteral("morse/wpm"), 40);
    m_window->applyPreset(LampDrillWindow::Preset::Practice);
    QCOMPARE(m_window->options().wpm, 40);
    QVERIFY(!m_window->options().lightOnly);
    key(Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->awaitingAnswer(), kWaitMs);
    QVERIFY(!m_player->waves.empty()); // sound went with the light
    // With a group read, Escape asks first; Enter there goes on with the drill.
    type(m_window->session()->current());
    key(Qt::Key_Return);
    QVERIFY(m_window->leavingLoses().contains(QStringLiteral("not listed")));
    key(Qt::Key_Escape);
    auto* ask = m_window->findChild<QMessageBox*>(QStringLiteral("confirmStop"));
    QVERIFY(ask);
    QTRY_VERIFY(ask->isVisible());
    QTest::keyClick(ask, Qt::Key_Return);
    QVERIFY(m_window->running());
    QTRY_VERIFY(!ask->isVisible());
    key(Qt::Key_Escape);
    ask = nullptr;
    for (QMessageBox* box : m_window->findChildren<QMessageBox*>(QStringLiteral("confirmStop")))
        if (box->isVisible())
            ask = box;
    QVERIFY(ask);
    ask->findChild<QAbstractButton*>(QStringLiteral("leave"))->click();
    QVERIFY(!m_window->running());
    QVERIFY(m_window->leavingLoses().isEmpty());
    QVERIFY(m_window->isVisible());
    QVERIFY(m_store->lastDrills(5).isEmpty());
    QSettings().clear();
}

void TestLampDrillWindow::lostAnswerIsSaid()
{
    // The file refuses answers, as a full disk does: the group's answer says so at once, and
    // the drill's result counts it.
    progressRows(m_files->path(),
                 QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON attempts "
                                "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
    m_window->applyPreset(LampDrillWindow::Preset::Custom);
    child<QSpinBox>("groups")->setValue(1);
    child<QSpinBox>("speed")->setValue(40);
    m_window->start();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->awaitingAnswer(), kWaitMs);
    type(m_window->session()->groups()[0]);
    key(Qt::Key_Enter);
    QVERIFY(!m_window->running());
    const QString feedback = child<QLabel>("feedback")->text();
    QVERIFY2(feedback.contains(QStringLiteral("could not be kept")) &&
                 feedback.contains(QStringLiteral("disk I/O error")),
             qPrintable(feedback));
    const QString summary = child<QLabel>("summary")->text();
    QVERIFY2(summary.contains(QStringLiteral("1 of the answers could not be kept")),
             qPrintable(summary));
}

void TestLampDrillWindow::controlsHaveNames()
{
    const auto controls = m_window->findChildren<QWidget*>();
    int checked = 0;
    for (QWidget* w : controls) {
        if (w->focusPolicy() == Qt::NoFocus || w->isWindow() || !w->isVisibleTo(m_window) ||
            qobject_cast<QLabel*>(w) || w->parentWidget()->focusProxy() == w ||
            w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        ++checked;
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
    QVERIFY(checked >= 8);
}

void TestLampDrillWindow::textsFit()
{
    // At the size the study window gives its pages on an 800x600 screen.
    m_window->resize(784, 552);
    QCoreApplication::sendPostedEvents();
    m_window->layout()->activate();
    const QStringList clipped = clippedTexts(m_window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLampDrillWindow)
#include "tst_lampdrillwindow.moc"
