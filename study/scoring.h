#pragma once
// How a group read from the signal lamp is scored, without widgets: the typed group is aligned
// with the sent one by the fewest edits (a wrong, missing, extra or swapped character is one
// edit), case and spaces aside, so that one slip costs one character and not the rest of the
// group. The drill session scores each answer here; the tests check the alignment directly.

#include <QList>
#include <QString>

namespace drill {

/** One sent group and what the learner typed for it. */
struct GroupScore
{
    QString sent;
    QString typed;          // as typed, spaces removed
    QList<bool> sentRight;  // for each sent character, whether it was read right
    QString readAs;         // for each sent character, what was typed in its place ('\0': none)
    int extra = 0;          // typed characters with no sent character of their own
    int right = 0;          // characters read right, less one for each extra character
    QString missed() const; // the sent characters read wrongly or not at all, in order
};

/** Scores `typed` against `sent`; letters compare without regard to case. */
GroupScore score(const QString& sent, const QString& typed);

/** The characters missed over `scores`, most often missed first, then in alphabetical order. */
QString mostMissed(const QList<GroupScore>& scores);

} // namespace drill
