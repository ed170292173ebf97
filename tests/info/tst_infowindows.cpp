// The help, About and legal-notice windows: one of each, how they close, their texts and layout.

#include "app/imagecontrol.h"
#include "app/labels.h"
#include "codes/flagtable.h"
#include "info/icshelp.h"
#include "info/tarnwicklegals.h"
#include "info/tarnwicksoft.h"
#include "wiring/windows.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace {

// Selects one of the three windows; the data functions carry it in a column, which is why it is
// declared a metatype below.
enum class Which { Help, About, Legals };

// The program's directory of windows, which opens these windows and the legal notice from About.
std::unique_ptr<Windows>& directory()
{
    // A function-local static so init can replace it and cleanup can drop it; open() dereferences
    // it, so it may only be called between the two.
    static std::unique_ptr<Windows> windows;
    return windows;
}

// The same call opens a window the first time and again later; the tests expect the second call to
// return the existing window.
QWidget* open(Which which)
{
    switch (which) {
    case Which::Help:
        return directory()->openHelp();
    case Which::About:
        return directory()->openAbout();
    case Which::Legals:
        return directory()->openLegals();
    }
    // Reached only by a value outside the three enumerators.
    return nullptr;
}

// The class names matched by inherits(), so countOf and instance find windows by class without
// asking the directory.
const char* className(Which which)
{
    switch (which) {
    case Which::Help:
        return "ICSHelp";
    case Which::About:
        return "TarnwickSoft";
    case Which::Legals:
        return "TarnwickLegals";
    }
    return "";
}

/** How many live top-level widgets of the window's class there are, shown or not. */
int countOf(Which which)
{
    // topLevelWidgets still lists closed widgets until their deferred deletion runs, so callers
    // flush deletes before expecting zero.
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->inherits(className(which)) ? 1 : 0;
    return n;
}

/** The window of that class, or null when none is alive. */
QWidget* instance(Which which)
{
    // Returns the first match; tests that need exactly one also check countOf.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits(className(which)))
            return w;
    return nullptr;
}

// Windows deleted on close go through deleteLater; sending DeferredDelete now destroys them, so
// QPointers become null and topLevelWidgets drops them, then processEvents handles whatever the
// deletions posted.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A missing control aborts the whole run through qFatal, naming the control and the window class,
// instead of handing back a null that would crash later.
template <class T> T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s in %s", name, window->metaObject()->className());
    return found;
}

void click(QWidget* control)
{
    // Clicks the centre of the control, in the control's own coordinates.
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

void addWindowColumn()
{
    // Every data function names this column "which", the name QFETCH(Which, which) reads.
    QTest::addColumn<Which>("which");
}

} // namespace

Q_DECLARE_METATYPE(Which)

class TestInfoWindows : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void frame_data();
    void frame();
    void openingTwiceGivesOneWindowBroughtForward_data();
    void openingTwiceGivesOneWindowBroughtForward();
    void legalButtonOpensOneLegalNotice();
    void closeBoxAndCloseButtonAgree_data();
    void closeBoxAndCloseButtonAgree();
    void closingOneLeavesTheOther_data();
    void closingOneLeavesTheOther();
    void otherControlsDoNotReact_data();
    void otherControlsDoNotReact();
    void buttons_data();
    void buttons();
    void helpNamesTheKeys();
    void aboutShowsTheAddresses();
    void textsRead_data();
    void textsRead();
    void labelsFit_data();
    void labelsFit();
    void labelStyles_data();
    void labelStyles();
    void placesInPixels_data();
    void placesInPixels();
    void lines_data();
    void lines();
};

void TestInfoWindows::init()
{
    // Each test gets a new directory, so no window from an earlier test can be handed back.
    directory() = std::make_unique<Windows>();
}

void TestInfoWindows::cleanup()
{
    // Close every window, drop the directory, then run pending deletions; the final check fails if
    // any top-level widget outlives this.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    directory().reset();
    flushDeletes();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// clang-format off
void TestInfoWindows::frame_data()
{
    addWindowColumn();
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("client");
    // Expected geometry as position and size in pixels; frame() compares it exactly.
    QTest::newRow("help") << Which::Help << "Flags Help" << QRect(31, 116, 481, 268);
    QTest::newRow("about") << Which::About << "Tarnwick Software" << QRect(62, 146, 481, 395);
    QTest::newRow("legals") << Which::Legals << "Tarnwick Legal Matters" << QRect(54, 117, 481, 353);
}
// clang-format on

void TestInfoWindows::frame()
{
    QFETCH(Which, which);
    QFETCH(QString, caption);
    QFETCH(QRect, client);
    QWidget* w = open(which);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->geometry(), client);
    QVERIFY(!w->windowIcon().isNull());
    QVERIFY(!w->windowIcon().pixmap(32, 32).isNull());
    QVERIFY(w->isWindow());
    QCOMPARE(w->parentWidget(), nullptr);
    QCOMPARE(w->windowModality(), Qt::NonModal);
    const Qt::WindowFlags flags = w->windowFlags();
    // testFlags passes only when all three hints are set.
    QVERIFY(flags.testFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::WindowMinMaxButtonsHint));
    // The window must not be fixed-size.
    QVERIFY(!flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    // The client area is white where no control covers it.
    const QImage shot = w->grab().toImage();
    // grab() renders at the widget's own size, so this point is three pixels in from the right
    // edge, halfway down.
    QCOMPARE(shot.pixelColor(w->width() - 3, w->height() / 2), QColor(Qt::white));
}

void TestInfoWindows::openingTwiceGivesOneWindowBroughtForward_data()
{
    addWindowColumn();
    QTest::newRow("help") << Which::Help;
    QTest::newRow("about") << Which::About;
    QTest::newRow("legals") << Which::Legals;
}

void TestInfoWindows::openingTwiceGivesOneWindowBroughtForward()
{
    QFETCH(Which, which);
    QWidget* first = open(which);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    // Another window takes the front, then the window is opened again.
    QWidget other;
    // Another window is made active first, so the second open must bring the existing window to
    // the front, not merely keep it shown.
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QWidget* second = open(which);
    QCOMPARE(second, first);
    QCOMPARE(instance(which), first);
    QCOMPARE(countOf(which), 1);
    QVERIFY(second->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(second));
}

void TestInfoWindows::legalButtonOpensOneLegalNotice()
{
    QWidget* about = open(Which::About);
    auto* legalsButton = child<ImageControl>(about, "TarnwickSoftLegals");
    click(legalsButton);
    QWidget* legals = instance(Which::Legals);
    QVERIFY(legals);
    QVERIFY(legals->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(legals));
    // About is made active again so the second click has to raise the legal notice once more.
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    click(legalsButton);
    QCOMPARE(instance(Which::Legals), legals);
    QCOMPARE(countOf(Which::Legals), 1);
    QVERIFY(QTest::qWaitForWindowActive(legals));
    QVERIFY(about->isVisible());
}

void TestInfoWindows::closeBoxAndCloseButtonAgree_data()
{
    addWindowColumn();
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("help, close box") << Which::Help << true;
    QTest::newRow("help, close button") << Which::Help << false;
    QTest::newRow("about, close box") << Which::About << true;
    QTest::newRow("about, close button") << Which::About << false;
    QTest::newRow("legals, close box") << Which::Legals << true;
    QTest::newRow("legals, close button") << Which::Legals << false;
}

void TestInfoWindows::closeBoxAndCloseButtonAgree()
{
    QFETCH(Which, which);
    QFETCH(bool, closeBox);
    // The QPointer becomes null when the widget is destroyed, which lets the test tell deletion
    // apart from hiding.
    QPointer<QWidget> w = open(which);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    bool hiddenWhileAlive = false;
    // With w as context the connection ends when w is destroyed, so the flag only records a hide
    // seen while the widget is still alive; once set it stays set.
    QObject::connect(w->windowHandle(), &QWindow::visibleChanged, w,
                     [&](bool visible) { hiddenWhileAlive = hiddenWhileAlive || !visible; });
    if (closeBox)
        w->windowHandle()->close(); // what the title bar's close box does
    else
        click(child<ImageControl>(w, "Image2"));
    // The window must be hidden before the deletions are flushed, not merely destroyed.
    QVERIFY(hiddenWhileAlive);
    flushDeletes();
    QVERIFY(w.isNull());
    QCOMPARE(instance(which), nullptr);
    QCOMPARE(countOf(which), 0);
    // Opening it afterwards gives a fresh window.
    QWidget* again = open(which);
    QVERIFY(again->isVisible());
    QCOMPARE(countOf(which), 1);
}

void TestInfoWindows::closingOneLeavesTheOther_data()
{
    QTest::addColumn<Which>("closed");
    QTest::addColumn<Which>("left");
    QTest::newRow("close about") << Which::About << Which::Legals;
    QTest::newRow("close legals") << Which::Legals << Which::About;
}

void TestInfoWindows::closingOneLeavesTheOther()
{
    QFETCH(Which, closed);
    QFETCH(Which, left);
    QWidget* about = open(Which::About);
    click(child<ImageControl>(about, "TarnwickSoftLegals"));
    QVERIFY(instance(Which::Legals));
    QWidget* help = open(Which::Help);
    // closed is About or Legals; its close control is clicked while the other and Help stay open.
    click(child<ImageControl>(instance(closed), "Image2"));
    flushDeletes();
    QCOMPARE(instance(closed), nullptr);
    QVERIFY(instance(left));
    QVERIFY(instance(left)->isVisible());
    QVERIFY(help->isVisible());
}

void TestInfoWindows::otherControlsDoNotReact_data()
{
    addWindowColumn();
    QTest::newRow("help") << Which::Help;
    QTest::newRow("about") << Which::About;
    QTest::newRow("legals") << Which::Legals;
}

void TestInfoWindows::otherControlsDoNotReact()
{
    QFETCH(Which, which);
    QWidget* w = open(which);
    // The two controls that are expected to act are left out.
    const QStringList buttons{"Image2", "TarnwickSoftLegals"};
    // Taken once, so any window opened by any click in the loop shows up as a change in count.
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    // findChildren searches all descendants, so every nested control is clicked; after each click
    // and each P and Escape key, the window must still be open and alone.
    for (QWidget* control : w->findChildren<QWidget*>()) {
        if (buttons.contains(control->objectName()))
            continue;
        click(control);
        QTest::keyClick(w, Qt::Key_P);
        QTest::keyClick(w, Qt::Key_Escape);
        flushDeletes();
        QCOMPARE(instance(which), w);
        QVERIFY(w->isVisible());
        QCOMPARE(QApplication::topLevelWidgets().size(), before.size());
    }
}

// clang-format off
void TestInfoWindows::buttons_data()
{
    addWindowColumn();
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("flag");
    QTest::newRow("help close") << Which::Help << "Image2" << "Close" << 25;
    QTest::newRow("about close") << Which::About << "Image2" << "Close" << 25;
    QTest::newRow("about legals") << Which::About << "TarnwickSoftLegals" << "Legal notice" << -1;
    QTest::newRow("legals close") << Which::Legals << "Image2" << "Close" << 25;
}
// clang-format on

void TestInfoWindows::buttons()
{
    QFETCH(Which, which);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, flag);
    QWidget* w = open(which);
    auto* button = child<ImageControl>(w, name.toLatin1().constData());
    QCOMPARE(button->accessibleName(), description);
    QCOMPARE(button->toolTip(), description);
    QCOMPARE(button->flag(), flag);
    // WA_SetCursor is set only once a cursor has been set on the widget, so a button must carry
    // its own pointer and plain pictures must not.
    QVERIFY(button->testAttribute(Qt::WA_SetCursor));
    // Only buttons show the hand pointer.
    for (auto* picture : w->findChildren<ImageControl*>()) {
        if (picture->objectName() != QLatin1String("Image2") &&
            picture->objectName() != QLatin1String("TarnwickSoftLegals"))
            QVERIFY2(!picture->testAttribute(Qt::WA_SetCursor), qPrintable(picture->objectName()));
    }
}

void TestInfoWindows::helpNamesTheKeys()
{
    // The keyboard help quotes the keys of the flags that have no letter or digit, in the order
    // it names those flags: substitutes 1, 2 and 3, then the code and answering pennant.
    const QString help = child<QLabel>(open(Which::Help), "Label3")->text();
    // Captures the single character between double quotes; each is turned into its flag through
    // flagForKey.
    static const QRegularExpression quotedKey(QStringLiteral("\"(.)\""));
    QList<FlagIndex> named;
    for (const QRegularExpressionMatch& m : quotedKey.globalMatch(help)) {
        // Latin-1 bytes, passed as a view of exactly key.size() bytes.
        const QByteArray key = m.captured(1).toLatin1();
        named << flagForKey(std::string_view(key.constData(), std::size_t(key.size())));
    }
    // Exactly four quoted keys: three substitutes and the pennant, in that order.
    QCOMPARE(named.size(), 4);
    QVERIFY(help.contains(QLatin1String("Substitutes 1, 2, and 3 respectively")));
    QCOMPARE(flagDescription(named[0]), QStringLiteral("First substitute"));
    QCOMPARE(flagDescription(named[1]), QStringLiteral("Second substitute"));
    QCOMPARE(flagDescription(named[2]), QStringLiteral("Third substitute"));
    QVERIFY(help.contains(QLatin1String("Code and Answer pennant")));
    QCOMPARE(flagDescription(named[3]), QStringLiteral("Code and answering pennant"));
}

void TestInfoWindows::aboutShowsTheAddresses()
{
    // The About window points to "the e-mail address below": an address in a label below it,
    // and the program's web address.
    QWidget* w = open(Which::About);
    const QList<QLabel*> all = w->findChildren<QLabel*>();
    const auto pointing = std::find_if(all.begin(), all.end(), [](const QLabel* l) {
        return l->text().contains(QLatin1String("e-mail address below"));
    });
    QVERIFY(pointing != all.end());
    // An address: word characters, dots, plus or minus, then '@' and a domain with at least one
    // dot. The web pattern allows only https, a host with a dot and an optional trailing slash.
    static const QRegularExpression mail(QStringLiteral("^[\\w.+-]+@[\\w-]+(\\.[\\w-]+)+$"));
    static const QRegularExpression web(QStringLiteral("^https://[\\w-]+(\\.[\\w-]+)+/?$"));
    const bool mailBelow = std::any_of(all.begin(), all.end(), [&](const QLabel* l) {
        // Strictly below: geometry().bottom() is the last pixel row of the pointing label, so the
        // address label must start lower than that.
        return mail.match(l->text()).hasMatch() && l->y() > (*pointing)->geometry().bottom();
    });
    QVERIFY(mailBelow);
    QVERIFY(std::any_of(all.begin(), all.end(),
                        [](const QLabel* l) { return web.match(l->text()).hasMatch(); }));
}

void TestInfoWindows::textsRead_data()
{
    // Uses the same three rows, one per window.
    otherControlsDoNotReact_data();
}

void TestInfoWindows::textsRead()
{
    // Texts decoded as written: no replacement characters or doubly encoded signs, and a
    // copyright line with its sign in every window but the help.
    QFETCH(Which, which);
    QWidget* w = open(which);
    bool copyright = false;
    for (const QLabel* label : w->findChildren<QLabel*>()) {
        const QString text = label->text();
        const QByteArray what = label->objectName().toLatin1();
        QVERIFY2(!text.trimmed().isEmpty(), what);
        QVERIFY2(!text.contains(QChar::ReplacementCharacter), what);
        // U+00C2 and U+00C3 begin the UTF-8 bytes of Latin-1 signs; UTF-8 read as Latin-1 turns
        // "©" into "Â©", which this catches.
        QVERIFY2(!text.contains(QChar(0xC2)) && !text.contains(QChar(0xC3)), what);
        copyright = copyright || text.startsWith(QStringLiteral("\u00a9 "));
    }
    QCOMPARE(copyright, which != Which::Help);
}

void TestInfoWindows::labelsFit_data()
{
    otherControlsDoNotReact_data();
}

void TestInfoWindows::labelsFit()
{
    QFETCH(Which, which);
    QWidget* w = open(which);
    const QList<QLabel*> all = w->findChildren<QLabel*>();
    QVERIFY(!all.isEmpty());
    for (QLabel* label : all) {
        const QByteArray what = label->objectName().toLatin1();
        QVERIFY2(!label->text().isEmpty(), what);
        const QFontMetrics metrics(label->font());
        // When a line of this font is taller than the label, textFits is not used; instead the
        // drawn ink must stay within the label.
        if (metrics.height() > label->height()) {
            // A heading whose line is taller than its label: its letters must stay inside.
            QVERIFY2(label->alignment() & Qt::AlignVCenter, what);
            const QRect ink = metrics.tightBoundingRect(label->text());
            // Baseline of one vertically centred line. For a label 20 tall with a font 30 high and
            // ascent 24: (20 − 30) / 2 = −5, so the baseline is at 19; ink reaching 20 above it
            // would start at −1 and fail.
            const int baseline = (label->height() - metrics.height()) / 2 + metrics.ascent();
            QVERIFY2(ink.width() <= label->width(), what);
            QVERIFY2(baseline + ink.top() >= 0, what);
            QVERIFY2(baseline + ink.bottom() < label->height(), what);
        } else {
            QVERIFY2(labels::textFits(label), what);
        }
        // The text itself stays inside the window, even where the label runs past its edge.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, label->width(), 100000),
                                 int(label->alignment()) | Qt::TextWordWrap, label->text());
        // Measured from the label's left edge in the window; the text must end before the window's
        // right edge.
        QVERIFY2(label->x() + needed.right() < w->width(), what);
    }
}

// clang-format off
void TestInfoWindows::labelStyles_data()
{
    addWindowColumn();
    QTest::addColumn<QString>("label");
    // An invalid colour stands for the application palette's text colour.
    QTest::addColumn<QColor>("colour"); // invalid: the platform's default
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("centred");
    const QColor grey(0x80, 0x80, 0x80), red(0xFF, 0, 0), none;
    QTest::newRow("help heading") << Which::Help << "Label1" << red << 27 << true << false << false;
    // The keyboard help needs eight lines at 17 px in a label seven lines tall: a pixel smaller
    // keeps its last word from being cut off.
    QTest::newRow("help text") << Which::Help << "Label3" << grey << 16 << true << false << false;
    QTest::newRow("help leave") << Which::Help << "Label4" << grey << 13 << true << false << false;
    QTest::newRow("about line") << Which::About << "Label5" << red << 23 << true << false << true;
    QTest::newRow("about author") << Which::About << "Label6" << grey << 17 << true << true << false;
    QTest::newRow("about copyright") << Which::About << "Label8" << none << 17 << false << false << false;
    QTest::newRow("about maker") << Which::About << "Label1" << red << 40 << true << false << true;
    QTest::newRow("legals terms") << Which::Legals << "Label2" << grey << 17 << true << false << false;
    QTest::newRow("legals small") << Which::Legals << "Label5" << grey << 13 << true << false << false;
}
// clang-format on

void TestInfoWindows::labelStyles()
{
    QFETCH(Which, which);
    QFETCH(QString, label);
    QFETCH(QColor, colour);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, centred);
    QWidget* w = open(which);
    auto* l = child<QLabel>(w, label.toLatin1().constData());
    const QColor text = l->palette().color(QPalette::WindowText);
    QCOMPARE(text, colour.isValid() ? colour : QApplication::palette().color(QPalette::WindowText));
    QCOMPARE(l->font().pixelSize(), pixels);
    QCOMPARE(l->font().bold(), bold);
    QCOMPARE(l->font().italic(), italic);
    // Only the horizontal-centre bit is compared; a vertical alignment does not count.
    QCOMPARE(bool(l->alignment() & Qt::AlignHCenter), centred);
    QVERIFY(l->wordWrap());
    // Help and legal notice: opaque labels in the system's window colour; About: transparent.
    const bool opaque = which != Which::About;
    // Only the opaque windows have their label background checked against the application's window
    // colour.
    QCOMPARE(l->autoFillBackground(), opaque);
    if (opaque)
        QCOMPARE(l->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Window));
}

// clang-format off
void TestInfoWindows::placesInPixels_data()
{
    addWindowColumn();
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("help emblem") << Which::Help << "Image1" << QRect(20, 10, 42, 42);
    QTest::newRow("help text") << Which::Help << "Label3" << QRect(250, 80, 211, 151);
    QTest::newRow("help close") << Which::Help << "Image2" << QRect(420, 220, 42, 42);
    QTest::newRow("about emblem") << Which::About << "Image1" << QRect(10, 10, 264, 246);
    QTest::newRow("about legals") << Which::About << "TarnwickSoftLegals" << QRect(430, 310, 32, 32);
    QTest::newRow("about close") << Which::About << "Image2" << QRect(430, 350, 32, 32);
    QTest::newRow("about maker") << Which::About << "Label1" << QRect(10, 340, 391, 51);
    QTest::newRow("legals ensign") << Which::Legals << "Image3" << QRect(430, 10, 42, 42);
    QTest::newRow("legals terms") << Which::Legals << "Label2" << QRect(30, 70, 191, 271);
    QTest::newRow("legals close") << Which::Legals << "Image2" << QRect(430, 310, 32, 32);
}
// clang-format on

void TestInfoWindows::placesInPixels()
{
    QFETCH(Which, which);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QCOMPARE(child<QWidget>(open(which), name.toLatin1().constData())->geometry(), place);
}

// clang-format off
void TestInfoWindows::lines_data()
{
    addWindowColumn();
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QColor>("colour");
    // For solid lines this is the thickness; 0 means the line is checked as dotted.
    QTest::addColumn<int>("wide"); // pixels; 0: dotted
    const QColor grey(0x80, 0x80, 0x80), red(0xFF, 0, 0);
    QTest::newRow("help rule") << Which::Help << QPoint(20, 60) << QPoint(459, 60) << red << 3;
    QTest::newRow("about rule") << Which::About << QPoint(20, 300) << QPoint(469, 300) << grey << 1;
    QTest::newRow("legals rule") << Which::Legals << QPoint(10, 60) << QPoint(469, 60) << red << 3;
    QTest::newRow("legals divider")
        << Which::Legals << QPoint(240, 70) << QPoint(240, 339) << QColor() << 0;
}
// clang-format on

void TestInfoWindows::lines()
{
    QFETCH(Which, which);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QColor, colour);
    QFETCH(int, wide);
    QWidget* w = open(which);
    const QImage shot = w->grab().toImage();
    const QColor ink = colour.isValid() ? colour : w->palette().color(QPalette::WindowText);
    // Lines are horizontal or vertical: the same x means vertical, so it steps down one pixel at a
    // time.
    const QPoint step = from.x() == to.x() ? QPoint(0, 1) : QPoint(1, 0);
    int inked = 0, blank = 0;
    // The loop stops at to + step, so both end pixels are included.
    for (QPoint p = from; p != to + step; p += step) {
        const QColor c = shot.pixelColor(p);
        inked += c == ink ? 1 : 0;
        blank += c == QColor(Qt::white) ? 1 : 0;
    }
    // Pixels on the line, both ends included; the help rule from x 20 to 459 has 439 + 1 = 440.
    const int length = (to - from).manhattanLength() + 1;
    if (wide == 0) {
        // Dotted means more than a quarter inked and more than a quarter white; the divider's 270
        // pixels need more than 67 of each.
        QVERIFY2(inked > length / 4 && blank > length / 4, qPrintable(QString::number(inked)));
    } else {
        QCOMPARE(inked, length);
        // A unit step at right angles to the line: (1, 0) gives (0, 1).
        const QPoint across(step.y(), step.x());
        // Checks one side only. For wide 3, the pixel 1 across is ink and the pixel 2 across is
        // white; for wide 1, the pixel 1 across must already be white.
        QCOMPARE(shot.pixelColor(from + across * (wide / 2 + 1)), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(from + across * (wide / 2)), ink);
    }
}

// Creates a QApplication, which widgets need.
QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
