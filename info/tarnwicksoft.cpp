/*
 * Builds the About window from layout tables. It holds a large emblem, eight transparent labels
 * drawn over it and the white background, a grey rule, a button that asks for the legal notice and
 * the flag P close button.
 */
#include "info/tarnwicksoft.h"

#include "app/imagecontrol.h"

#include <array>

namespace {

using info::Ink;

// The caption is not marked for translation, so the base class's lookup returns it unchanged and
// the title reads the same in every language.
constexpr info::Frame kFrame{"Tarnwick Software", ":/pictures/boat.svg", 744, 1752, 5772, 4740};

// Every label of this window is transparent, over the white background and the emblem.
// clang-format off
// name      left   top  width height  font             points bold  italic ink           centred text
constexpr auto kLabels = std::to_array<info::LabelRow>({
    {"Label2", 3480,  240, 2052, 1692, "Arial",          10.2, true,  false, Ink::Grey,    false,
     QT_TRANSLATE_NOOP("info", "I hope you are finding this product useful.  If so, a small donation will help me get the "
     "boat on the water while I can still lift a winch handle...")},
    {"Label3", 3480, 1920, 2052, 1212, "Arial",          10.2, true,  false, Ink::Grey,    false,
     QT_TRANSLATE_NOOP("info", "A message to the e-mail address below will get you payment details and updates on new "
     "programs.")},
    {"Label5",  240, 3000, 3012,  372, "Eras Bold ITC",  13.8, true,  false, Ink::Red,     true,
     "Pennolo Sea School"},
    {"Label6", 4200, 3120, 2172,  372, "Arial",          10.2, true,  true,  Ink::Grey,    false,
     QT_TRANSLATE_NOOP("info", "Pennolo crew")},
    {"Label8",  600, 3360, 2412,  252, "Arial",          10.2, false, false, Ink::Default, false,
     "© 2026 Tarnwick Software"},
    {"Label4", 2520, 3720, 2052,  372, "Arial",          10.2, false, false, Ink::Default, false,
     "pennolo@example.org"},
    {"Label7",  960, 3960, 3612,  372, "Arial",          10.2, false, false, Ink::Default, false,
     "https://pennolo.example.org"},
    {"Label1",  120, 4080, 4692,  612, "Eras Bold ITC",  24.0, true,  false, Ink::Red,     true,
     "Tarnwick Software"},
});

// x1     y1    x2    y2  width ink        style
constexpr auto kLines = std::to_array<info::LineRow>({
    {240, 3600, 5640, 3600, 1, Ink::Grey, Qt::SolidLine},
});
// clang-format on
static_assert(kLabels.size() == 8);
static_assert(kLines.size() == 1);

} // namespace

TarnwickSoft::TarnwickSoft() : InfoWindow(kFrame)
{
    // The emblem is created before addLabels(), and sibling widgets created later are drawn above
    // earlier ones, so a transparent label that overlaps the picture shows its text on top.
    ImageControl* emblem = addPicture("Image1", 120, 120, 3168, 2952);
    emblem->setFit(ImageControl::Fit::Natural);
    emblem->setSvg(QStringLiteral(":/pictures/boatoval.svg"));
    emblem->setAccessibleName(tr("Tarnwick Software emblem"));
    addLabels(kLabels, info::LabelBack::Transparent);
    setLines(kLines);

    ImageControl* legals =
        addButton("TarnwickSoftLegals", 5160, 3720, 384, 384, tr("Legal notice"));
    legals->setSvg(QStringLiteral(":/pictures/warning.svg"));
    // The button only emits legalsRequested; opening the legal notice is left to whatever is
    // connected to it, so this window and the notice close independently.
    connect(legals, &ImageControl::clicked, this, &TarnwickSoft::legalsRequested);
    addCloseButton(5160, 4200, 384, 384);
}
