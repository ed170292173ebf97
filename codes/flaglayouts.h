#pragma once
// Each flag's layout in words that need no telling of hues apart: its shape, its pattern, and which
// parts are light (white, yellow), dark (red, blue) or black. Where two flags stay alike even so,
// the text says which cue is left. Rows in the order of the flag table; shown when a flag is
// introduced, in the feedback of an answer, and beside the pairs of a contrast round.

#include "codes/flagtable.h"

#include <QString>

#include <array>

// clang-format off
inline constexpr auto kFlagLayouts = std::to_array<const char*>({
    QT_TRANSLATE_NOOP("FlagLayouts", "A pennant in three upright bands: light, dark, light."),                                         // 0
    QT_TRANSLATE_NOOP("FlagLayouts", "A white pennant with a dark disc near the hoist."),                                               // 1
    QT_TRANSLATE_NOOP("FlagLayouts", "A dark pennant with a white disc near the hoist."),                                               // 2
    QT_TRANSLATE_NOOP("FlagLayouts", "A pennant in three upright bands: dark, white, dark."),                                           // 3
    QT_TRANSLATE_NOOP("FlagLayouts", "A dark pennant with a white cross near the hoist."),                                              // 4
    QT_TRANSLATE_NOOP("FlagLayouts", "A pennant in two upright halves: light at the hoist, dark at the fly."),                           // 5
    QT_TRANSLATE_NOOP("FlagLayouts", "A pennant in two horizontal halves: black above, white below."),                                  // 6
    QT_TRANSLATE_NOOP("FlagLayouts", "A pennant in two horizontal halves: light above, dark below."),                                   // 7
    QT_TRANSLATE_NOOP("FlagLayouts", "A white pennant with a dark cross near the hoist."),                                              // 8
    QT_TRANSLATE_NOOP("FlagLayouts", "A pennant in quarters: white and black above, dark and light below."),                            // 9
    QT_TRANSLATE_NOOP("FlagLayouts", "Swallow-tailed, in two upright halves: white at the hoist, dark at the fly."),                     // A
    QT_TRANSLATE_NOOP("FlagLayouts", "Swallow-tailed and plain dark; to some eyes nearly black."),                                 // B
    QT_TRANSLATE_NOOP("FlagLayouts", "Five horizontal stripes: dark, white, dark, white, dark."),                                       // C
    QT_TRANSLATE_NOOP("FlagLayouts", "Three horizontal bands: light, a broad dark band, light."),                                       // D
    QT_TRANSLATE_NOOP("FlagLayouts", "Two horizontal halves, both dark, told apart by hue alone: no cue of lightness is left."),         // E
    QT_TRANSLATE_NOOP("FlagLayouts", "White, with a dark diamond whose corners touch the middle of each edge."),                         // F
    QT_TRANSLATE_NOOP("FlagLayouts", "Six upright stripes, light and dark in turn, light at the hoist."),                               // G
    QT_TRANSLATE_NOOP("FlagLayouts", "Two upright halves: white at the hoist, dark at the fly. Like K, but the hoist half is whiter."),  // H
    QT_TRANSLATE_NOOP("FlagLayouts", "Light, with a black disc in the middle."),                                                        // I
    QT_TRANSLATE_NOOP("FlagLayouts", "Three equal horizontal bands: dark, white, dark."),                                               // J
    QT_TRANSLATE_NOOP("FlagLayouts", "Two upright halves: light at the hoist, dark at the fly. Like H, but the hoist half is a little darker."), // K
    QT_TRANSLATE_NOOP("FlagLayouts", "Quarters, light and black: light at the upper hoist and the lower fly."),                         // L
    QT_TRANSLATE_NOOP("FlagLayouts", "Dark, with a white diagonal cross from corner to corner."),                                       // M
    QT_TRANSLATE_NOOP("FlagLayouts", "Chequered, four by four, dark and white, dark at the upper hoist."),                               // N
    QT_TRANSLATE_NOOP("FlagLayouts", "Cut diagonally from the upper hoist corner to the lower fly corner: light below, dark above."),        // O
    QT_TRANSLATE_NOOP("FlagLayouts", "A dark field with a white rectangle in the middle."),                                             // P
    QT_TRANSLATE_NOOP("FlagLayouts", "Plain light, with no pattern."),                                                                  // Q
    QT_TRANSLATE_NOOP("FlagLayouts", "Dark, with a light upright cross through the middle."),                                           // R
    QT_TRANSLATE_NOOP("FlagLayouts", "A white field with a dark rectangle in the middle."),                                             // S
    QT_TRANSLATE_NOOP("FlagLayouts", "Three upright bands: dark, white, dark."),                                                        // T
    QT_TRANSLATE_NOOP("FlagLayouts", "Quarters, dark and white: dark at the upper hoist and the lower fly."),                           // U
    QT_TRANSLATE_NOOP("FlagLayouts", "White, with a dark diagonal cross from corner to corner."),                                       // V
    QT_TRANSLATE_NOOP("FlagLayouts", "A dark border, a white frame inside it and a dark centre."),                                      // W
    QT_TRANSLATE_NOOP("FlagLayouts", "White, with a dark upright cross through the middle."),                                           // X
    QT_TRANSLATE_NOOP("FlagLayouts", "Diagonal stripes, light and dark in turn."),                                                      // Y
    QT_TRANSLATE_NOOP("FlagLayouts", "Four triangles meeting in the middle: black at the hoist, light at the top, dark at the fly and at the bottom."), // Z
    QT_TRANSLATE_NOOP("FlagLayouts", "A triangular pennant, dark, with a light triangle at the hoist."),                                 // first substitute
    QT_TRANSLATE_NOOP("FlagLayouts", "A triangular pennant in two upright halves: dark at the hoist, white at the point."),              // second substitute
    QT_TRANSLATE_NOOP("FlagLayouts", "A triangular pennant in three horizontal bands: white, black, white."),                           // third substitute
    QT_TRANSLATE_NOOP("FlagLayouts", "A pennant in five upright stripes: dark, white, dark, white, dark."),                             // code and answering
});
// clang-format on
static_assert(kFlagLayouts.size() == kFlagCount);

/** The flag's layout in words, in the learner's language. */
QString flagLayout(FlagIndex index);
