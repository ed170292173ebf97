#pragma once
// The fixed content of the two-flag signals window: its twenty panels, each opened by a letter
// button of the index, and the 68 signals (and one heading) shown in them. A signal is a label
// whose text starts with its code ("CB4: ...") beside a hoist, one small flag picture per
// character of the code. All places and sizes are in twips; a label's place and its hoist are
// measured from the top-left corner of its panel. The texts are used letter for letter; they are
// shown in the learner's language through shownText() (see signals.h).

#include "codes/flagtable.h"
#include "codes/place.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace twoflag {

// Where a panel is shown in the window, and how tall the window is made around it: the panel's
// top plus a margin for the title bar, the borders and the space below the panel.
inline constexpr int kPanelLeft = 120;
inline constexpr int kPanelTop = 1680;
inline constexpr int kPanelWidth = 5292;
inline constexpr int kWindowMargin = 500;

// The small flag pictures of a hoist and the distance between them, top to top or left to left.
inline constexpr int kFlagSize = 252;
inline constexpr int kHoistStep = 360;

enum class Panel : std::uint8_t { A, C, D, E, F, I, J, K, L, M, N, P, Q, R, S, U, V, Y, Z, EC };

struct PanelRow
{
    std::string_view frame;       // name of the panel
    std::string_view button;      // text of its letter button
    std::string_view buttonLabel; // name of its letter button
    int height;                   // height of the panel when shown
};

inline constexpr int kPanelCount = 20;

// clang-format off
inline constexpr auto kPanels = std::to_array<PanelRow>({
    // Frame           Button               ButtonLabel  Height
    {"ICS2FrameA",    "A",                 "Label2",    2052},
    {"ICS2FrameC",    "C",                 "Label3",    3492},
    {"ICS2FrameD",    "D",                 "Label4",    1212},
    {"ICS2FrameE",    "E",                 "Label5",    1212},
    {"ICS2FrameF",    "F",                 "Label6",    1212},
    {"ICS2FrameI",    "I",                 "Label7",    1932},
    {"ICS2FrameJ",    "J",                 "Label8",    2652},
    {"ICS2FrameK",    "K",                 "Label9",    1212},
    {"ICS2FrameL",    "L",                 "Label10",   1212},
    {"ICS2FrameM",    "M",                 "Label11",   1212},
    {"ICS2FrameN",    "N",                 "Label12",   1212},
    {"ICS2FrameP",    "P",                 "Label13",   1932},
    {"ICS2FrameQ",    "Q",                 "Label14",   1932},
    {"ICS2FrameR",    "R",                 "Label15",   1932},
    {"ICS2FrameS",    "S",                 "Label16",   1932},
    {"ICS2FrameU",    "U",                 "Label17",   1932},
    {"ICS2FrameV",    "V",                 "Label18",   1212},
    {"ICS2FrameY",    "Y",                 "Label19",   2172},
    {"ICS2FrameZ",    "Z",                 "Label20",   2292},
    {"ICS2FrameEC",   QT_TRANSLATE_NOOP("twoflag", "Emergency Codes "), "Label21",   3252},
});
// clang-format on
static_assert(kPanels.size() == kPanelCount);
static_assert(std::size_t(Panel::EC) + 1 == kPanels.size());

/** The row of a panel. */
constexpr const PanelRow& panelRow(Panel panel)
{
    return kPanels[std::size_t(panel)];
}

/** The outer height of the window while the panel is shown. */
constexpr int windowHeight(Panel panel)
{
    return kPanelTop + kWindowMargin + panelRow(panel).height;
}

// The letter buttons lie in two rows of square buttons, 360 twips apart; the emergency button
// is a wide one at the right end of the second row.
inline constexpr int kButtonSize = 252;
inline constexpr int kButtonLeft = 120;
inline constexpr int kButtonStep = 360;
inline constexpr std::array<int, 2> kButtonRowTops{720, 1080};
inline constexpr int kFirstRowButtons = 15;

using Place = twips::Place;

/** Place of the letter button of a panel. */
constexpr Place buttonPlace(Panel panel)
{
    const int i = int(panel);
    if (panel == Panel::EC)
        return {3600, 1080, 1812, 252};
    const int row = i < kFirstRowButtons ? 0 : 1;
    const int k = row == 0 ? i : i - kFirstRowButtons;
    return {kButtonLeft + kButtonStep * k, kButtonRowTops[std::size_t(row)], kButtonSize,
            kButtonSize};
}

enum class Hoist : std::uint8_t {
    None,       // a heading: no flags
    Stacked,    // one flag below the other, the first character of the code on top
    SideBySide, // one flag beside the other, the first character of the code on the left
};

struct SignalRow
{
    Panel panel;
    std::string_view label; // name of the label
    std::string_view text;
    int left, top, width, height;
    double points;           // font size; every label is bold
    int hoistLeft, hoistTop; // place of the first flag of the hoist
    Hoist hoist;
};

inline constexpr int kRowCount = 69; // 68 signals and the heading of the emergency panel

// Rows in panel order and, within a panel, by column and then from top to bottom.
// clang-format off
inline constexpr auto kCatalogue = std::to_array<SignalRow>({
    // panel, label, text, left, top, width, height, points, hoist left, hoist top, hoist
    {Panel::A,  "Label22", QT_TRANSLATE_NOOP("twoflag", "AC: I am abandoning my vessel."),                                                  480,  360,  1812, 612, 9.0,  120,  360,  Hoist::Stacked},
    {Panel::A,  "Label23", QT_TRANSLATE_NOOP("twoflag", "AE: I must abandon my vessel."),                                                   480,  1200, 1812, 612, 9.0,  120,  1200, Hoist::Stacked},
    {Panel::A,  "Label24", QT_TRANSLATE_NOOP("twoflag", "AF: I do not intend to abandon my vessel."),                                       3000, 360,  2052, 612, 9.0,  2520, 360,  Hoist::Stacked},
    {Panel::A,  "Label25", QT_TRANSLATE_NOOP("twoflag", "AN: I need a doctor."),                                                            3000, 1200, 2052, 612, 9.0,  2520, 1200, Hoist::Stacked},
    {Panel::C,  "Label26", QT_TRANSLATE_NOOP("twoflag", "CB: I require immediate assistance."),                                             480,  240,  1092, 612, 7.8,  120,  240,  Hoist::Stacked},
    {Panel::C,  "Label27", QT_TRANSLATE_NOOP("twoflag", "CB4: I require immediate assistance; I am aground"),                               480,  1080, 1092, 972, 7.8,  120,  1080, Hoist::Stacked},
    {Panel::C,  "Label28", QT_TRANSLATE_NOOP("twoflag", "CB5: I require immediate assitance; I am drifting."),                              480,  2280, 972,  972, 7.8,  120,  2280, Hoist::Stacked},
    {Panel::C,  "Label29", QT_TRANSLATE_NOOP("twoflag", "CB6: I require immediate assistance; I am on fire."),                              2040, 240,  1092, 972, 7.8,  1680, 240,  Hoist::Stacked},
    {Panel::C,  "Label30", QT_TRANSLATE_NOOP("twoflag", "CB7: I require immediate assitance; I have sprung a leak."),                       2040, 1440, 1092, 972, 7.8,  1680, 1440, Hoist::Stacked},
    {Panel::C,  "Label31", QT_TRANSLATE_NOOP("twoflag", "CS: Do you require assitance?"),                                                   3600, 240,  1572, 612, 7.8,  3240, 240,  Hoist::Stacked},
    {Panel::C,  "Label32", QT_TRANSLATE_NOOP("twoflag", "CK: Assistance is no longer required."),                                           3600, 1080, 1572, 612, 7.8,  3240, 1080, Hoist::Stacked},
    {Panel::C,  "Label33", QT_TRANSLATE_NOOP("twoflag", "CV: I am unable to give assitance."),                                              3600, 1920, 1572, 612, 7.8,  3240, 1920, Hoist::Stacked},
    {Panel::D,  "Label34", QT_TRANSLATE_NOOP("twoflag", "DX: I am sinking."),                                                               1200, 360,  2772, 612, 10.2, 600,  360,  Hoist::Stacked},
    {Panel::E,  "Label35", QT_TRANSLATE_NOOP("twoflag", "ED: Your distress signals are understood."),                                       480,  360,  2052, 612, 9.0,  120,  360,  Hoist::Stacked},
    {Panel::E,  "Label36", QT_TRANSLATE_NOOP("twoflag", "EF: SOS/MAYDAY has been cancelled."),                                              3120, 360,  1932, 612, 9.0,  2760, 360,  Hoist::Stacked},
    {Panel::F,  "Label37", QT_TRANSLATE_NOOP("twoflag", "Will you give me my position?"),                                                   1080, 360,  3492, 612, 12.0, 600,  360,  Hoist::Stacked},
    {Panel::I,  "Label38", QT_TRANSLATE_NOOP("twoflag", "IL: I can only proceed at slow speed."),                                           480,  240,  1212, 612, 7.8,  120,  240,  Hoist::Stacked},
    {Panel::I,  "Label39", QT_TRANSLATE_NOOP("twoflag", "IM: I request to be escorted until further notice."),                              480,  1080, 1212, 732, 7.8,  120,  1080, Hoist::Stacked},
    {Panel::I,  "Label40", QT_TRANSLATE_NOOP("twoflag", "IT: I am on fire."),                                                               2160, 240,  1212, 612, 7.8,  1800, 240,  Hoist::Stacked},
    {Panel::I,  "Label41", QT_TRANSLATE_NOOP("twoflag", "IW: Fire is under control."),                                                      2160, 1080, 1212, 612, 7.8,  1800, 1080, Hoist::Stacked},
    {Panel::I,  "Label42", QT_TRANSLATE_NOOP("twoflag", "IX: Fire is gaining."),                                                            3840, 240,  1212, 612, 7.8,  3480, 240,  Hoist::Stacked},
    {Panel::I,  "Label43", QT_TRANSLATE_NOOP("twoflag", "IZ: Fire has been extinguished."),                                                 3840, 1080, 1212, 612, 7.8,  3480, 1080, Hoist::Stacked},
    {Panel::J,  "Label44", QT_TRANSLATE_NOOP("twoflag", "JG: I am aground/in danger."),                                                     480,  240,  1092, 612, 7.8,  120,  240,  Hoist::Stacked},
    {Panel::J,  "Label45", QT_TRANSLATE_NOOP("twoflag", "JH: I am aground. I am not in danger."),                                           480,  1080, 1092, 612, 7.8,  120,  1080, Hoist::Stacked},
    {Panel::J,  "Label46", QT_TRANSLATE_NOOP("twoflag", "JI: Are you aground?"),                                                            480,  1920, 972,  612, 7.8,  120,  1920, Hoist::Stacked},
    {Panel::J,  "Label47", QT_TRANSLATE_NOOP("twoflag", "JL: You are running risk of going aground."),                                      2040, 240,  1212, 612, 7.8,  1680, 240,  Hoist::Stacked},
    {Panel::J,  "Label48", QT_TRANSLATE_NOOP("twoflag", "JO: I am afloat."),                                                                2040, 1080, 1092, 612, 7.8,  1680, 1080, Hoist::Stacked},
    {Panel::J,  "Label49", QT_TRANSLATE_NOOP("twoflag", "JW: I have sprung a leak."),                                                       3720, 240,  1332, 612, 7.8,  3360, 240,  Hoist::Stacked},
    {Panel::J,  "Label50", QT_TRANSLATE_NOOP("twoflag", "JX: Leak is gaining rapidly."),                                                    3720, 1080, 1332, 612, 7.8,  3360, 1080, Hoist::Stacked},
    {Panel::K,  "Label51", QT_TRANSLATE_NOOP("twoflag", "KM: I can take you in tow."),                                                      480,  360,  1812, 612, 10.2, 120,  360,  Hoist::Stacked},
    {Panel::K,  "Label52", QT_TRANSLATE_NOOP("twoflag", "KN: I cannot take you in tow."),                                                   2880, 360,  2172, 612, 10.2, 2520, 360,  Hoist::Stacked},
    {Panel::L,  "Label53", QT_TRANSLATE_NOOP("twoflag", "LO: I am not in my correct position. (Used by light vessel.)"),                    1200, 360,  3612, 612, 10.2, 840,  360,  Hoist::Stacked},
    {Panel::M,  "Label54", QT_TRANSLATE_NOOP("twoflag", "MG: You should steer course... [Course follows.]"),                                1200, 360,  3372, 732, 10.2, 840,  360,  Hoist::Stacked},
    {Panel::N,  "Label55", QT_TRANSLATE_NOOP("twoflag", "NC: I am in distress and require immediate assistance."),                          480,  360,  1692, 612, 7.8,  120,  360,  Hoist::Stacked},
    {Panel::N,  "Label56", QT_TRANSLATE_NOOP("twoflag", "NG: You are in a dangerous position."),                                            2520, 360,  1212, 732, 7.8,  2160, 360,  Hoist::Stacked},
    {Panel::N,  "Label57", QT_TRANSLATE_NOOP("twoflag", "NH: You are clear of all dangers."),                                               4080, 360,  972,  612, 7.8,  3720, 360,  Hoist::Stacked},
    {Panel::P,  "Label58", QT_TRANSLATE_NOOP("twoflag", "PD: Your navigation light(s) is (are) not visible."),                              480,  360,  1812, 612, 7.8,  120,  360,  Hoist::Stacked},
    {Panel::P,  "Label59", QT_TRANSLATE_NOOP("twoflag", "PH: You should steer as indicated."),                                              480,  1200, 1812, 612, 7.8,  120,  1200, Hoist::Stacked},
    {Panel::P,  "Label60", QT_TRANSLATE_NOOP("twoflag", "PI: You should maintain your present course."),                                    2880, 360,  2172, 612, 7.8,  2520, 360,  Hoist::Stacked},
    {Panel::P,  "Label61", QT_TRANSLATE_NOOP("twoflag", "PP: Keep well clear of me."),                                                      2880, 1200, 2172, 612, 7.8,  2520, 1200, Hoist::Stacked},
    {Panel::Q,  "Label69", QT_TRANSLATE_NOOP("twoflag", "QO: You should not come alongside."),                                              480,  240,  1572, 732, 10.2, 120,  240,  Hoist::Stacked},
    {Panel::Q,  "Label66", QT_TRANSLATE_NOOP("twoflag", "QP: I will come alongside."),                                                      480,  1080, 1572, 612, 10.2, 120,  1080, Hoist::Stacked},
    {Panel::Q,  "Label67", QT_TRANSLATE_NOOP("twoflag", "QR: I cannot come alongside."),                                                    2520, 240,  1932, 612, 10.2, 2160, 240,  Hoist::Stacked},
    {Panel::Q,  "Label68", QT_TRANSLATE_NOOP("twoflag", "QT: You should not anchor. You are going to foul my anchor."),                     2520, 1080, 2652, 732, 10.2, 2160, 1080, Hoist::Stacked},
    {Panel::R,  "Label62", QT_TRANSLATE_NOOP("twoflag", "RA: My anchor is foul."),                                                          480,  360,  1812, 612, 7.8,  120,  360,  Hoist::Stacked},
    {Panel::R,  "Label63", QT_TRANSLATE_NOOP("twoflag", "RB: I am dragging my anchor."),                                                    480,  1200, 1812, 612, 7.8,  120,  1200, Hoist::Stacked},
    {Panel::R,  "Label64", QT_TRANSLATE_NOOP("twoflag", "RN: My engines are out of action."),                                               2880, 360,  2172, 612, 7.8,  2520, 360,  Hoist::Stacked},
    {Panel::R,  "Label65", QT_TRANSLATE_NOOP("twoflag", "RY: You should proceed at slow speed when passing me (or vessel making signal)."), 2880, 1200, 2292, 612, 7.8,  2520, 1200, Hoist::Stacked},
    {Panel::S,  "Label70", QT_TRANSLATE_NOOP("twoflag", "SC: I am under way."),                                                             480,  240,  1812, 612, 10.2, 120,  240,  Hoist::Stacked},
    {Panel::S,  "Label71", QT_TRANSLATE_NOOP("twoflag", "SD: I am not ready to get under way."),                                            480,  1080, 1812, 612, 10.2, 120,  1080, Hoist::Stacked},
    {Panel::S,  "Label72", QT_TRANSLATE_NOOP("twoflag", "SQ: You should stop or heave to."),                                                3120, 240,  1812, 612, 10.2, 2760, 240,  Hoist::Stacked},
    {Panel::U,  "Label73", QT_TRANSLATE_NOOP("twoflag", "UM: The harbour or port is closed to traffic."),                                   480,  240,  1812, 732, 10.2, 120,  240,  Hoist::Stacked},
    {Panel::U,  "Label74", QT_TRANSLATE_NOOP("twoflag", "UN: You may enter harbour immediately."),                                          480,  1080, 1812, 732, 10.2, 120,  1080, Hoist::Stacked},
    {Panel::U,  "Label75", QT_TRANSLATE_NOOP("twoflag", "UO: You must not enter harbour."),                                                 2880, 240,  2172, 612, 10.2, 2520, 240,  Hoist::Stacked},
    {Panel::U,  "Label76", QT_TRANSLATE_NOOP("twoflag", "UW: I wish you a pleasant voyage."),                                               2880, 1080, 2172, 612, 10.2, 2520, 1080, Hoist::Stacked},
    {Panel::V,  "Label77", QT_TRANSLATE_NOOP("twoflag", "VJ: Gale is expected from direction indicated."),                                  480,  360,  1932, 732, 10.2, 120,  360,  Hoist::Stacked},
    {Panel::V,  "Label78", QT_TRANSLATE_NOOP("twoflag", "VK: Storm is expected from the direction indicated."),                             3000, 360,  2052, 732, 10.2, 2640, 360,  Hoist::Stacked},
    {Panel::Y,  "Label83", QT_TRANSLATE_NOOP("twoflag", "YT: I cannot read your..."),                                                       480,  240,  1812, 612, 10.2, 120,  240,  Hoist::Stacked},
    {Panel::Y,  "Label84", QT_TRANSLATE_NOOP("twoflag", "YU: I am going to communicate with your station by International Code."),          480,  1080, 1812, 972, 10.2, 120,  1080, Hoist::Stacked},
    {Panel::Y,  "Label85", QT_TRANSLATE_NOOP("twoflag", "YV: The groups which follow are from the International Code of Signals."),         2880, 240,  2292, 972, 10.2, 2520, 240,  Hoist::Stacked},
    {Panel::Z,  "Label79", QT_TRANSLATE_NOOP("twoflag", "ZD2: Please report me to Lloyd's of London."),                                     480,  240,  1812, 972, 10.2, 120,  240,  Hoist::Stacked},
    {Panel::Z,  "Label80", QT_TRANSLATE_NOOP("twoflag", "ZK: I cannot distinguish your signal.  Please repeat it by..."),                   480,  1440, 1812, 612, 7.8,  120,  1440, Hoist::Stacked},
    {Panel::Z,  "Label81", QT_TRANSLATE_NOOP("twoflag", "ZL: Your signal has been received but not understood."),                           2880, 240,  2052, 732, 7.8,  2520, 240,  Hoist::Stacked},
    {Panel::Z,  "Label82", QT_TRANSLATE_NOOP("twoflag", "ZM: You should send (or speak) more slowly."),                                     2880, 1440, 2052, 612, 7.8,  2520, 1440, Hoist::Stacked},
    {Panel::EC, "Label87", QT_TRANSLATE_NOOP("twoflag", "NC: I am in distress and require immediate assistance."),                          1200, 720,  3732, 612, 12.0, 240,  720,  Hoist::SideBySide},
    {Panel::EC, "Label88", QT_TRANSLATE_NOOP("twoflag", "AE: I must abandon my vessel."),                                                   1200, 1440, 3732, 492, 12.0, 240,  1440, Hoist::SideBySide},
    {Panel::EC, "Label89", QT_TRANSLATE_NOOP("twoflag", "DX: I am sinking."),                                                               1200, 2160, 3732, 492, 12.0, 240,  2160, Hoist::SideBySide},
    {Panel::EC, "Label90", QT_TRANSLATE_NOOP("twoflag", "IT: I am on fire."),                                                               1200, 2880, 3732, 372, 12.0, 240,  2880, Hoist::SideBySide},
    {Panel::EC, "Label86", QT_TRANSLATE_NOOP("twoflag", "I'm in danger!"),                                                                  1800, 240,  1932, 252, 10.2, 0,    0,    Hoist::None},
});
// clang-format on
static_assert(kCatalogue.size() == kRowCount);

/** The hoist of the one signal shown without its code: "Will you give me my position?". */
inline constexpr std::string_view kCodelessHoist = "FA";

/** The characters whose flags make up a row's hoist, first flag first: the code before the
 *  colon of its text; none for a heading. */
constexpr std::string_view hoistCode(const SignalRow& row)
{
    if (row.hoist == Hoist::None)
        return {};
    const std::size_t colon = row.text.find(':');
    return colon == std::string_view::npos ? kCodelessHoist : row.text.substr(0, colon);
}

/** Place of the `n`-th flag picture (from 0) of a row's hoist, within its panel. */
constexpr Place flagPlace(const SignalRow& row, int n)
{
    const int step = kHoistStep * n;
    if (row.hoist == Hoist::SideBySide)
        return {row.hoistLeft + step, row.hoistTop, kFlagSize, kFlagSize};
    return {row.hoistLeft, row.hoistTop + step, kFlagSize, kFlagSize};
}

namespace detail {

// Every character of every hoist names a flag; a hoist's first flag is level with its label.
consteval bool hoistsAreFlags()
{
    int codeless = 0;
    for (const SignalRow& row : kCatalogue) {
        const std::string_view code = hoistCode(row);
        if (row.hoist != Hoist::None && row.text.find(':') == std::string_view::npos)
            ++codeless;
        if (row.hoist != Hoist::None &&
            (code.size() < 2 || code.size() > 3 || row.hoistTop != row.top))
            return false;
        for (char c : code)
            if (flagForCodeChar(c) < 0)
                return false;
    }
    return codeless == 1;
}

} // namespace detail

static_assert(detail::hoistsAreFlags());

} // namespace twoflag
