// What screen readers see of the original windows: every picture that reacts to a click is a
// push button whose press action does what the click does, pictures that only show are
// graphics, and the main window's changing labels are static text that read what they show.

#include "../support/recordingplayer.h"
#include "app/imagecontrol.h"
#include "flagboard/mmflags.h"
#include "info/icshelp.h"
#include "twoflag/ics2.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

// Looks up the object's accessibility interface and stops the whole test program with qFatal if
// there is none, so every caller can use the result without checking it.
QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface");
    return iface;
}

// Gives the names of the object's accessible actions. An object with no action interface gives an
// empty list, which is how a picture that only shows is told apart from one that can be pressed.
QStringList actions(QObject* object)
{
    QAccessibleActionInterface* action = accessible(object)->actionInterface();
    return action ? action->actionNames() : QStringList();
}

// Runs the press action the way a screen reader would. The object must have an action interface,
// so it is only called on objects the tests expect to be buttons.
void press(QObject* object)
{
    accessible(object)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The elements played, as the Morse pattern they spell (0 dah, 1 dit).
QString played(const RecordingPlayer& player)
{
    QString pattern;
    // Silences are skipped and each other file adds one character, with anything but Dah.wav
    // counted as a dit: Dah, Silence, Dit, Silence, Dit, Silence, Dit, Silence gives "0111".
    for (const QString& file : player.files)
        if (file != QLatin1String("Silence.wav"))
            pattern += file == QLatin1String("Dah.wav") ? QLatin1Char('0') : QLatin1Char('1');
    return pattern;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clickablePicturesArePushButtons();
    void picturesThatOnlyShowAreGraphics();
    void pressPresentsTheFlag();
    void pressOfAHiddenLampDoesNothing();
    void labelsReadThePresentation();
    void twoFlagLettersArePressable();
    void closeButtonPressCloses();

private:
    ImageControl* control(const QString& name) const;
    QLabel* label(const char* name) const;

    // The window owns the player once init has moved it in. m_player only borrows it to read the
    // recorded files, and is valid only while m_window lives.
    std::unique_ptr<MMFlags> m_window;
    RecordingPlayer* m_player = nullptr;
};

void TestAccessibility::init()
{
    auto player = std::make_unique<RecordingPlayer>();
    // The raw pointer is taken before the move, because afterwards the unique_ptr is empty.
    m_player = player.get();
    m_window = std::make_unique<MMFlags>(std::move(player));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestAccessibility::cleanup()
{
    // Destroys the window and its player, so m_player dangles until the next init replaces it.
    m_window.reset();
}

// Returns the first picture with the given accessible name and stops the run if there is none, so
// a renamed picture fails loudly instead of handing back null.
ImageControl* TestAccessibility::control(const QString& name) const
{
    for (auto* c : m_window->findChildren<ImageControl*>())
        if (c->accessibleName() == name)
            return c;
    qFatal("no picture %s", qPrintable(name));
}

QLabel* TestAccessibility::label(const char* name) const
{
    auto* found = m_window->findChild<QLabel*>(QLatin1String(name));
    if (!found)
        qFatal("no label %s", name);
    return found;
}

void TestAccessibility::clickablePicturesArePushButtons()
{
    QStringList names;
    for (FlagIndex i = 0; i < kFlagCount; ++i)
        names << flagDescription(i);
    // One name for each flag plus the six controls, so kFlagCount + 6 buttons are expected.
    names << QStringLiteral("Help") << QStringLiteral("Two-flag signals")
          << QStringLiteral("Play the Morse again") << QStringLiteral("About")
          << QStringLiteral("Exit") << QStringLiteral("Lamp: play the Morse again");
    int buttons = 0;
    for (ImageControl* picture : m_window->findChildren<ImageControl*>()) {
        QAccessibleInterface* iface = accessible(picture);
        if (iface->role() != QAccessible::Button)
            continue;
        ++buttons;
        const QString name = iface->text(QAccessible::Name);
        QVERIFY2(names.contains(name), qPrintable(name));
        QCOMPARE(name, picture->accessibleName());
        QCOMPARE(actions(picture), QStringList{QAccessibleActionInterface::pressAction()});
    }
    // Each button's name must be in the list and the counts must match, which ties the buttons to
    // the expected set.
    QCOMPARE(buttons, names.size());
    // The window itself is a window to screen readers, and lists its pictures as children.
    QCOMPARE(accessible(m_window.get())->role(), QAccessible::Window);
    // The check uses at least, not equal, because the window has children other than its pictures,
    // such as its labels.
    QVERIFY(accessible(m_window.get())->childCount() >= names.size());
}

void TestAccessibility::picturesThatOnlyShowAreGraphics()
{
    // The large picture is the one picture of the window that a click does nothing to.
    QList<ImageControl*> still;
    for (ImageControl* picture : m_window->findChildren<ImageControl*>())
        if (accessible(picture)->role() != QAccessible::Button)
            still << picture;
    QCOMPARE(still.size(), 1);
    QAccessibleInterface* big = accessible(still.front());
    // Flag 35 is checked as the window first shows it, with no ShowFlag call. Flag 11 is then
    // shown explicitly, to check that the name follows the picture.
    for (FlagIndex shown : {FlagIndex(35), FlagIndex(11)}) {
        if (shown != 35)
            m_window->ShowFlag(shown);
        QCOMPARE(big->role(), QAccessible::Graphic);
        QCOMPARE(big->text(QAccessible::Name), flagDescription(shown));
        QVERIFY(!big->text(QAccessible::Description).isEmpty());
        QVERIFY(actions(still.front()).isEmpty());
    }
}

void TestAccessibility::pressPresentsTheFlag()
{
    constexpr FlagIndex kBravo = 11;
    press(control(flagDescription(kBravo)));
    // The press is answered first and acts from the event loop, as a click would.
    QVERIFY(m_player->files.isEmpty());
    QTRY_COMPARE(m_window->currentFlag(), kBravo);
    QCOMPARE(played(*m_player), QStringLiteral("0111"));

    // The replay button and the lamp replay the current flag.
    m_player->files.clear();
    press(control(QStringLiteral("Play the Morse again")));
    QTRY_COMPARE(played(*m_player), QStringLiteral("0111"));
}

void TestAccessibility::pressOfAHiddenLampDoesNothing()
{
    ImageControl* lamp = control(QStringLiteral("Lamp: play the Morse again"));
    // The lamp is hidden while nothing plays. The 200 ms wait gives a deferred press the chance to
    // act before checking that nothing sounded.
    QVERIFY(!lamp->isVisible());
    press(lamp);
    QTest::qWait(200);
    QVERIFY(m_player->files.isEmpty());
}

void TestAccessibility::labelsReadThePresentation()
{
    constexpr FlagIndex kAlpha = 10;
    QLabel* name = label("FlagName");
    QLabel* meaning = label("SpecialMeaning");
    QLabel* morse = label("Morse");
    m_window->ShowFlag(kAlpha);
    // Every label is static text whose Value is exactly what it shows.
    for (QLabel* l : {name, meaning, morse}) {
        QAccessibleInterface* iface = accessible(l);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QVERIFY(!l->text().isEmpty());
        QCOMPARE(iface->text(QAccessible::Value), l->text());
    }
    QCOMPARE(accessible(name)->text(QAccessible::Name), name->text());
    QCOMPARE(accessible(meaning)->text(QAccessible::Name), meaning->text());
    // The Morse label has the fixed name "Morse code" and carries its changing text in Description
    // instead.
    QCOMPARE(accessible(morse)->text(QAccessible::Name), QStringLiteral("Morse code"));
    QCOMPARE(accessible(morse)->text(QAccessible::Description), morse->text());

    // That they announce each change is checked through AT-SPI (tests/e2e/screen_reader.sh).
}

void TestAccessibility::twoFlagLettersArePressable()
{
    // This window is a local object and is destroyed when the test returns, apart from the main
    // window set up in init.
    ICS2 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(accessible(&window)->role(), QAccessible::Window);
    const QList<QLabel*> letters = window.findChildren<QLabel*>();
    QLabel* emergency = nullptr;
    int buttons = 0;
    for (QLabel* l : letters) {
        if (accessible(l)->role() != QAccessible::Button)
            continue;
        ++buttons;
        // Every pressable letter's name begins with "Show ". The emergency one is kept to open its
        // panel below.
        QVERIFY(l->accessibleName().startsWith(QLatin1String("Show ")));
        QCOMPARE(actions(l), QStringList{QAccessibleActionInterface::pressAction()});
        if (l->accessibleName() == QLatin1String("Show the emergency codes"))
            emergency = l;
    }
    QCOMPARE(buttons, twoflag::kPanelCount);
    QVERIFY(emergency);
    // The panels are the window's plain frames (its labels are frames too).
    QList<QFrame*> panels;
    // Only direct children are searched, and the exact metaObject match leaves out QLabel, which
    // also derives from QFrame.
    for (QFrame* f : window.findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        if (f->metaObject() == &QFrame::staticMetaObject)
            panels << f;
    QCOMPARE(panels.size(), twoflag::kPanelCount);
    const auto visibleFrames = [&panels] {
        return std::count_if(panels.begin(), panels.end(),
                             [](QFrame* f) { return f->isVisible(); });
    };
    // All panels start hidden, and a press shows exactly one.
    QCOMPARE(int(visibleFrames()), 0);
    press(emergency);
    QTRY_COMPARE(int(visibleFrames()), 1);
    // Its flags only show.
    QFrame* shown = nullptr;
    // The visible panel is the one the emergency press opened. Only one is visible, so the loop
    // finds it.
    for (QFrame* f : panels)
        if (f->isVisible())
            shown = f;
    const auto flags = shown->findChildren<ImageControl*>();
    QVERIFY(!flags.isEmpty());
    for (ImageControl* flag : flags)
        QCOMPARE(accessible(flag)->role(), QAccessible::Graphic);
}

void TestAccessibility::closeButtonPressCloses()
{
    // QPointer clears itself when the help window deletes itself on close, so it can be tested
    // afterwards.
    QPointer<ICSHelp> help = new ICSHelp;
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help.data()));
    ImageControl* close = nullptr;
    // Each picture that is not a button must still have a name. The button found becomes the close
    // control.
    for (ImageControl* c : help->findChildren<ImageControl*>()) {
        QAccessibleInterface* iface = accessible(c);
        if (iface->role() == QAccessible::Button)
            close = c;
        else
            QVERIFY(!iface->text(QAccessible::Name).isEmpty());
    }
    QVERIFY(close);
    QCOMPARE(close->accessibleName(), QStringLiteral("Close"));
    press(close);
    // The press counts as a close if it either deleted the window or hid it.
    QTRY_VERIFY(help.isNull() || !help->isVisible());
    // If the window was already deleted, the pointer is null and the delete does nothing;
    // otherwise the window is freed here.
    delete help.data();
}

// This uses QTEST_MAIN rather than the appless form because the windows need a QApplication.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
