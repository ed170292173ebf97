// Every window in a pseudo-translation whose texts are about 40 % longer than the English ones,
// and accented, and in each real translation: no text is cut off. A label of the original windows
// fits its place (set smaller by the fitting rule where it must be); a label of the other windows
// fits its width, or wraps at spaces within its height; a button's text fits the button.

#include "../support/recordingplayer.h"
#include "app/labels.h"
#include "app/studypage.h"
#include "codes/flagtable.h"
#include "drill/lampdrillwindow.h"
#include "flagboard/mmflags.h"
#include "info/icshelp.h"
#include "info/tarnwicklegals.h"
#include "info/tarnwicksoft.h"
#include "language/language.h"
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

// The five original windows.
QList<std::pair<const char*, Make>> originalWindowRows()
{
    return {
        {"flag board",
         [](progress::Store&) -> QWidget* {
             return new MMFlags(std::make_unique<RecordingPlayer>());
         }},
        {"two-flag signals", [](progress::Store&) -> QWidget* { return new ICS2; }},
        {"help", [](progress::Store&) -> QWidget* { return new ICSHelp; }},
        {"about", [](progress::Store&) -> QWidget* { return new TarnwickSoft; }},
        {"legal notice", [](progress::Store&) -> QWidget* { return new TarnwickLegals; }},
    };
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
    /** Adds a row for each window of `rows` in each language. */
    static void inEveryLanguage(const QList<std::pair<const char*, Make>>& rows);
    /** Speaks `language`: "pseudo" or a code of the program's languages. */
    void speak(const QString& language);

    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

void TestPseudo::inEveryLanguage(const QList<std::pair<const char*, Make>>& rows)
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Make>("make");
    for (const char* language : {"pseudo", "fr", "es", "de"})
        for (const auto& [name, make] : rows)
            QTest::addRow("%s, %s", name, language) << QString::fromLatin1(language) << make;
}

void TestPseudo::speak(const QString& language)
{
    for (const std::unique_ptr<QTranslator>& t : m_translators)
        QCoreApplication::removeTranslator(t.get());
    m_translators.clear();
    if (language == QStringLiteral("pseudo")) {
        m_translators.push_back(std::make_unique<QTranslator>());
        QVERIFY(m_translators.back()->load(QStringLiteral(PENNOLO_PSEUDO_QM)));
    } else {
        m_translators = language::load(language);
    }
    for (const std::unique_ptr<QTranslator>& t : m_translators)
        QVERIFY(QCoreApplication::installTranslator(t.get()));
    QVERIFY(QCoreApplication::translate("PracticeWindow", "Pennolo practice") !=
            QStringLiteral("Pennolo practice"));
}

void TestPseudo::englishKeepsItsSizes_data()
{
    QTest::addColumn<Make>("make");
    for (const auto& [name, make] : originalWindowRows())
        QTest::newRow(name) << make;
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
    inEveryLanguage(originalWindowRows());
}

void TestPseudo::originalWindows()
{
    QFETCH(QString, language);
    QFETCH(Make, make);
    speak(language);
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
    inEveryLanguage({
        {"practice: start",
         [](progress::Store& store) -> QWidget* {
             return new PracticeWindow(store, std::make_unique<RecordingPlayer>());
         }},
        {"practice: feedback",
         [](progress::Store& store) -> QWidget* {
             auto* w = new PracticeWindow(store, std::make_unique<RecordingPlayer>());
             w->setSeed(3);
             w->show();
             w->startSession();
             // A new item is introduced before it is asked: go on to its question.
             for (int i = 0; i < 3 && !w->question(); ++i)
                 QTest::keyClick(w, Qt::Key_Return);
             if (!w->question())
                 qFatal("no question to answer");
             const quiz::Question& q = *w->question();
             QTest::keyClick(w, Qt::Key(Qt::Key_1 + (q.correctIndex + 1) % int(q.choices.size())));
             return w;
         }},
        {"exam",
         [](progress::Store& store) -> QWidget* {
             return new ExamWindow(store, std::make_unique<RecordingPlayer>());
         }},
        {"exam: question",
         [](progress::Store& store) -> QWidget* {
             auto* w = new ExamWindow(store, std::make_unique<RecordingPlayer>());
             w->show();
             w->start(exam::Set::Meanings, 5);
             return w;
         }},
        {"lamp drill",
         [](progress::Store& store) -> QWidget* {
             return new LampDrillWindow(store, std::make_unique<RecordingPlayer>());
         }},
        {"progress", [](progress::Store& store) -> QWidget* { return new ProgressWindow(store); }},
        {"print flashcards", [](progress::Store&) -> QWidget* { return new PrintCardsDialog; }},
        {"Morse settings",
         [](progress::Store&) -> QWidget* {
             static RecordingPlayer player;
             return new MorseSettingsDialog(player);
         }},
    });
}

void TestPseudo::newWindows()
{
    QFETCH(QString, language);
    QFETCH(Make, make);
    speak(language);
    QTemporaryDir dir;
    progress::Store store(dir.filePath(QStringLiteral("progress.sqlite")));
    std::unique_ptr<QWidget> window(make(store));
    // A page of the study window at the size that window opens at on a large screen.
    if (qobject_cast<StudyPage*>(window.get()))
        window->resize(1000, 740);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList found = cutOff(window.get());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(TestPseudo)
#include "tst_pseudo.moc"
