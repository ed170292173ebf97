#include "study/examnumber.h"

#include <QRandomGenerator>

namespace study {

std::optional<ExamNumber> ExamNumber::parse(QStringView text)
{
    const QStringView digits = text.trimmed();
    // Digits only: no sign, no spaces inside, no more digits than the largest number has.
    if (digits.isEmpty() || digits.size() > 6)
        return std::nullopt;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return ExamNumber(digits.toUInt());
}

ExamNumber ExamNumber::draw(QRandomGenerator& random)
{
    return ExamNumber(random.bounded(kMax + 1));
}

ExamNumber ExamNumber::draw()
{
    return draw(*QRandomGenerator::global());
}

ExamNumber ExamNumber::typedOrDrawn(QStringView text)
{
    return parse(text).value_or(draw());
}

} // namespace study
