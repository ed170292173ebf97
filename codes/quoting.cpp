#include "codes/quoting.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <iterator>

namespace quoting {

namespace {

// Characters written out by a name of their own, as a C programmer writes them.
struct NamedEscape
{
    char16_t character;
    const char* escape;
};
constexpr NamedEscape kNamedEscapes[] = {
    {u'\\', "\\\\"}, {u'\n', "\\n"}, {u'\r', "\\r"}, {u'\t', "\\t"}, {u'\x1b', "\\e"},
};

} // namespace

QString visible(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A pair of surrogates is one character, printable or not as a whole.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, text.at(i + 1));
            if (QChar::isPrint(code))
                shown += text.mid(i, 2);
            else
                shown += QStringLiteral("\\U%1").arg(uint(code), 8, 16, QLatin1Char('0'));
            ++i;
            continue;
        }
        const auto named = std::find_if(std::begin(kNamedEscapes), std::end(kNamedEscapes),
                                        [c](const NamedEscape& e) { return e.character == c; });
        if (named != std::end(kNamedEscapes)) {
            shown += QLatin1String(named->escape);
            continue;
        }
        if (c.isPrint())
            shown += c;
        else if (c.unicode() < 0x100)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return shown;
}

QString readable(const QString& text, qsizetype length)
{
    if (text.size() <= length)
        return visible(text);
    // Never split a surrogate pair.
    qsizetype cut = length;
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    const int count = int(std::min<qsizetype>(text.size(), INT_MAX));
    return QCoreApplication::translate("quoting", "%1… (%n characters in all)", nullptr, count)
        .arg(visible(text.left(cut)));
}

} // namespace quoting
