/*
 * Builds the legal-notice window from layout tables, placed in twips through the InfoWindow base.
 * It holds two pictures at the top corners, five opaque labels, a red rule under the heading, a
 * dotted divider between the two text columns and the flag P close button.
 */
#include "info/tarnwicklegals.h"

#include "app/imagecontrol.h"

#include <array>

namespace {

using info::Ink;

// The caption is marked for translation and is translated by the base class when it sets the
// window title.
constexpr info::Frame kFrame{QT_TRANSLATE_NOOP("info", "Tarnwick Legal Matters"),
                             ":/pictures/warning.svg",
                             648,
                             1404,
                             5772,
                             4236};

// The terms in Label2 are those of the program's licence (MIT).
// clang-format off
// name      left   top  width height  font             points bold  italic ink        centred text
constexpr auto kLabels = std::to_array<info::LabelRow>({
    {"Label1",  720,  240, 3132,  372, "Eras Bold ITC",  16.2, true, false, Ink::Red,  false,
     QT_TRANSLATE_NOOP("info", "Please read this!")},
    {"Label2",  360,  840, 2292, 3252, "Arial",          10.2, true, false, Ink::Grey, false,
     QT_TRANSLATE_NOOP("info", "© 2026 Tarnwick Software. Pennolo is free software under the MIT License: anyone may "
     "use, copy, modify, publish, distribute and sell it, free of charge, provided this notice "
     "is kept in every copy. It comes as is, without warranty of any kind. The flag designs are "
     "in the public domain.")},
    {"Label3", 3120,  840, 2412,  972, "Arial",          10.2, true, false, Ink::Grey, false,
     QT_TRANSLATE_NOOP("info", "No liability is accepted for either errors or for the misuse of this product.")},
    {"Label4", 3120, 1920, 2532, 1692, "Arial",          10.2, true, false, Ink::Grey, false,
     QT_TRANSLATE_NOOP("info", "While all products are pre-screened for viruses, it is recommended that users carry out "
     "further screening on their own PC before running the product.")},
    {"Label5", 3120, 3720, 1452,  492, "Arial",           7.8, true, false, Ink::Grey, false,
     "© 2026 Tarnwick Software"},
});

// x1     y1    x2    y2  width ink           style
constexpr auto kLines = std::to_array<info::LineRow>({
    { 120,  720, 5640,  720, 3, Ink::Red,     Qt::SolidLine},
    {2880,  840, 2880, 4080, 1, Ink::Default, Qt::DotLine},
});
// clang-format on
static_assert(kLabels.size() == 5);
// The last label's text is not marked for translation, so its lookup finds nothing and it is shown
// as written in every language.
static_assert(kLines.size() == 2);

} // namespace

// The dotted divider at x = 2880 falls between the left column, which ends at 360 + 2292 = 2652,
// and the right column, which starts at 3120. Its Default ink draws in the palette's text colour.
TarnwickLegals::TarnwickLegals() : InfoWindow(kFrame)
{
    ImageControl* emblem = addPicture("Image1", 120, 120, 384, 384);
    emblem->setSvg(QStringLiteral(":/pictures/boat.svg"));
    emblem->setAccessibleName(tr("Pennolo emblem"));
    ImageControl* ensign = addPicture("Image3", 5160, 120, 504, 504);
    ensign->setSvg(QStringLiteral(":/pictures/ensign.svg"));
    ensign->setAccessibleName(tr("Ensign"));
    addLabels(kLabels, info::LabelBack::Opaque);
    setLines(kLines);
    addCloseButton(5160, 3720, 384, 384);
}
