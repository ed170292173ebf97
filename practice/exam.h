#pragma once
// Card exams: fixed sets of questions, each set in one direction, and the paper of an exam, its
// questions in an order drawn from its number, so that the same number sits the same exam again
// (same order, same choices). Answers are choices, whether the card is learnt or not. The exam
// window runs a paper as a study round in exam mode. Widget-free; the exam window and its tests
// use it.

#include "codes/courses.h"
#include "codes/deck.h"
#include "progress/records.h"
#include "study/examnumber.h"
#include "study/task.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace exam {

enum class Set {
    Flags,     // all forty flags, by name
    Meanings,  // the single-flag meanings, flag from meaning
    Numerals,  // the numeral pennants and the substitutes, by name
    Emergency, // the emergency signals, hoist to signal
    Signals,   // all two-flag signals, hoist to signal
    Morse,     // the flags that have Morse, flag from Morse
    Missed,    // the questions missed in the last exam, each in its own direction
};

inline constexpr auto kSets =
    std::to_array<Set>({Set::Flags, Set::Meanings, Set::Numerals, Set::Emergency, Set::Signals,
                        Set::Morse, Set::Missed});

/** The name an exam of this set is stored under ("flags"). */
QString setName(Set set);
/** The set stored under this name, if any. */
std::optional<Set> setFromName(const QString& name);
/** A title for people ("All forty flags by name"). */
QString setTitle(Set set);
/** What each question of a set asks, in a sentence. */
QString setQuestion(Set set);

/** The cards of a set, in the deck's order; Missed takes the wrong answers of `last`. */
QList<deck::Card> setCards(Set set, const std::optional<progress::ExamSummary>& last = {});

/** The name an exam of a course is stored under ("course:small-boat"); its cards are the
 *  course's, every one once, each in its own direction. */
QString courseExamName(const courses::CourseRow& course);
/** The course of an exam stored under this name, or null. */
const courses::CourseRow* courseFromExamName(const QString& name);

/** The time limits offered, in minutes; 0 is none. */
inline constexpr auto kLimitsMinutes = std::to_array<int>({0, 5, 10, 20});

/** The paper of an exam on `cards` numbered `number`: its order and choices depend on nothing
 *  else. Every card is asked by choosing, whether it is learnt or not. */
QList<study::Task> paper(const QList<deck::Card>& cards, study::ExamNumber number);

} // namespace exam
