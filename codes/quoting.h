#pragma once
// A value quoted in a message (a warning in the log, an error on the command line) is cut to a
// readable length, so that a huge setting or argument cannot flood the log or the terminal.
// Used wherever the program echoes something it was given.

#include <QString>

namespace quoting {

/** The longest quoted value kept whole, in characters. */
inline constexpr qsizetype kReadableLength = 80;

/** `text` as it is when it is short enough, otherwise its start, an ellipsis and its length. */
QString readable(const QString& text, qsizetype length = kReadableLength);

} // namespace quoting
