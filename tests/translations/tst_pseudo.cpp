// Every window in a pseudo-translation whose texts are about 40 % longer than the English ones,
// and accented: no text is cut off. A label of the original windows fits its place (set smaller
// by the fitting rule where it must be); a label of the other windows fits its width, or wraps
// at spaces within its height; a button's text fits the button.

#include "../support/recordingplayer.h"
#include "app/labels.h"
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

} // namespace

Q_DECLARE_METATYPE(Make)

class TestPseudo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void originalWindows_data();
    void originalWindows();
    void newWindows_data();
    void newWindows();

private:
    QTranslator m_pseudo;
};

void TestPseudo::initTestCase()
{
    QVERIFY(m_pseudo.load(QStringLiteral(PENNOLO_PSEUDO_QM)));
    QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
    QVERIFY(QCoreApplication::translate("PracticeWindow", "Close") != QStringLiteral("Close"));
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
    QFETCH(Make, make);
    QTemporaryDir dir;
    progress::Store store(dir.filePath(QStringLiteral("progress.sqlite")));
    std::unique_ptr<QWidget> window(make(store));
    window->show();
    // The flag board's meaning changes with the flag: every flag is shown in turn.
    auto* board = qobject_cast<MMFlags*>(window.get());
    QStringList found;
    for (int flag = 0; flag < (board ? kFlagCount : 1); ++flag) {
        if (board)
            board->ShowFlag(FlagIndex(flag));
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
