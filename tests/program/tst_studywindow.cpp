// The one study window, reached through the directory of windows: the home's Alt keys show each
// page of a round in the same window, titled after it and at the same size; Esc comes back to
// the home and does nothing there; and leaving a round or closing the window asks first exactly
// when answers would be lost, "Go on" (the default) keeping the round.

#include "../support/recordingplayer.h"
#include "../support/virtualtime.h"
#include "drill/lampdrillwindow.h"
#include "flash/flashpage.h"
#include "hoists/hoistdrillwindow.h"
#include "practice/examwindow.h"
#include "practice/practicewindow.h"
#include "studyview/studywindow.h"
#include "wiring/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Puts a round under way on a page of the study window.
using Round = std::function<void(Windows&)>;

void lampExamSending(Windows& w)
{
    LampDrillWindow* drill = w.openDrill();
    drill->prepareExam(8, 4711, false);
    drill->start();
    QVERIFY(drill->running());
}

void flashRound(Windows& w)
{
    FlashPage* page = w.openStudy()->showFlash();
    QVERIFY(page);
    page->start(study::FlashShows::Flags, 0);
    QVERIFY(page->showing());
}

void cardExam(Windows& w, int answers)
{
    ExamWindow* exam = w.openExam();
    QVERIFY(exam->start(QStringLiteral("Morse"),
                        {{*deck::item(QStringLiteral("flag:b")), deck::Direction::Morse},
                         {*deck::item(QStringLiteral("flag:e")), deck::Direction::Morse}},
                        7));
    for (int i = 0; i < answers; ++i)
        QTest::keyClick(exam, Qt::Key_1);
}

void hoistExam(Windows& w, int answers)
{
    HoistDrillWindow* drill = w.openHoistDrill();
    drill->startExam(3);
    for (int i = 0; i < answers; ++i) {
        auto* answer = drill->findChild<QLineEdit*>(QStringLiteral("answer"));
        QTest::keyClicks(answer, QStringLiteral("1"));
        QTest::keyClick(answer, Qt::Key_Return);
    }
}

void practiceAnswered(Windows& w)
{
    PracticeWindow* practice = w.openPractice();
    practice->startSession({{*deck::item(QStringLiteral("flag:b")), deck::Direction::Name}});
    QTest::keyClick(practice, Qt::Key_Return); // past its introduction
    QTest::keyClick(practice, Qt::Key_1);
    QVERIFY(!practice->currentSession()->answers().isEmpty());
}

QMessageBox* openQuestion(QWidget* window)
{
    for (auto* box : window->findChildren<QMessageBox*>(QStringLiteral("confirmLeave")))
        if (box->isVisible())
            return box;
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Round)

class TestStudyWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keysReachEveryPage_data();
    void keysReachEveryPage();
    void closingAsksWhenAnswersWouldBeLost_data();
    void closingAsksWhenAnswersWouldBeLost();
    void goingElsewhereAsksFirst();

private:
    QTemporaryDir m_home;
    std::unique_ptr<Windows> m_windows;
};

void TestStudyWindow::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    QCoreApplication::setOrganizationName(QStringLiteral("pennolo"));
    QCoreApplication::setApplicationName(QStringLiteral("pennolo"));
    useVirtualTime();
}

void TestStudyWindow::init()
{
    m_windows = std::make_unique<Windows>([] { return std::make_unique<RecordingPlayer>(); });
}

void TestStudyWindow::cleanup()
{
    runMorse();
    m_windows.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestStudyWindow::keysReachEveryPage_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("title");
    QTest::newRow("exam") << int(Qt::Key_E) << QStringLiteral("Pennolo exam");
    QTest::newRow("signal lamp") << int(Qt::Key_L) << QStringLiteral("Pennolo signal-lamp drill");
    QTest::newRow("hoist drill") << int(Qt::Key_D) << QStringLiteral("Pennolo hoist drill");
    QTest::newRow("flash round") << int(Qt::Key_A) << QStringLiteral("Pennolo flash round");
}

void TestStudyWindow::keysReachEveryPage()
{
    QFETCH(int, key);
    QFETCH(QString, title);
    StudyWindow* study = m_windows->openStudy();
    QApplication::setActiveWindow(study);
    QVERIFY(QTest::qWaitForWindowActive(study));
    const QSize size = study->size();
    PracticeWindow* home = study->practice();

    // Esc on the home does nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(study->currentPage(), home);
    QVERIFY(study->isVisible());

    QTest::keyClick(study, Qt::Key(key), Qt::AltModifier); // a mnemonic clicks a moment later
    QTRY_VERIFY(study->currentPage() != home);
    QCOMPARE(study->windowTitle(), title);
    QCOMPARE(study->size(), size);
    // The keys go to the page shown.
    QTRY_VERIFY(study->currentPage()->isAncestorOf(QApplication::focusWidget()));
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](const QWidget* w) { return w->isVisible(); }),
             1);
    // Esc from the page's first page, wherever the focus is, comes home.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : study,
                    Qt::Key_Escape);
    QCOMPARE(study->currentPage(), home);
    QCOMPARE(study->windowTitle(), QStringLiteral("Pennolo practice"));
    QCOMPARE(study->size(), size);
}

void TestStudyWindow::closingAsksWhenAnswersWouldBeLost_data()
{
    QTest::addColumn<Round>("round");
    QTest::addColumn<bool>("asks");
    QTest::newRow("flashing-light exam sending") << Round(lampExamSending) << true;
    QTest::newRow("card exam, an answer given")
        << Round([](Windows& w) { cardExam(w, 1); }) << true;
    QTest::newRow("card exam, nothing answered")
        << Round([](Windows& w) { cardExam(w, 0); }) << false;
    QTest::newRow("exam Substitutes, an answer given")
        << Round([](Windows& w) { hoistExam(w, 1); }) << true;
    QTest::newRow("practice, answers kept as given") << Round(practiceAnswered) << false;
    QTest::newRow("flash round under way") << Round(flashRound) << true;
}

void TestStudyWindow::closingAsksWhenAnswersWouldBeLost()
{
    QFETCH(Round, round);
    QFETCH(bool, asks);
    round(*m_windows);
    QPointer<StudyWindow> study = m_windows->study();
    QVERIFY(study && study->isVisible());
    study->close();
    if (!asks) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!study);
        return;
    }
    QMessageBox* box = openQuestion(study);
    QVERIFY(box);
    QVERIFY(study->isVisible());
    QCOMPARE(box->defaultButton()->objectName(), QStringLiteral("stay"));
    QTest::keyClick(box, Qt::Key_Return); // Go on
    QTRY_VERIFY(!openQuestion(study));
    QVERIFY(study->isVisible());
    QVERIFY(!study->currentPage()->leavingLoses().isEmpty());

    study->close();
    box = openQuestion(study);
    QVERIFY(box);
    box->findChild<QAbstractButton*>(QStringLiteral("leave"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!study);
}

void TestStudyWindow::goingElsewhereAsksFirst()
{
    // "Practice" from another window while the flashing-light exam sends: the exam stays on
    // screen and the learner is asked; leaving stops the exam and shows the home.
    lampExamSending(*m_windows);
    StudyWindow* study = m_windows->study();
    QVERIFY(!m_windows->openPractice());
    QCOMPARE(study->currentPage(), m_windows->drill());
    QVERIFY(m_windows->drill()->running());
    QMessageBox* box = openQuestion(study);
    QVERIFY(box);
    box->findChild<QAbstractButton*>(QStringLiteral("leave"))->click();
    QCOMPARE(study->currentPage(), m_windows->practice());
    QVERIFY(!m_windows->drill()->running());
    runMorse();
    QVERIFY(!MorseEngine::shared().isBusy());
}

QTEST_MAIN(TestStudyWindow)
#include "tst_studywindow.moc"
