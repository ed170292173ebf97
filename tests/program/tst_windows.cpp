// The directory of windows: every window it opens fits a small screen's available area (the
// screen is set by the offscreen platform's configuration file, smaller than 1280x1024 at a scale
// factor of 2), opening a window again brings the same one forward, the study window keeps its
// one size whichever page shows, every page whole within it, and in every window, in English and
// in each translation, no two controls that show together take the same Alt key.

#include "../support/recordingplayer.h"
#include "drill/lampdrillwindow.h"
#include "flagboard/mmflags.h"
#include "guide/guidewindow.h"
#include "hoists/hoistdrillwindow.h"
#include "hoists/hoistswindow.h"
#include "info/icshelp.h"
#include "info/tarnwicklegals.h"
#include "info/tarnwicksoft.h"
#include "language/language.h"
#include "practice/examwindow.h"
#include "practice/practicewindow.h"
#include "printing/printcardsdialog.h"
#include "progressview/progresswindow.h"
#include "sending/sendingpage.h"
#include "settings/morsesettingsdialog.h"
#include "settings/preferencesdialog.h"
#include "twoflag/ics2.h"
#include "wiring/windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Open = std::function<QWidget*(Windows&)>;

struct Kind
{
    const char* name;
    Open open;
    bool classic; // placed and sized in twips as it always was, whatever the screen
};

const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> all{
        {"main", [](Windows& w) -> QWidget* { return w.showMain(); }, true},
        {"two-flag", [](Windows& w) -> QWidget* { return w.openTwoFlag(); }, true},
        {"help", [](Windows& w) -> QWidget* { return w.openHelp(); }, true},
        {"about", [](Windows& w) -> QWidget* { return w.openAbout(); }, true},
        {"legals", [](Windows& w) -> QWidget* { return w.openLegals(); }, true},
        // The study window at each of its pages.
        {"home", [](Windows& w) -> QWidget* { return w.openPractice()->window(); }, false},
        {"exam", [](Windows& w) -> QWidget* { return w.openExam()->window(); }, false},
        {"lamp drill", [](Windows& w) -> QWidget* { return w.openDrill()->window(); }, false},
        {"hoist drill", [](Windows& w) -> QWidget* { return w.openHoistDrill()->window(); }, false},
        {"sending", [](Windows& w) -> QWidget* { return w.openSending()->window(); }, false},
        {"progress", [](Windows& w) -> QWidget* { return w.openProgress(); }, false},
        {"hoists", [](Windows& w) -> QWidget* { return w.openHoists(); }, false},
        {"guide", [](Windows& w) -> QWidget* { return w.openGuide(); }, false},
        {"preferences", [](Windows& w) -> QWidget* { return w.openPreferences(); }, false},
        {"Morse settings", [](Windows& w) -> QWidget* { return w.openMorseSettings(nullptr); },
         false},
        {"print cards", [](Windows& w) -> QWidget* { return w.openPrintCards(); }, false},
    };
    return all;
}

// The pages a control stands on: each stack (a QStackedWidget, a tab widget's too) above it and
// the page of that stack it is on. Two controls show together only where their stacks agree.
using Pages = std::vector<std::pair<const QStackedWidget*, int>>;

Pages pagesOf(const QWidget* widget)
{
    Pages pages;
    for (const QWidget* child = widget; child && !child->isWindow(); child = child->parentWidget())
        if (auto* stack = qobject_cast<const QStackedWidget*>(child->parentWidget()))
            pages.emplace_back(stack, stack->indexOf(const_cast<QWidget*>(child)));
    return pages;
}

bool showTogether(const Pages& a, const Pages& b)
{
    for (const auto& [stack, page] : a)
        for (const auto& [otherStack, otherPage] : b)
            if (stack == otherStack && page != otherPage)
                return false;
    return true;
}

struct Mnemonic
{
    QKeySequence key;
    QString text;
    Pages pages;
};

// The Alt keys of a window: its buttons, group boxes, labels that lead to a control, and tabs.
std::vector<Mnemonic> mnemonicsOf(QWidget* window)
{
    std::vector<Mnemonic> found;
    auto add = [&](const QString& text, const QWidget* owner) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            found.push_back({key, text, pagesOf(owner)});
    };
    for (auto* button : window->findChildren<QAbstractButton*>())
        if (button->window() == window)
            add(button->text(), button);
    for (auto* box : window->findChildren<QGroupBox*>())
        if (box->window() == window)
            add(box->title(), box);
    for (auto* label : window->findChildren<QLabel*>())
        if (label->window() == window && label->buddy())
            add(label->text(), label);
    for (auto* tabs : window->findChildren<QTabBar*>())
        if (tabs->window() == window)
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i), tabs);
    return found;
}

// Pairs of texts that take one key and show together, one line each.
QStringList clashes(const std::vector<Mnemonic>& mnemonics)
{
    QStringList found;
    for (std::size_t i = 0; i < mnemonics.size(); ++i)
        for (std::size_t j = i + 1; j < mnemonics.size(); ++j)
            if (mnemonics[i].key == mnemonics[j].key &&
                showTogether(mnemonics[i].pages, mnemonics[j].pages))
                found << QStringLiteral("%1: \"%2\" and \"%3\"")
                             .arg(mnemonics[i].key.toString(), mnemonics[i].text,
                                  mnemonics[j].text);
    return found;
}

// The same among the entries of each menu of a window.
QStringList menuClashes(QWidget* window)
{
    QStringList found;
    for (auto* menu : window->findChildren<QMenu*>()) {
        std::vector<Mnemonic> entries;
        for (QAction* action : menu->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            if (!key.isEmpty())
                entries.push_back({key, action->text(), {}});
        }
        found << clashes(entries);
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Open)

class TestWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstSizeFitsTheScreen_data();
    void firstSizeFitsTheScreen();
    void studyPagesFitOneSize();
    void mnemonicsAreUnique_data();
    void mnemonicsAreUnique();

private:
    void addKinds(bool withClassic);

    QTemporaryDir m_home;
    std::unique_ptr<Windows> m_windows;
};

void TestWindows::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    QCoreApplication::setOrganizationName(QStringLiteral("pennolo"));
    QCoreApplication::setApplicationName(QStringLiteral("pennolo"));
    // The configuration file gives a screen smaller than the windows' preferred sizes.
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY2(available.width() <= 640 && available.height() <= 512,
             qPrintable(QStringLiteral("%1x%2").arg(available.width()).arg(available.height())));
}

void TestWindows::init()
{
    m_windows = std::make_unique<Windows>([] { return std::make_unique<RecordingPlayer>(); });
}

void TestWindows::cleanup()
{
    m_windows.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestWindows::addKinds(bool withClassic)
{
    QTest::addColumn<Open>("open");
    for (const Kind& kind : kinds())
        if (withClassic || !kind.classic)
            QTest::newRow(kind.name) << kind.open;
}

void TestWindows::firstSizeFitsTheScreen_data()
{
    addKinds(false);
}

void TestWindows::firstSizeFitsTheScreen()
{
    QFETCH(Open, open);
    QWidget* window = open(*m_windows);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect available = window->screen()->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    QVERIFY2(frame.width() <= available.width() && frame.height() <= available.height(),
             qPrintable(QStringLiteral("%1x%2 on %3x%4")
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(available.width())
                            .arg(available.height())));

    // Opened again, the same window comes forward at the size it has.
    window->resize(window->minimumSize());
    const QSize size = window->size();
    QCOMPARE(open(*m_windows), window);
    QCOMPARE(window->size(), size);
}

void TestWindows::studyPagesFitOneSize()
{
    // Every page in turn, and the home again: the window keeps the size it opened at, and no
    // page is squeezed below the least size its layout needs (which would cut its texts).
    QWidget* window = m_windows->openPractice()->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize size = window->size();
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> pages{
        {"exam", [this]() -> QWidget* { return m_windows->openExam(); }},
        {"lamp drill", [this]() -> QWidget* { return m_windows->openDrill(); }},
        {"hoist drill", [this]() -> QWidget* { return m_windows->openHoistDrill(); }},
        {"sending", [this]() -> QWidget* { return m_windows->openSending(); }},
        {"home", [this]() -> QWidget* { return m_windows->openPractice(); }},
    };
    for (const auto& [name, open] : pages) {
        QWidget* page = open();
        QVERIFY2(page && page->window() == window, name);
        QCoreApplication::sendPostedEvents();
        window->layout()->activate();
        QVERIFY2(page->isVisible(), name);
        QCOMPARE(window->size(), size);
        const QSize least = page->minimumSizeHint().expandedTo(page->minimumSize());
        QVERIFY2(least.width() <= page->width() && least.height() <= page->height(),
                 qPrintable(QStringLiteral("%1 needs %2x%3 and has %4x%5")
                                .arg(QLatin1String(name))
                                .arg(least.width())
                                .arg(least.height())
                                .arg(page->width())
                                .arg(page->height())));
    }
}

void TestWindows::mnemonicsAreUnique_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Open>("open");
    for (const QString& language : language::codes())
        for (const Kind& kind : kinds())
            QTest::addRow("%s, %s", qPrintable(language), kind.name) << language << kind.open;
}

void TestWindows::mnemonicsAreUnique()
{
    QFETCH(QString, language);
    QFETCH(Open, open);
    const std::vector<std::unique_ptr<QTranslator>> translators = language::load(language);
    for (const auto& translator : translators)
        QCoreApplication::installTranslator(translator.get());
    QWidget* window = open(*m_windows);
    const QStringList found = clashes(mnemonicsOf(window)) + menuClashes(window);
    for (const auto& translator : translators)
        QCoreApplication::removeTranslator(translator.get());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
