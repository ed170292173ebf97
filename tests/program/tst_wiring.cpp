// The wiring of the windows with players that record: every window that sounds Morse sounds when
// first opened, after a change of the Morse settings, and after its close box and a reopen; and
// a window closed while another one's Morse sounds leaves nothing behind that runs.

#include "../support/recordingplayer.h"
#include "../support/virtualtime.h"
#include "drill/examsheet.h"
#include "drill/lampdrillwindow.h"
#include "flagboard/mmflags.h"
#include "guide/guidewindow.h"
#include "learning/visionsettings.h"
#include "morse/morsesettings.h"
#include "morse/morsesounder.h"
#include "morse/waveplayer.h"
#include "practice/examwindow.h"
#include "practice/practicewindow.h"
#include "settings/morsesettingsdialog.h"
#include "settings/preferencesdialog.h"
#include "studyview/studywindow.h"
#include "wiring/windows.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <functional>
#include <memory>

namespace {

const QString kSamples = RecordingPlayer::kSamples;

QList<deck::Card> morseCards()
{
    return {{*deck::item(QStringLiteral("flag:b")), deck::Direction::Morse},
            {*deck::item(QStringLiteral("flag:e")), deck::Direction::Morse}};
}

// Opens one kind of window through the wiring and makes it sound; returns the window.
using Sound = std::function<QWidget*(Windows&)>;

QWidget* soundMain(Windows& w)
{
    w.showFlag(11);
    return w.main();
}

QWidget* soundPractice(Windows& w)
{
    w.openPractice()->startSession(morseCards());
    return w.study();
}

QWidget* soundExam(Windows& w)
{
    w.openExam()->start(QStringLiteral("Morse"), morseCards(), 7);
    return w.study();
}

QWidget* soundDrill(Windows& w)
{
    LampDrillWindow* drill = w.openDrill();
    drill->stop();                                         // a drill still waiting for its answer
    drill->applyPreset(LampDrillWindow::Preset::Practice); // light and sound
    drill->start();
    return w.study();
}

QWidget* soundSettings(Windows& w)
{
    w.showFlag(14);
    w.openMorseSettings(w.main());
    w.settings()->playTest();
    return w.settings();
}

} // namespace

Q_DECLARE_METATYPE(Sound)

class TestWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyWindowSounds_data();
    void everyWindowSounds();
    void closedWhileAnotherSounds_data();
    void closedWhileAnotherSounds();
    void examKeepsItsSound_data();
    void examKeepsItsSound();
    void seeAsReachesTheGuide();

private:
    /** Runs the Morse engine until the log has a sound, waiting for windows' own timers. */
    bool sounded();

    QTemporaryDir m_home;
    // Every player the windows get writes into one list: what the program sent to the sound
    // server.
    RecordingPlayer m_sound;
    QStringList& m_log = m_sound.files;
    std::unique_ptr<Windows> m_windows;
};

void TestWiring::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    QCoreApplication::setOrganizationName(QStringLiteral("pennolo"));
    QCoreApplication::setApplicationName(QStringLiteral("pennolo"));
    useVirtualTime();
}

void TestWiring::init()
{
    MorseSettings{}.save();
    m_log.clear();
    m_windows =
        std::make_unique<Windows>([this] { return std::make_unique<RecordingPlayer>(m_sound); });
}

void TestWiring::cleanup()
{
    runMorse();
    m_windows.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool TestWiring::sounded()
{
    // A window may start its Morse from a timer of its own (the drill's pause before a group).
    const bool any = QTest::qWaitFor([this] {
        runMorse();
        return !m_log.isEmpty();
    });
    runMorse();
    return any;
}

void TestWiring::everyWindowSounds_data()
{
    QTest::addColumn<Sound>("sound");
    QTest::addColumn<bool>("followsSettings"); // the drill keeps its own speed
    QTest::newRow("main window") << Sound(soundMain) << true;
    QTest::newRow("practice") << Sound(soundPractice) << true;
    QTest::newRow("exam") << Sound(soundExam) << true;
    QTest::newRow("lamp drill") << Sound(soundDrill) << false;
    QTest::newRow("settings preview") << Sound(soundSettings) << false;
}

void TestWiring::everyWindowSounds()
{
    QFETCH(Sound, sound);
    QFETCH(bool, followsSettings);

    QPointer<QWidget> window = sound(*m_windows);
    QVERIFY(window);
    QVERIFY2(sounded(), "silent when first opened");

    // Synthesised at 30 words a minute: tones made in memory, no recorded file.
    MorseSettings changed;
    changed.recorded = false;
    changed.wpm = changed.effectiveWpm = 30;
    changed.save();
    m_windows->applyMorseSettings(changed);
    runMorse();
    m_log.clear();
    window = sound(*m_windows);
    QVERIFY2(sounded(), "silent after a change of the Morse settings");
    if (followsSettings) {
        QVERIFY2(!m_log.contains(QStringLiteral("Dah.wav")) && m_log.contains(kSamples),
                 qPrintable(m_log.join(u' ')));
    }

    window->close();
    runMorse();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_log.clear();
    window = sound(*m_windows);
    QVERIFY(window && window->isVisible());
    QVERIFY2(sounded(), "silent after the close box and a reopen");
}

void TestWiring::closedWhileAnotherSounds_data()
{
    QTest::addColumn<Sound>("sound");
    QTest::newRow("practice feedback") << Sound([](Windows& w) -> QWidget* {
        soundPractice(w);
        QTest::keyClick(w.practice(), Qt::Key_1); // an answer: its feedback plays the Morse
        return w.study();
    });
    QTest::newRow("lamp drill mid-group") << Sound(soundDrill);
}

void TestWiring::closedWhileAnotherSounds()
{
    // A window that deletes itself on close goes while the main window's Morse plays inside its
    // own: nothing of it may run afterwards (AddressSanitizer watches this in the sanitized
    // tree), and the main window's presentation finishes.
    QFETCH(Sound, sound);
    m_windows->showFlag(14);
    runMorse();
    QPointer<QWidget> window = sound(*m_windows);
    QVERIFY(QTest::qWaitFor([this] { return !m_log.isEmpty(); }));
    m_log.clear();
    m_windows->showFlag(11); // B, clicked in the main window
    QVERIFY(window);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    runMorse();
    QVERIFY2(m_log.contains(QStringLiteral("Dah.wav")), qPrintable(m_log.join(u' ')));
    QCOMPARE(m_windows->main()->currentFlag(), FlagIndex(11));
    QVERIFY(!MorseEngine::shared().isBusy());
}

void TestWiring::examKeepsItsSound_data()
{
    QTest::addColumn<bool>("reopened");
    QTest::newRow("windows open throughout") << false;
    QTest::newRow("both closed mid-exam and opened again") << true;
}

void TestWiring::examKeepsItsSound()
{
    // A flag clicked in the main window while the flashing-light exam sends with sound is shown,
    // written out and flashed by the main window's lamp, but adds no sound to the exam; with the
    // windows closed mid-exam and opened again, the exam sat afresh keeps its sound just the same.
    QFETCH(bool, reopened);
    auto& clock = static_cast<VirtualTimer&>(MorseEngine::shared().timer());
    const auto startExam = [&] {
        m_windows->showFlag(14);
        runMorse();
        m_windows->openDrill();
        m_windows->drill()->prepareExam(8, 4711, true);
        m_windows->drill()->start();
        clock.runUntil(clock.now() + 5'000); // the lamp is sending
        QVERIFY(m_windows->drill()->running());
    };
    startExam();
    if (reopened) {
        m_windows->showFlag(11);
        // The study window asks before it drops the exam.
        m_windows->study()->close();
        QVERIFY(m_windows->drill()->running());
        auto* ask = m_windows->study()->findChild<QMessageBox*>(QStringLiteral("confirmLeave"));
        QVERIFY(ask);
        ask->findChild<QAbstractButton*>(QStringLiteral("leave"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_windows->study());
        m_windows->main()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        runMorse();
        QVERIFY(!MorseEngine::shared().isBusy());
        startExam();
    }
    m_log.clear();
    MorseSounder& mainVoice = m_windows->main()->sounder();
    int flashes = 0;
    connect(&mainVoice, &MorseSounder::lampChanged, this, [&](bool lit) { flashes += lit; });
    m_windows->showFlag(11);                              // B, dah-di-di-dit, as recorded
    runMorse();                                           // to the exam's end
    QVERIFY(m_windows->drill()->examSheet()->choosing()); // the lamp went to its end
    QCOMPARE(m_windows->main()->currentFlag(), FlagIndex(11));
    QCOMPARE(mainVoice.text(), QStringLiteral("dah-di-di-dit"));
    QCOMPARE(flashes, 4);
    QVERIFY(m_log.size() > 100);
    QCOMPARE(m_log, QStringList(m_log.size(), kSamples)); // the exam's tones alone

    // Once the exam has gone, the main window sounds again.
    m_log.clear();
    m_windows->showFlag(11);
    runMorse();
    QCOMPARE(m_log.count(QStringLiteral("Dah.wav")), 1);
    QCOMPARE(m_log.count(QStringLiteral("Dit.wav")), 3);
}

void TestWiring::seeAsReachesTheGuide()
{
    // The guide opens in the colours "See flags as" keeps, and follows a change in Preferences.
    VisionSettings{QString(), QStringLiteral("tritan")}.save();
    GuideWindow* guide = m_windows->openGuide(QStringLiteral("contrast.html"));
    auto* page = guide->findChild<QTextBrowser*>(QStringLiteral("page"));
    const QString simulated = QStringLiteral("As seen with tritanopia (simulated)");
    QVERIFY(page->toPlainText().contains(simulated));
    auto* seeAs = m_windows->openPreferences()->findChild<QComboBox*>(QStringLiteral("seeAs"));
    seeAs->setCurrentIndex(seeAs->findData(QString()));
    QVERIFY(!page->toPlainText().contains(simulated));
    QVERIFY(page->toPlainText().contains(QStringLiteral("In their true colours")));
    VisionSettings{}.save();
}

QTEST_MAIN(TestWiring)
#include "tst_wiring.moc"
