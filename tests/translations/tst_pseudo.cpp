// Every window in a pseudo-translation whose texts are about 40 % longer than the English ones,
// and accented: no text is cut off. A label of the original windows fits its place (set smaller
// by the fitting rule where it must be); a label of the other windows fits its width, or wraps
// at spaces within its height; a button's text fits the button.

#include "../support/recordingplayer.h"
#include "app/labels.h"
#include "codes/flagtable.h"
#include "drill/lampdrillwindow.h"
#include "flagboard/mmflags.h"
#include "info/icshelp.h"
#include "info/tarnwicklegals.h"
#include "info/tarnwicksoft.h"
#include "practice/examwindow.h"
#include "practice/practicewindow.h"
#include "printing/printcardsdialog.h"
#include "progress/store.h"
#include "progressview/progresswindow.h"
#include "settings/morsesettingsdialog.h"
#include "twoflag/ics2.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

using Make = std::function<QWidget*(progress::Store&)>;

QString where(const QWidget* w)
{
    return QStringLiteral("%1 '%2' (%3 x %4)")
        .arg(w->objectName(), w->property("text").toString())
        .arg(w->width())
        .arg(w->height());
}

// The texts of a laid-out window that do not fit where they are shown.
QStringList cutOff(const QWidget* window)
{
    QStringList found;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : label->minimumSizeHint().width() <= label->width();
        if (!fits)
            found << where(label);
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(window) && !button->text().isEmpty() &&
            button->sizeHint().width() > button->width())
            found << where(button);
    }
    return found;
}

// The flag board's meaning changes with the flag: it is set as presenting the flag sets it
// (without the Morse, which takes its time). Other windows have no such label.
void showMeaning(QWidget* window, FlagIndex flag)
{
    if (auto* meaning = window->findChild<labels::Label*>(QStringLiteral("SpecialMeaning")))
        meaning->setFittedText(flagMeaning(flag));
}

} // namespace

Q_DECLARE_METATYPE(Make)

class TestPseudo : public QObject
{
    Q_OBJECT

private slots:
    void englishKeepsItsSizes_data();
    void englishKeepsItsSizes();
    void originalWindows_data();
    void originalWindows();
    void newWindows_data();
    void newWindows();

private:
    void usePseudo();

    QTranslator m_pseudo;
};

void TestPseudo::usePseudo()
{
    if (m_pseudo.isEmpty()) {
        QVERIFY(m_pseudo.load(QStringLiteral(PENNOLO_PSEUDO_QM)));
        QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
    }
    QVERIFY(QCoreApplication::translate("PracticeWindow", "Close") != QStringLiteral("Close"));
}

void TestPseudo::englishKeepsItsSizes_data()
{
    originalWindows_data();
}

void TestPseudo::englishKeepsItsSizes()
{
    // In English (no translator yet) the original windows look as they always have: a one-line
    // heading at its table size, any other text at three quarters of it at the least.
    QFETCH(Make, make);
    QTemporaryDir dir;
    progress::Store store(dir.filePath(QStringLiteral("progress.sqlite")));
    std::unique_ptr<QWidget> window(make(store));
    for (int flag = 0; flag < kFlagCount; ++flag) {
        showMeaning(window.get(), FlagIndex(flag));
        for (const labels::Label* label : window->findChildren<labels::Label*>()) {
            const int table = label->tablePixelSize(), shown = label->font().pixelSize();
            const bool heading = QFontMetrics(label->font()).height() > label->height() ||
                                 label->alignment() & Qt::AlignVCenter;
            QVERIFY2(heading ? shown == table : shown >= table * 3 / 4, qPrintable(where(label)));
        }
    }
}

void TestPseudo::originalWindows_data()
{
    QTest::addColumn<Make>("make");
    QTest::newRow("flag board") << Make([](progress::Store&) -> QWidget* {
        auto* board = new MMFlags(std::make_unique<RecordingPlayer>());
        return board;
    });
    QTest::newRow("two-flag signals")
        << Make([](progress::Store&) -> QWidget* { return new ICS2; });
    QTest::newRow("help") << Make([](progress::Store&) -> QWidget* { return new ICSHelp; });
    QTest::newRow("about") << Make([](progress::Store&) -> QWidget* { return new TarnwickSoft; });
    QTest::newRow("legal notice") << Make(
        [](progress::Store&) -> QWidget* { return new TarnwickLegals; });
}

void TestPseudo::originalWindows()
{
    usePseudo();
    QFETCH(Make, make);
    QTemporaryDir dir;
    progress::Store store(dir.filePath(QStringLiteral("progress.sqlite")));
    std::unique_ptr<QWidget> window(make(store));
    window->show();
    QStringList found;
    for (int flag = 0; flag < kFlagCount; ++flag) {
        showMeaning(window.get(), FlagIndex(flag));
        // Hidden panels of the two-flag window are laid out too: all of them are checked.
        for (const labels::Label* label : window->findChildren<labels::Label*>())
            if (!labels::textFits(label) && !found.contains(where(label)))
                found << where(label);
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestPseudo::newWindows_data()
{
    QTest::addColumn<Make>("make");
    QTest::newRow("practice: start") << Make([](progress::Store& store) -> QWidget* {
        return new PracticeWindow(store, std::make_unique<RecordingPlayer>());
    });
    QTest::newRow("practice: feedback") << Make([](progress::Store& store) -> QWidget* {
        auto* w = new PracticeWindow(store, std::make_unique<RecordingPlayer>());
        w->setSeed(3);
        w->show();
        w->startSession();
        const quiz::Question& q = *w->question();
        QTest::keyClick(w, Qt::Key(Qt::Key_1 + (q.correctIndex + 1) % int(q.choices.size())));
        return w;
    });
    QTest::newRow("exam") << Make([](progress::Store& store) -> QWidget* {
        return new ExamWindow(store, std::make_unique<RecordingPlayer>());
    });
    QTest::newRow("exam: question") << Make([](progress::Store& store) -> QWidget* {
        auto* w = new ExamWindow(store, std::make_unique<RecordingPlayer>());
        w->show();
        w->start(exam::Set::Meanings, 5);
        return w;
    });
    QTest::newRow("lamp drill") << Make([](progress::Store& store) -> QWidget* {
        return new LampDrillWindow(store, std::make_unique<RecordingPlayer>());
    });
    QTest::newRow("progress") << Make(
        [](progress::Store& store) -> QWidget* { return new ProgressWindow(store); });
    QTest::newRow("print flashcards")
        << Make([](progress::Store&) -> QWidget* { return new PrintCardsDialog; });
    QTest::newRow("Morse settings") << Make([](progress::Store&) -> QWidget* {
        static RecordingPlayer player;
        return new MorseSettingsDialog(player);
    });
}

void TestPseudo::newWindows()
{
    usePseudo();
    QFETCH(Make, make);
    QTemporaryDir dir;
    progress::Store store(dir.filePath(QStringLiteral("progress.sqlite")));
    std::unique_ptr<QWidget> window(make(store));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList found = cutOff(window.get());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(TestPseudo)
#include "tst_pseudo.moc"
