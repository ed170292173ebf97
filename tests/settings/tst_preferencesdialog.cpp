// The Preferences dialog: it shows what the file holds (brought into range), every change is
// saved and announced at once, at least one course stays chosen, and it opens whole on a small
// screen.

#include "../support/layoutfit.h"
#include "settings/preferencesdialog.h"

#include "language/language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestPreferencesDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QSettings().clear(); }
    void showsTheFileInRange();
    void changesSavedAtOnce();
    void oneCourseStaysChosen();
    void keyboardAndNames();
    void languageForTheNextStart();
    void colourVisionSavedAndAnnounced();
    void languageAfterARestart();
    void textsWholeOnASmallScreen();
};

namespace {

template <class W> W* child(QWidget& dialog, const char* name)
{
    W* w = dialog.findChild<W*>(QLatin1String(name));
    if (!w)
        qFatal("no %s", name);
    return w;
}

} // namespace

void TestPreferencesDialog::showsTheFileInRange()
{
    QSettings settings;
    settings.setValue(QStringLiteral("practice/courses"), QStringLiteral("light"));
    settings.setValue(QStringLiteral("practice/retention"), QStringLiteral("0.5"));
    settings.setValue(QStringLiteral("practice/questions"), QStringLiteral("12"));
    settings.setValue(QStringLiteral("practice/examDate"), QStringLiteral("2027-05-04"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("retention.*0.7")));
    PreferencesDialog dialog;
    QVERIFY(child<QCheckBox>(dialog, "course-light")->isChecked());
    QVERIFY(!child<QCheckBox>(dialog, "course-all")->isChecked());
    QCOMPARE(child<QSpinBox>(dialog, "retention")->value(), 70);
    QCOMPARE(child<QSpinBox>(dialog, "questions")->value(), 12);
    QVERIFY(child<QCheckBox>(dialog, "hasExamDate")->isChecked());
    QCOMPARE(child<QDateEdit>(dialog, "examDate")->date(), QDate(2027, 5, 4));
}

void TestPreferencesDialog::changesSavedAtOnce()
{
    PreferencesDialog dialog;
    QSignalSpy changed(&dialog, &PreferencesDialog::settingsChanged);
    QVERIFY(!child<QCheckBox>(dialog, "hasExamDate")->isChecked());
    QVERIFY(!child<QDateEdit>(dialog, "examDate")->isEnabled());

    child<QSpinBox>(dialog, "retention")->setValue(85);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.last().at(0).value<PracticeSettings>().retention, 0.85);
    QCOMPARE(QSettings().value(QStringLiteral("practice/retention")).toDouble(), 0.85);

    child<QCheckBox>(dialog, "course-signals")->click();
    QCOMPARE(PracticeSettings::load().courses,
             (QStringList{QStringLiteral("all"), QStringLiteral("signals")}));
    // A click on a course's title toggles its box.
    QTest::mouseClick(child<QLabel>(dialog, "title-signals"), Qt::LeftButton);
    QCOMPARE(PracticeSettings::load().courses, QStringList{QStringLiteral("all")});
    QTest::mouseClick(child<QLabel>(dialog, "title-signals"), Qt::LeftButton);
    QVERIFY(child<QCheckBox>(dialog, "course-signals")->isChecked());
    child<QCheckBox>(dialog, "course-all")->click();
    QCOMPARE(PracticeSettings::load().courses, QStringList{QStringLiteral("signals")});

    child<QCheckBox>(dialog, "hasExamDate")->click();
    child<QDateEdit>(dialog, "examDate")->setDate(QDate(2030, 1, 2));
    QCOMPARE(QSettings().value(QStringLiteral("practice/examDate")).toString(),
             QStringLiteral("2030-01-02"));
    child<QCheckBox>(dialog, "hasExamDate")->click();
    QCOMPARE(PracticeSettings::load().examDate, std::nullopt);

    child<QSpinBox>(dialog, "newPerDay")->setValue(0);
    QCOMPARE(PracticeSettings::load().newPerDay, 0);

    QVERIFY(!child<QCheckBox>(dialog, "seenConditions")->isChecked());
    child<QCheckBox>(dialog, "seenConditions")->click();
    QVERIFY(PracticeSettings::load().seenConditions);

    // A setting changed elsewhere (the home's course boxes) shows when the dialog opens again.
    dialog.hide();
    QSettings().setValue(QStringLiteral("practice/courses"), QStringLiteral("letters"));
    dialog.show();
    QVERIFY(child<QCheckBox>(dialog, "course-letters")->isChecked());
    QVERIFY(!child<QCheckBox>(dialog, "course-signals")->isChecked());
}

void TestPreferencesDialog::oneCourseStaysChosen()
{
    PreferencesDialog dialog;
    QCheckBox* all = child<QCheckBox>(dialog, "course-all");
    QVERIFY(all->isChecked());
    all->click();
    QVERIFY(all->isChecked());
    QCOMPARE(PracticeSettings::load().courses, QStringList{QStringLiteral("all")});
}

void TestPreferencesDialog::keyboardAndNames()
{
    PreferencesDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy morse(&dialog, &PreferencesDialog::morseSettingsRequested);
    child<QPushButton>(dialog, "morseSettings")->click();
    QCOMPARE(morse.size(), 1);
    for (QWidget* w : dialog.findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(&dialog) &&
            !w->inherits("QLineEdit") && !w->inherits("QToolButton"))
            QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
    // Enter reaches the default button and closes the dialog.
    QVERIFY(child<QPushButton>(dialog, "close")->isDefault());
    QTest::keyClick(child<QSpinBox>(dialog, "questions"), Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
}

void TestPreferencesDialog::languageAfterARestart()
{
    // Within one process QSettings hands back what it wrote: only another process reads the file
    // as the next start does. The program's help, in a plain locale, speaks the chosen language.
    {
        PreferencesDialog dialog;
        auto* box = child<QComboBox>(dialog, "language");
        box->setCurrentIndex(box->findData(QStringLiteral("de")));
    }
    QSettings written;
    written.sync();
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("config/pennolo")));
    QVERIFY(QFile::copy(written.fileName(),
                        home.filePath(QStringLiteral("config/pennolo/pennolo.conf"))));

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(PENNOLO_PROGRAM), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    const QString help = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(help.contains(QStringLiteral("Nur mit dem Trainingsfenster starten.")),
             qPrintable(help));
}

void TestPreferencesDialog::textsWholeOnASmallScreen()
{
    // The offscreen screen is 800x600: the dialog opens within it, its choices scrolling, and
    // every note is whole where it is scrolled into view.
    PreferencesDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.layout()->activate();
    const QRect available = dialog.screen()->availableGeometry();
    QVERIFY(dialog.frameGeometry().height() <= available.height());
    auto* scroll = dialog.findChild<QScrollArea*>(QStringLiteral("choices"));
    QVERIFY(scroll);
    // Every text whole on the scrolled choices, at the width they have.
    const QStringList clipped = clippedTexts(scroll->widget(), false);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestPreferencesDialog::colourVisionSavedAndAnnounced()
{
    QSettings().setValue(QStringLiteral("vision/see-as"), QStringLiteral("plaid"));
    PreferencesDialog dialog;
    auto* mine = dialog.findChild<QComboBox*>(QStringLiteral("myVision"));
    auto* seeAs = dialog.findChild<QComboBox*>(QStringLiteral("seeAs"));
    QVERIFY(mine && seeAs);
    // A value that names no vision reads as true colours.
    QCOMPARE(seeAs->currentData().toString(), QString());
    QList<VisionSettings> announced;
    connect(&dialog, &PreferencesDialog::visionChanged, this,
            [&](const VisionSettings& v) { announced << v; });
    seeAs->setCurrentIndex(seeAs->findData(QStringLiteral("deutan")));
    mine->setCurrentIndex(mine->findData(QStringLiteral("protan")));
    QCOMPARE(announced.size(), 2);
    QCOMPARE(announced.last(),
             (VisionSettings{QStringLiteral("protan"), QStringLiteral("deutan")}));
    QCOMPARE(VisionSettings::load(), announced.last());
    QCOMPARE(QSettings().value(QStringLiteral("vision/mine")).toString(), QStringLiteral("protan"));
}

QTEST_MAIN(TestPreferencesDialog)
#include "tst_preferencesdialog.moc"

void TestPreferencesDialog::languageForTheNextStart()
{
    // A language written by hand, in any case, is the one shown.
    QSettings().setValue(QStringLiteral("general/language"), QStringLiteral(" DE "));
    PreferencesDialog dialog;
    auto* box = child<QComboBox>(dialog, "language");
    QCOMPARE(box->currentText(), QStringLiteral("Deutsch"));

    QStringList names, codes;
    for (int i = 0; i < box->count(); ++i) {
        names.append(box->itemText(i));
        codes.append(box->itemData(i).toString());
    }
    QCOMPARE(names, (QStringList{QStringLiteral("System default"), QStringLiteral("English"),
                                 QStringLiteral("Français"), QStringLiteral("Español"),
                                 QStringLiteral("Deutsch")}));
    QCOMPARE(codes.mid(1), language::codes());

    // Each choice is saved where the start-up reads it; the system's is an empty value.
    QSignalSpy changed(&dialog, &PreferencesDialog::settingsChanged);
    for (const QString& code : language::codes()) {
        box->setCurrentIndex(box->findData(code));
        QCOMPARE(language::chosen(QSettings()), code);
    }
    box->setCurrentIndex(0);
    QCOMPARE(language::chosen(QSettings()), QString());
    QCOMPARE(changed.size(), 0); // the practice settings are untouched

    // A value the program does not speak shows as the system's, and is left as it is.
    QSettings().setValue(QStringLiteral("general/language"), QStringLiteral("tlh"));
    dialog.reload();
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(QSettings().value(QStringLiteral("general/language")).toString(),
             QStringLiteral("tlh"));

    // The dialog says when the choice takes effect, next to it.
    QVERIFY(child<QLabel>(dialog, "languageNote")->text().contains(QStringLiteral("next time")));
}
