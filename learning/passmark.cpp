#include "learning/passmark.h"

#include <algorithm>

namespace passmark {

namespace {

constexpr int kWhole = 100;

} // namespace

int rightNeeded(int questions, int percent)
{
    // In whole numbers, so that 70 % of 10 is 7 and not 6.9999.
    const int clamped = std::clamp(percent, 0, kWhole);
    return (std::max(questions, 0) * clamped + kWhole - 1) / kWhole;
}

bool passed(int right, int questions, int percent)
{
    return questions > 0 && right >= rightNeeded(questions, percent);
}

} // namespace passmark
