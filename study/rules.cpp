#include "study/rules.h"

namespace study {

bool learnt(fsrs::State state)
{
    return state == fsrs::State::Review || state == fsrs::State::Relearning;
}

fsrs::Rating rating(bool right, bool answerSeen, bool slow)
{
    if (!right)
        return fsrs::Rating::Again;
    return answerSeen || slow ? fsrs::Rating::Hard : fsrs::Rating::Good;
}

} // namespace study
