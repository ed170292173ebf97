#pragma once
// A value quoted in a message (a warning in the log, an error on the command line) is cut to a
// readable length, so that a huge setting or argument cannot flood the log or the terminal, and
// its invisible characters are written out, so that none reaches the terminal as a command.
// Used wherever the program echoes something it was given.

#include <QString>

namespace quoting {

/** The longest quoted value kept whole, in characters. */
inline constexpr qsizetype kReadableLength = 80;

/** `text` with each character that is not printable written as an escape ("\\e", "\\n",
 *  "\\x7f", "\\u202e") and each backslash doubled; the rest as it is. */
QString visible(const QString& text);

/** `text` made visible(), when it is short enough whole, otherwise its start, an ellipsis and its
 *  length. */
QString readable(const QString& text, qsizetype length = kReadableLength);

} // namespace quoting
