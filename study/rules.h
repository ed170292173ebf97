#pragma once
// The few rules of study that every round shares: when a card counts as learnt, how an answer
// reschedules its card, and the pass mark of an exam.

#include "learning/passmark.h"
#include "scheduler/fsrs.h"

namespace study {

/** A card is learnt once it has left learning: in review, or relearning after a lapse. */
bool learnt(fsrs::State state);

/** How an answer reschedules its card: right is Good, wrong is Again; a right answer that was
 *  slow, or whose answer the learner had already seen (asked again after taking it back), is
 *  Hard. */
fsrs::Rating rating(bool right, bool answerSeen = false, bool slow = false);

/** A card exam passes at this share of its questions unless its course says otherwise. */
inline constexpr int kPassPercent = passmark::kPercent;

/** The questions of `count` needed to pass at `percent`, rounded up (passmark::rightNeeded). */
inline int passMark(int count, int percent = kPassPercent)
{
    return passmark::rightNeeded(count, percent);
}

} // namespace study
