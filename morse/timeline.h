#pragma once
// The one builder of synthesised Morse timing: words of Morse characters turned into lit and dark
// segments of whole milliseconds. Standard timing at a speed in words a minute, the gaps between
// letters and words optionally stretched to a lower overall speed (letter spacing), and optionally
// sent "by hand": each length drawn around its standard value from a seed, so that the same seed
// sends the same. Each boundary falls on the whole millisecond nearest its exact time, so that
// rounding never adds up along a long message. The Morse engine plays what it builds; windows ask
// it how long a message will take.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <string_view>
#include <utility>

namespace morse {

/** A character's Morse, in sending order: '0' a dah, '1' a dit. */
using Pattern = QByteArray;
/** One word sent: its characters' patterns, one a character. */
using Word = QList<Pattern>;

/** A pattern from the flag table's text. */
inline Pattern pattern(std::string_view text)
{
    return Pattern(text.data(), qsizetype(text.size()));
}

/** What a segment of the timeline is. */
enum class Mark { Dit, Dah, ElementGap, LetterGap, WordGap };

struct Segment
{
    bool lit = false;
    int durationMs = 0;
    Mark mark = Mark::Dit;
    bool operator==(const Segment&) const = default;
};
using Timeline = QList<Segment>;

struct Sending
{
    int wpm = 4;              // the speed of the elements
    int letterSpacingWpm = 0; // an overall speed the gaps are stretched to; 0 or >= wpm: none
    bool handSent = false;    // lengths drawn around the standard ones
    quint32 seed = 0;         // of the hand-sent lengths
    bool operator==(const Sending&) const = default;
};

/** The gaps around a message: none before it unless asked (a lamp's settling darkness), and
 *  a letter gap after it unless it ends the sending. */
struct Frame
{
    std::optional<Mark> before;
    std::optional<Mark> after = Mark::LetterGap;
};

// Where a reader splits, in dits: an element this long or longer is a dah and a gap ends a letter;
// a gap this long or longer (times the stretch of the letter spacing) ends a word.
inline constexpr double kReaderLongUnits = 2;
inline constexpr double kReaderWordGapUnits = 5;

// Hand-sent lengths: the standard deviation, as a fraction of the standard length, and the bounds
// (in dits, times the stretch for the gaps between letters and words) that keep every element
// and gap on its side of the boundaries a reader splits at.
inline constexpr double kHandSpread = 0.15;
inline constexpr double kShortestUnits = 0.3; // of a dit or a gap inside a letter
inline constexpr double kShortBelowUnits = kReaderLongUnits - 0.1;
inline constexpr double kLongAboveUnits = kReaderLongUnits + 0.1;
inline constexpr double kLetterGapBelowUnits = kReaderWordGapUnits - 0.1;
inline constexpr double kWordGapAboveUnits = kReaderWordGapUnits + 0.1;
inline constexpr double kLongestUnits = 12; // of a dah or any gap, for a reasonable tail

/** The standard length of `mark` in dits, before any stretch. */
double standardUnits(Mark mark);

/** The lower and upper bound of a hand-sent `mark`, in dits (gaps stretched by `stretch`). */
std::pair<double, double> handSentBounds(Mark mark, double stretch);

/** The timeline of `words`, with a word gap between words, framed by `frame`. */
Timeline timeline(const QList<Word>& words, const Sending& sending, const Frame& frame = {});

/** The length of the whole timeline in ms. */
qint64 totalMs(const Timeline& timeline);

} // namespace morse
