// The two-flag signals window: its index, the panel each letter button shows and the window's
// height around it, the texts and hoists of every panel, and closing and reopening.

#include "app/imagecontrol.h"
#include "app/labels.h"
#include "app/twips.h"
#include "codes/flagtable.h"
#include "twoflag/ics2.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <map>

// Before each test a new ICS2 is opened and kept in one static QPointer that every helper reads,
// and cleanup deletes it, so no state carries from one test or data row to the next. Helpers find
// the letter buttons by accessible name among the window's direct child labels, click them, and
// list the panels as direct child frames named ICS2Frame. Layout checks convert twips to pixels
// through twips, and hoistsMatchCodes pairs each flag picture with the signal label it sits
// beside. The window deletes itself on close, and closeAndReopen relies on that to see the pointer
// go null.
class TestICS2 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensAtIndex();
    void panel_data();
    void panel();
    void everySignalOnce();
    void hoistsMatchCodes();
    void emergencySignalsInLargerType();
    void textsFit();
    void switchingPanels();
    void closeAndReopen();
};

namespace {

// Outer width in twips, frame included; it must stay the same whichever panel is shown.
constexpr int kOuterWidth = 5676;
// The window's outer height in twips when it opens with no panel shown.
constexpr int kLoadHeight = 1895;
// Fixed pixel values, compared with geometry directly rather than through twips::px.
constexpr int kPicturePixels = 21;   // 252 twips
constexpr int kHoistStepPixels = 30; // 360 twips

// Function-local static shared by all helpers; QPointer turns null once the widget is deleted, so
// a closed window reads as null here.
QPointer<ICS2>& window()
{
    static QPointer<ICS2> open;
    return open;
}

// The window as the program opens it: discarded when it closes.
ICS2* openWindow()
{
    // Assigning over the pointer does not delete an earlier window: cleanup or a close must have
    // removed it already.
    window() = new ICS2;
    // Closing then deletes the window, as the program does, instead of only hiding it.
    window()->setAttribute(Qt::WA_DeleteOnClose);
    window()->show();
    return window();
}

// Only direct children are searched, so the signal labels inside the panels are never matched;
// null when no button has that accessible name.
QLabel* button(const QString& description)
{
    for (QLabel* label : window()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->accessibleName() == description)
            return label;
    return nullptr;
}

// A missing button fails the test with the description as its message and skips the click.
void click(const QString& description)
{
    QLabel* b = button(description);
    QVERIFY2(b, qPrintable(description));
    QTest::mouseClick(b, Qt::LeftButton);
}

// The signal panels (labels are frames too).
QList<QFrame*> frames()
{
    // QLabel derives from QFrame, so the name prefix is what keeps the window's labels out of this
    // list.
    QList<QFrame*> panels;
    for (QFrame* frame : window()->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        if (frame->objectName().startsWith(QLatin1String("ICS2Frame")))
            panels << frame;
    return panels;
}

QStringList visibleFrames()
{
    // Empty until a button is clicked, since every panel starts hidden.
    QStringList names;
    for (QFrame* frame : frames())
        if (frame->isVisible())
            names << frame->objectName();
    return names;
}

int outerHeight()
{
    // frameGeometry includes the window decorations, which is what the outer sizes in twips
    // describe.
    return window()->frameGeometry().height();
}
int outerWidth()
{
    return window()->frameGeometry().width();
}

// The code a signal's text starts with; the one signal shown without its code flies F over A.
QString codeOf(const QString& text)
{
    // For example "NC: text" gives "NC"; any text with no colon is taken to be the F over A
    // signal.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    return colon < 0 ? QStringLiteral("FA") : text.left(colon);
}

// The label a flag picture belongs to: the nearest label to its right whose rows span its top.
QLabel* ownerOf(const ImageControl* picture, const QList<QLabel*>& labels)
{
    // Example: a picture at x 10, top 50, with one label at left 40 spanning rows 40 to 90 and
    // another at left 100 spanning 0 to 200: both qualify and the one at left 40 is kept. Null
    // when no label qualifies.
    QLabel* owner = nullptr;
    const QRect p = picture->geometry();
    for (QLabel* label : labels) {
        const QRect l = label->geometry();
        if (l.left() > p.right() && p.top() >= l.top() && p.top() <= l.bottom() &&
            (!owner || l.left() < owner->x()))
            owner = label;
    }
    return owner;
}

} // namespace

void TestICS2::init()
{
    // Runs before every test function and data row, so each starts at the index with no panel
    // shown.
    QVERIFY(openWindow());
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestICS2::cleanup()
{
    // After closeAndReopen this deletes the reopened window; a null pointer here deletes nothing.
    delete window();
}

void TestICS2::opensAtIndex()
{
    ICS2* w = window();
    QCOMPARE(w->windowTitle(), QStringLiteral("Pennolo Two-Flag Signals"));
    // Neither minimize nor maximize may be offered, only close.
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(w->palette().color(QPalette::Window), QColor(0x80, 0x80, 0xFF));
    // savedHeight is kept in twips; the outer height is its pixel conversion.
    QCOMPARE(w->savedHeight(), kLoadHeight);
    QCOMPARE(outerHeight(), twips::px(kLoadHeight));
    QCOMPARE(outerWidth(), twips::px(kOuterWidth));
    QCOMPARE(w->geometry().topLeft(), QPoint(twips::px(24), twips::px(1392)));
    // Twenty panels exist from the start, all hidden.
    QCOMPARE(frames().size(), 20);
    QVERIFY(visibleFrames().isEmpty());

    auto* title = w->findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Useful Two-Flag Signals"));
    QCOMPARE(title->font().family(), twips::erasFamily());

    auto* close = w->findChild<ImageControl*>(QStringLiteral("Image2"));
    QVERIFY(close);
    // The close control is a picture of the P flag.
    QCOMPARE(close->flag(), int(flagForCodeChar('P')));
    QCOMPARE(close->border(), ImageControl::Border::Single);
    QCOMPARE(close->geometry(), twips::rect(5040, 120, 432, 432));

    // Two rows of letter buttons 360 twips apart, and the wide emergency button: the letters in
    // alphabetical order as they are read, each button named after its letter.
    QList<QLabel*> letterButtons;
    for (QLabel* label : w->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->accessibleName().startsWith(QLatin1String("Show signals beginning with ")))
            letterButtons << label;
    // Fifteen buttons on the first row and four on the second.
    QCOMPARE(letterButtons.size(), 19);
    QString previous;
    for (int i = 0; i < letterButtons.size(); ++i) {
        QLabel* b = letterButtons[i];
        const QString letter = b->text();
        // Strictly greater than the previous letter, so the order is alphabetical and no letter
        // repeats.
        QVERIFY2(letter.size() == 1 && letter.front().isUpper() && letter > previous,
                 qPrintable(letter));
        previous = letter;
        QCOMPARE(b->accessibleName(), QStringLiteral("Show signals beginning with ") + letter);
        QCOMPARE(b->toolTip(), b->accessibleName());
        // Column within its row: i = 16 gives k = 1, so left 480 and top 1080. The four second-row
        // buttons end at 1452 twips, before the emergency button at 3600.
        const int k = i < 15 ? i : i - 15;
        QCOMPARE(b->geometry(), twips::rect(120 + 360 * k, i < 15 ? 720 : 1080, 252, 252));
        QCOMPARE(b->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
        QCOMPARE(b->palette().color(QPalette::Window), QColor(Qt::white));
    }
    QLabel* emergency = button(QStringLiteral("Show the emergency codes"));
    QVERIFY(emergency);
    QCOMPARE(emergency->text(), QStringLiteral("Emergency Codes "));
    QCOMPARE(emergency->geometry(), twips::rect(3600, 1080, 1812, 252));
    QVERIFY(emergency->alignment() & Qt::AlignRight);
}

void TestICS2::panel_data()
{
    // One row per panel; the emergency panel's button text trims to more than one letter, so it
    // maps to the emergency description.
    QTest::addColumn<QString>("button");
    for (const twoflag::PanelRow& row : twoflag::kPanels) {
        const QString letter = tableText(row.button).trimmed();
        QTest::newRow(qPrintable(letter))
            << (letter.size() == 1 ? QStringLiteral("Show signals beginning with ") + letter
                                   : QStringLiteral("Show the emergency codes"));
    }
}

void TestICS2::panel()
{
    QFETCH(QString, button);
    // Exactly one panel may be shown after a click.
    click(button);
    const QStringList shownFrames = visibleFrames();
    QCOMPARE(shownFrames.size(), 1);
    auto* shown = window()->findChild<QFrame*>(shownFrames.front());

    // The window is made just tall enough for the panel: the same margin below every panel, the
    // panel inside the client area, and every signal and flag inside the panel.
    const QRect place = shown->geometry();
    // A zero-sized twips rect converts just the point.
    QCOMPARE(place.topLeft(), twips::rect(120, 1680, 0, 0).topLeft());
    QCOMPARE(place.width(), twips::px(5292));
    // (The outer height and the panel's are each rounded to pixels from twips.)
    QVERIFY(std::abs(outerHeight() - twips::px(1680 + 500) - place.height()) <= 1);
    QCOMPARE(outerWidth(), twips::px(kOuterWidth));
    // The panel's last pixel row lies inside the client area.
    QVERIFY(place.bottom() < window()->height());
    // Child geometry is in panel coordinates, hence a rect at the origin.
    for (const QWidget* child : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(QRect(QPoint(0, 0), place.size()).contains(child->geometry()),
                 qPrintable(child->objectName()));

    // A letter's panel holds the signals whose codes begin with that letter.
    const QString letter = button.startsWith(QLatin1String("Show signals beginning with "))
                               ? button.right(1)
                               : QString();
    // The panel's direct child labels are its signals, plus the heading on the emergency panel.
    const QList<QLabel*> labels = shown->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    QVERIFY(!labels.isEmpty());
    for (QLabel* label : labels) {
        QVERIFY(label->isVisible());
        QVERIFY(label->wordWrap());
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(!label->autoFillBackground());
        QVERIFY2(!label->text().trimmed().isEmpty(), qPrintable(label->objectName()));
        // The emergency panel mixes letters, so only letter panels check the code prefix.
        if (!letter.isEmpty())
            QVERIFY2(codeOf(label->text()).startsWith(letter), qPrintable(label->text()));
    }
}

void TestICS2::everySignalOnce()
{
    // Each signal shows once in its letter's panel, and the emergency panel repeats four of them
    // under its heading.
    QStringList codes;
    // Counts every label of the emergency panel, its heading included, so five is four repeated
    // signals and the heading.
    int emergency = 0;
    for (QFrame* frame : frames()) {
        for (QLabel* label : frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (frame->objectName() == QLatin1String("ICS2FrameEC"))
                ++emergency;
            else
                codes << codeOf(label->text());
        }
    }
    // The catalogue has one entry per label across all panels.
    QCOMPARE(codes.size() + emergency, int(twoflag::kCatalogue.size()));
    QCOMPARE(emergency, 5);
    codes.removeDuplicates();
    // removeDuplicates shrinks the list if any code appears in two letter panels, which would
    // break this equality.
    QCOMPARE(codes.size() + emergency, int(twoflag::kCatalogue.size()));
}

void TestICS2::hoistsMatchCodes()
{
    int pictures = 0;
    for (QFrame* frame : frames()) {
        const QList<QLabel*> labels = frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        // Pictures grouped by owning label; labels without pictures get an empty list through
        // operator[] below.
        std::map<QLabel*, QList<ImageControl*>> hoists;
        for (ImageControl* picture :
             frame->findChildren<ImageControl*>(Qt::FindDirectChildrenOnly)) {
            QLabel* owner = ownerOf(picture, labels);
            QVERIFY2(owner, qPrintable(frame->objectName()));
            hoists[owner] << picture;
            ++pictures;
        }
        // The emergency panel lays a hoist out left to right, the others top to bottom.
        const bool sideBySide = frame->objectName() == QLatin1String("ICS2FrameEC");
        for (QLabel* label : labels) {
            const QString what = frame->objectName() + QLatin1Char(' ') + label->text();
            QList<ImageControl*> hoist = hoists[label];
            // The emergency heading is the one label with no hoist.
            if (label->text() == QLatin1String("I'm in danger!")) {
                QVERIFY2(hoist.isEmpty(), qPrintable(what));
                continue;
            }
            const QString code = codeOf(label->text());
            // One picture per code character, so CB4 needs three.
            QVERIFY2(hoist.size() == code.size(), qPrintable(what));
            // Sorted by row, then column, so index n follows the code's character order.
            std::sort(hoist.begin(), hoist.end(), [](const ImageControl* a, const ImageControl* b) {
                return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
            });
            const QPoint first = hoist.front()->pos();
            QVERIFY2(first.y() == label->y(), qPrintable(what));
            for (int n = 0; n < hoist.size(); ++n) {
                const ImageControl* picture = hoist[n];
                const QPoint step =
                    sideBySide ? QPoint(kHoistStepPixels * n, 0) : QPoint(0, kHoistStepPixels * n);
                QVERIFY2(picture->pos() == first + step, qPrintable(what));
                QVERIFY2(picture->size() == QSize(kPicturePixels, kPicturePixels),
                         qPrintable(what));
                QVERIFY2(picture->fit() == ImageControl::Fit::Stretch, qPrintable(what));
                // The nth picture must show the flag for the nth character of the code.
                QVERIFY2(picture->flag() == flagForCodeChar(code.at(n).toLatin1()),
                         qPrintable(what));
            }
        }
    }
    // 63 two-flag hoists and five three-flag ones (CB4 to CB7, ZD2).
    QCOMPARE(pictures, 63 * 2 + 5 * 3);
}

void TestICS2::emergencySignalsInLargerType()
{
    // Matches the label whose text starts with the code and a colon; the frame name is assumed to
    // exist.
    const auto labelIn = [](const char* frame, const QString& code) -> QLabel* {
        auto* f = window()->findChild<QFrame*>(QLatin1String(frame));
        for (QLabel* label : f->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->text().startsWith(code + QLatin1Char(':')))
                return label;
        return nullptr;
    };
    // The four signals that appear both in their letter's panel and on the emergency panel.
    for (const auto& [code, panel] :
         {std::pair("NC", "ICS2FrameN"), std::pair("AE", "ICS2FrameA"),
          std::pair("DX", "ICS2FrameD"), std::pair("IT", "ICS2FrameI")}) {
        QLabel* small = labelIn(panel, QLatin1String(code));
        QLabel* large = labelIn("ICS2FrameEC", QLatin1String(code));
        QVERIFY2(small && large, code);
        QCOMPARE(large->text(), small->text());
        // The emergency copy is set at 12 points, larger than the letter panel's.
        QCOMPARE(large->font().pixelSize(), twips::fontPixels(12));
        QVERIFY2(small->font().pixelSize() < large->font().pixelSize(), code);
    }
    auto* heading = window()->findChild<QLabel*>(QStringLiteral("Label86"));
    QVERIFY(heading);
    QCOMPARE(heading->text(), QStringLiteral("I'm in danger!"));
    QCOMPARE(heading->font().pixelSize(), twips::fontPixels(10.2));
    QVERIFY(heading->font().bold());
}

void TestICS2::textsFit()
{
    // Every label, including those of hidden panels.
    for (const QLabel* label : window()->findChildren<QLabel*>()) {
        const QString what = label->objectName() + QStringLiteral(": ") + label->text();
        if (label->objectName() == QLatin1String("Label1")) {
            // The title's font has a taller line than the title's height; its letters must fit.
            const QFontMetrics metrics(label->font());
            const QRect ink = metrics.tightBoundingRect(label->text());
            // A centred line starts at half the spare height, negative when the font's line is
            // taller: height 20 with a 26 pixel line gives -3.
            const int lineTop = label->alignment() & Qt::AlignVCenter
                                    ? (label->height() - metrics.height()) / 2
                                    : 0;
            const int baseline = lineTop + metrics.ascent();
            QVERIFY2(ink.width() <= label->width(), qPrintable(what));
            // Ink rect coordinates are relative to the baseline, negative above it, so both ends
            // must fall within the label's rows.
            QVERIFY2(baseline + ink.top() >= 0 && baseline + ink.bottom() < label->height(),
                     qPrintable(what));
            continue;
        }
        QVERIFY2(labels::textFits(label), qPrintable(what));
    }
    // Each signal keeps its own font size; only YU, five lines of text in a label four lines
    // tall, is set a pixel smaller so that its last word is not cut off.
    for (const auto& row : twoflag::kCatalogue) {
        // The catalogue's label name is converted with its explicit size rather than relying on a
        // terminating null.
        auto* label = window()->findChild<QLabel*>(
            QString::fromLatin1(row.label.data(), qsizetype(row.label.size())));
        QVERIFY(label);
        // Label84 alone is expected one pixel below its table size.
        const int expected = twips::fontPixels(row.points) - (row.label == "Label84" ? 1 : 0);
        QVERIFY2(label->font().pixelSize() == expected, row.label.data());
    }
}

void TestICS2::switchingPanels()
{
    click(QStringLiteral("Show the emergency codes"));
    // Each panel sets its own outer height: the emergency one 5432 twips and D 3392, while the
    // width never changes.
    QCOMPARE(outerHeight(), twips::px(5432));
    click(QStringLiteral("Show signals beginning with D"));
    QCOMPARE(outerHeight(), twips::px(3392));
    QCOMPARE(outerWidth(), twips::px(kOuterWidth));
    QCOMPARE(visibleFrames(), QStringList{QStringLiteral("ICS2FrameD")});

    // The same letter again undoes a height given by hand.
    window()->resize(window()->width(), 500);
    click(QStringLiteral("Show signals beginning with D"));
    QCOMPARE(outerHeight(), twips::px(3392));
    QCOMPARE(visibleFrames(), QStringList{QStringLiteral("ICS2FrameD")});

    // FramesOff hides every panel.
    window()->FramesOff();
    QVERIFY(visibleFrames().isEmpty());
}

void TestICS2::closeAndReopen()
{
    // The C panel gives the window an outer height of 5672 twips.
    click(QStringLiteral("Show signals beginning with C"));
    QCOMPARE(outerHeight(), twips::px(5672));
    auto* close = window()->findChild<ImageControl*>(QStringLiteral("Image2"));
    // Clicking the P flag closes the window, which schedules its deletion.
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!window() || !window()->isVisible());
    // Processing deferred deletes destroys the window now, so the QPointer must be null
    // afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window());

    // A reopened window starts afresh: no panel shown and the load height, not the C panel's.
    QVERIFY(openWindow());
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    QVERIFY(visibleFrames().isEmpty());
    QCOMPARE(outerHeight(), twips::px(kLoadHeight));
    QCOMPARE(outerWidth(), twips::px(kOuterWidth));
}

// Creates the application object and runs the test functions in declaration order.
QTEST_MAIN(TestICS2)
#include "tst_ics2.moc"
