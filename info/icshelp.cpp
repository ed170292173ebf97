/*
 * Builds the help window that explains how to choose a flag with the mouse or the keyboard. It
 * does this from the layout tables below, which the InfoWindow base turns into translated labels,
 * painted lines and a close button.
 */
#include "info/icshelp.h"

#include "app/imagecontrol.h"

#include <array>

namespace {

using info::Ink;

// The caption is only marked for translation here; the base class translates it when it sets the
// window title.
constexpr info::Frame kFrame{
    QT_TRANSLATE_NOOP("info", "Flags Help"), ":/pictures/lifebuoy.svg", 372, 1392, 5772, 3216};

// clang-format off
// name      left   top  width height  font             points bold  italic ink        centred text
constexpr auto kLabels = std::to_array<info::LabelRow>({
    {"Label1",  960,  240, 4452,  372, "Eras Bold ITC",  16.2, true, false, Ink::Red,  false,
     QT_TRANSLATE_NOOP("info", "Flag Help")},
    {"Label2",  240,  960, 2412, 2172, "Arial",          10.2, true, false, Ink::Grey, false,
     QT_TRANSLATE_NOOP("info", "Click on any small flag and a larger version along with its value, any special meanings "
     "will show on the right of the window. The morse will repeat if you click on the button "
     "showing the morse key.")},
    {"Label3", 3000,  960, 2532, 1812, "Arial",          10.2, true, false, Ink::Grey, false,
     QT_TRANSLATE_NOOP("info", "Press a key on the keyboard for the reverse process (value to flag). Keys \",\", \".\" and "
     "\"/\" bring up Substitutes 1, 2, and 3 respectively. \"#\" displays the Code and Answer "
     "pennant.")},
    {"Label4", 4440, 2880,  492,  252, "Arial",           7.8, true, false, Ink::Grey, false,
     QT_TRANSLATE_NOOP("info", "Leave")},
});

// x1    y1    x2    y2  width ink       style
constexpr auto kLines = std::to_array<info::LineRow>({
    {240, 720, 5520, 720, 3, Ink::Red, Qt::SolidLine},
});
// clang-format on
static_assert(kLabels.size() == 4);
static_assert(kLines.size() == 1);

} // namespace

// The lines are kept as a view of kLines, not a copy, which works because the table is a
// namespace-scope constant that outlives the window.
ICSHelp::ICSHelp() : InfoWindow(kFrame)
{
    ImageControl* emblem = addPicture("Image1", 240, 120, 504, 504);
    emblem->setSvg(QStringLiteral(":/pictures/boat.svg"));
    emblem->setAccessibleName(tr("Pennolo emblem"));
    addLabels(kLabels, info::LabelBack::Opaque);
    setLines(kLines);
    addCloseButton(5040, 2640, 504, 504);
}
