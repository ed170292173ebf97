#pragma once
// The number of an exam: the seed its paper is drawn from, one a learner can read on a result
// and type again to sit the same exam (0 to 999999). Typed, drawn or brought into range here
// and nowhere else, for every kind of exam and drill.

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

class QRandomGenerator;

namespace study {

class ExamNumber
{
public:
    static constexpr quint32 kMax = 999'999;

    /** The number `value`, brought into range (a larger one becomes kMax). */
    constexpr explicit ExamNumber(quint32 value = 0) : m_value(value > kMax ? kMax : value) {}

    /** The number typed in `text` (digits, spaces around allowed), or none when it is not one
     *  or lies outside 0 to kMax. */
    static std::optional<ExamNumber> parse(QStringView text);
    /** A number drawn at random. */
    static ExamNumber draw(QRandomGenerator& random);
    static ExamNumber draw();
    /** The number typed in `text`, or a drawn one when the text is empty or no number. */
    static ExamNumber typedOrDrawn(QStringView text);

    constexpr quint32 value() const { return m_value; }
    QString text() const { return QString::number(m_value); }
    constexpr bool operator==(const ExamNumber&) const = default;

private:
    quint32 m_value;
};

} // namespace study
