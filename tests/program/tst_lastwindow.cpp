// Closing windows: the program ends when its last window closes, whichever window that is and
// whether it is closed with the close box or with its own close button, and it goes on while
// another window is left. One table over every top-level window of the program.

#include "../support/recordingplayer.h"
#include "app/imagecontrol.h"
#include "flagboard/mmflags.h"
#include "info/icshelp.h"
#include "info/tarnwicklegals.h"
#include "info/tarnwicksoft.h"
#include "practice/practicewindow.h"
#include "progressview/progresswindow.h"
#include "twoflag/ics2.h"
#include "wiring/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <map>
#include <memory>

class TestLastWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void closing_data();
    void closing();

private:
    QWidget* open(const QString& kind);
    void close(const QString& step);

    QTemporaryDir m_home;
    std::unique_ptr<Windows> m_windows;
    std::map<QString, QPointer<QWidget>> m_open;
};

namespace {

// Every top-level window: how the directory of windows opens it, and the accessible name of its
// own close button. A window added to the program gets a line here and its rows follow from it.
struct Kind
{
    QWidget* (*open)(Windows&);
    QString closeButton;
};

const QString kMain = QStringLiteral("main");

const std::map<QString, Kind>& kinds()
{
    static const std::map<QString, Kind> all{
        {kMain, {[](Windows& w) -> QWidget* { return w.showMain(); }, QStringLiteral("Exit")}},
        {QStringLiteral("two-flag"),
         {[](Windows& w) -> QWidget* { return w.openTwoFlag(); }, QStringLiteral("Close")}},
        {QStringLiteral("help"),
         {[](Windows& w) -> QWidget* { return w.openHelp(); }, QStringLiteral("Close")}},
        {QStringLiteral("about"),
         {[](Windows& w) -> QWidget* { return w.openAbout(); }, QStringLiteral("Close")}},
        {QStringLiteral("legals"),
         {[](Windows& w) -> QWidget* { return w.openLegals(); }, QStringLiteral("Close")}},
        // The study window, closed from its home.
        {QStringLiteral("study"),
         {[](Windows& w) -> QWidget* { return w.openPractice()->window(); },
          QStringLiteral("Close")}},
        {QStringLiteral("progress"),
         {[](Windows& w) -> QWidget* { return w.openProgress(); }, QStringLiteral("Close")}},
    };
    return all;
}

const QStringList kWays{QStringLiteral("close box"), QStringLiteral("button")};

QWidget* buttonNamed(QWidget* window, const QString& accessibleName)
{
    for (auto* control : window->findChildren<QWidget*>())
        if (control->accessibleName() == accessibleName &&
            (qobject_cast<ImageControl*>(control) || qobject_cast<QAbstractButton*>(control)))
            return control;
    return nullptr;
}

constexpr int kStillRunning = 7;

} // namespace

void TestLastWindow::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
}

void TestLastWindow::init()
{
    m_windows = std::make_unique<Windows>([] { return std::make_unique<RecordingPlayer>(); });
}

QWidget* TestLastWindow::open(const QString& kind)
{
    QWidget* window = kinds().at(kind).open(*m_windows);
    m_open[kind] = window;
    return window;
}

// One step of a row: "<kind> by <way>".
void TestLastWindow::close(const QString& step)
{
    const QString kind = step.section(QStringLiteral(" by "), 0, 0);
    const QString way = step.section(QStringLiteral(" by "), 1);
    QWidget* window = m_open[kind];
    QVERIFY2(window && window->isVisible(), qPrintable(step));
    if (way == QLatin1String("close box")) {
        // What the title bar's close box does: the window system asks the window to close.
        window->windowHandle()->close();
    } else {
        QWidget* button = buttonNamed(window, kinds().at(kind).closeButton);
        QVERIFY2(button, qPrintable(step));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
}

void TestLastWindow::cleanup()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    m_windows.reset();
    m_open.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestLastWindow::closing_data()
{
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("closed"); // in order, "<kind> by <way>"
    QTest::addColumn<bool>("ends");

    for (const auto& [kind, unused] : kinds()) {
        for (const QString& way : kWays) {
            const QString step = kind + QStringLiteral(" by ") + way;
            QTest::addRow("%s alone, %s", qPrintable(kind), qPrintable(way))
                << QStringList{kind} << QStringList{step} << true;
            if (kind == kMain)
                continue;
            // The main window closed first: the other window is then the last one.
            QTest::addRow("main closed, then %s by %s", qPrintable(kind), qPrintable(way))
                << QStringList{kMain, kind}
                << QStringList{kMain + QStringLiteral(" by close box"), step} << true;
            QTest::addRow("%s by %s, main left open", qPrintable(kind), qPrintable(way))
                << QStringList{kMain, kind} << QStringList{step} << false;
        }
    }
    // The main window's own button ends the program with every window.
    QTest::newRow("main by button, two-flag and about open")
        << QStringList{kMain, QStringLiteral("two-flag"), QStringLiteral("about")}
        << QStringList{QStringLiteral("main by button")} << true;
    QTest::newRow("main by close box, two-flag left open")
        << QStringList{kMain, QStringLiteral("two-flag")}
        << QStringList{QStringLiteral("main by close box")} << false;
}

void TestLastWindow::closing()
{
    QFETCH(QStringList, opened);
    QFETCH(QStringList, closed);
    QFETCH(bool, ends);
    for (const QString& kind : opened)
        QVERIFY(QTest::qWaitForWindowExposed(open(kind)));

    // The windows are closed from inside the event loop, as a user would close them.
    QTimer closer;
    closer.setSingleShot(true);
    connect(&closer, &QTimer::timeout, this, [&] {
        for (const QString& step : closed)
            close(step);
    });
    closer.start(0);
    // A program that goes on is ended from here; one that should go on gets ample time to end.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] { QCoreApplication::exit(kStillRunning); });
    watchdog.start(ends ? 5000 : 300);
    QCOMPARE(QApplication::exec(), ends ? 0 : kStillRunning);
}

QTEST_MAIN(TestLastWindow)
#include "tst_lastwindow.moc"
