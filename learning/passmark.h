#pragma once
// When a card exam is passed: at 70 % of its questions right unless its course sets a mark of its
// own. Widget-free; the exam window says the mark and the verdict with it.

namespace passmark {

/** The share of the questions, in per cent, that an exam needs right unless its course says. */
inline constexpr int kPercent = 70;

/** The fewest right answers that pass an exam of `questions` at `percent`: the mark is reached,
 *  never rounded down (7 of 10 pass at 70 %, 14 of 20, but 15 of 21). */
int rightNeeded(int questions, int percent = kPercent);

/** Whether `right` answers of `questions` pass at `percent`; an exam of no questions never does. */
bool passed(int right, int questions, int percent = kPercent);

} // namespace passmark
