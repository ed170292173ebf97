// The access keys (Alt and a letter) of the home, the Preferences, the Hoists window, the hoist
// drill and the main window's menu, in every language: within one window (or menu) no two
// controls shown together share a key, so that the key always reaches the one control it names.

#include "../support/recordingplayer.h"
#include "flagboard/mmflags.h"
#include "hoists/hoistdrillwindow.h"
#include "hoists/hoistswindow.h"
#include "language/language.h"
#include "practice/practicewindow.h"
#include "settings/preferencesdialog.h"
#include "wiring/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// The key after the first single '&', lower case; none for a text without one.
QChar accessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            return text.at(i + 1).toLower();
        ++i;
    }
    return {};
}

// The keys that more than one of `texts` takes, with those texts.
QStringList shared(const QStringList& texts)
{
    QMap<QChar, QStringList> byKey;
    for (const QString& text : texts)
        if (const QChar key = accessKey(text); !key.isNull())
            byKey[key] << text;
    QStringList found;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        if (it.value().size() > 1)
            found << QStringLiteral("Alt+%1: %2")
                         .arg(it.key(), it.value().join(QStringLiteral(", ")));
    return found;
}

// The keys shared by more than one control of `window` shown now.
QStringList clashes(QWidget* window)
{
    QStringList texts;
    const auto add = [&](QWidget* control, const QString& text) {
        // The controls of this window, not of a dialog it is the parent of.
        if (control->window() == window && control->isVisibleTo(window))
            texts << text;
    };
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        add(button, button->text());
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy())
            add(label, label->text());
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        add(box, box->title());
    return shared(texts);
}

} // namespace

class TestMnemonics : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void noClashInAWindow_data();
    void noClashInAWindow();

private:
    QTemporaryDir m_home;
};

void TestMnemonics::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    QCoreApplication::setOrganizationName(QStringLiteral("pennolo"));
    QCoreApplication::setApplicationName(QStringLiteral("pennolo"));
}

void TestMnemonics::noClashInAWindow_data()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : language::codes())
        QTest::newRow(qPrintable(code)) << code;
}

void TestMnemonics::noClashInAWindow()
{
    QFETCH(QString, code);
    language::install(code);
    QStringList found;
    {
        Windows windows([] { return std::make_unique<RecordingPlayer>(); });
        // The study window at its home, then at the hoist drill.
        QWidget* study = windows.openPractice()->window();
        windows.openPreferences();
        windows.openHoists();
        windows.showMain();
        QList<QWidget*> shown{study, windows.hoists()};
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<PreferencesDialog*>(widget))
                shown << widget;
        QCOMPARE(shown.size(), 3);
        shown << study; // once the home has been looked at, at the hoist drill
        for (QWidget* window : shown) {
            QVERIFY(window && window->isVisible());
            for (const QString& clash : clashes(window))
                found << window->windowTitle() + QStringLiteral(": ") + clash;
            if (window == study)
                QVERIFY(windows.openHoistDrill());
        }
        QStringList entries;
        for (const QAction* action : windows.main()->contextMenu()->actions())
            if (action->isVisible())
                entries << action->text();
        for (const QString& clash : shared(entries))
            found << QStringLiteral("menu: ") + clash;
    }
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(TestMnemonics)
#include "tst_mnemonics.moc"
