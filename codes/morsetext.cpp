#include "codes/morsetext.h"

#include <QStringList>

namespace morsetext {

namespace {
constexpr QChar kDahSymbol(0x2212); // minus sign
constexpr QChar kDitSymbol(0x00B7); // middle dot
} // namespace

bool isPattern(std::string_view pattern)
{
    return !pattern.empty() && pattern.find_first_not_of("01") == std::string_view::npos;
}

QString spelled(std::string_view pattern)
{
    if (!isPattern(pattern))
        return {};
    QStringList words;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool last = i + 1 == pattern.size();
        if (pattern[i] == '0')
            words << QStringLiteral("dah");
        else
            words << (last ? QStringLiteral("dit") : QStringLiteral("di"));
    }
    return words.join(QLatin1Char('-'));
}

QString symbols(std::string_view pattern)
{
    if (!isPattern(pattern))
        return {};
    QString text;
    for (char c : pattern)
        text += c == '0' ? kDahSymbol : kDitSymbol;
    return text;
}

QString spelled(const QString& pattern)
{
    const QByteArray latin = pattern.toLatin1();
    return spelled(std::string_view(latin.constData(), std::size_t(latin.size())));
}

QString symbols(const QString& pattern)
{
    const QByteArray latin = pattern.toLatin1();
    return symbols(std::string_view(latin.constData(), std::size_t(latin.size())));
}

} // namespace morsetext
