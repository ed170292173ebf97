#include "study/scoring.h"

#include <QMap>

#include <algorithm>
#include <vector>

namespace drill {

namespace {

// One step of an alignment, read from the end of both groups towards their start.
enum class Step { Match, Wrong, Missing, Extra, Swapped };

struct Cell
{
    int edits = 0;
    int matches = 0; // among alignments with the fewest edits, the most right characters
};

bool better(const Cell& a, const Cell& b)
{
    return a.edits < b.edits || (a.edits == b.edits && a.matches > b.matches);
}

QString normalised(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (!c.isSpace())
            out += c.toUpper();
    }
    return out;
}

} // namespace

QString GroupScore::missed() const
{
    QString out;
    for (qsizetype i = 0; i < sent.size() && i < sentRight.size(); ++i) {
        if (!sentRight[i])
            out += sent[i];
    }
    return out;
}

GroupScore score(const QString& sentText, const QString& typedText)
{
    const QString sent = normalised(sentText);
    const QString typed = normalised(typedText);
    const qsizetype n = sent.size();
    const qsizetype m = typed.size();

    // Edit distance with adjacent swaps (optimal string alignment), keeping the most matches
    // among the cheapest alignments so that the marks credit every character that can be.
    std::vector<std::vector<Cell>> table(std::size_t(n + 1), std::vector<Cell>(std::size_t(m + 1)));
    for (qsizetype i = 0; i <= n; ++i)
        table[i][0] = {int(i), 0};
    for (qsizetype j = 0; j <= m; ++j)
        table[0][j] = {int(j), 0};
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            const bool same = sent[i - 1] == typed[j - 1];
            Cell best{table[i - 1][j - 1].edits + (same ? 0 : 1),
                      table[i - 1][j - 1].matches + (same ? 1 : 0)};
            const Cell missing{table[i - 1][j].edits + 1, table[i - 1][j].matches};
            const Cell extra{table[i][j - 1].edits + 1, table[i][j - 1].matches};
            if (better(missing, best))
                best = missing;
            if (better(extra, best))
                best = extra;
            if (i > 1 && j > 1 && !same && sent[i - 1] == typed[j - 2] &&
                sent[i - 2] == typed[j - 1]) {
                const Cell swapped{table[i - 2][j - 2].edits + 1, table[i - 2][j - 2].matches + 1};
                if (better(swapped, best))
                    best = swapped;
            }
            table[i][j] = best;
        }
    }

    GroupScore result;
    result.sent = sent;
    result.typed = typed;
    result.sentRight = QList<bool>(n, false);
    result.readAs = QString(n, QChar());
    // Walk back along one cheapest alignment, choosing the steps in the same order of preference.
    qsizetype i = n, j = m;
    while (i > 0 || j > 0) {
        const Cell here = table[i][j];
        if (i > 0 && j > 0) {
            const bool same = sent[i - 1] == typed[j - 1];
            const Cell& diagonal = table[i - 1][j - 1];
            if (diagonal.edits + (same ? 0 : 1) == here.edits &&
                diagonal.matches + (same ? 1 : 0) == here.matches) {
                result.sentRight[i - 1] = same;
                result.readAs[i - 1] = typed[j - 1];
                --i;
                --j;
                continue;
            }
        }
        if (i > 0 && table[i - 1][j].edits + 1 == here.edits &&
            table[i - 1][j].matches == here.matches) {
            --i; // a sent character not typed
            continue;
        }
        if (j > 0 && table[i][j - 1].edits + 1 == here.edits &&
            table[i][j - 1].matches == here.matches) {
            ++result.extra;
            --j;
            continue;
        }
        // Two neighbours swapped: the first sent of them is credited, the second missed.
        if (i < 2 || j < 2)
            break; // cannot happen: every cell was reached by one of the steps above
        result.sentRight[i - 2] = true;
        result.readAs[i - 2] = typed[j - 1];
        result.readAs[i - 1] = typed[j - 2];
        i -= 2;
        j -= 2;
    }
    const int matched = int(std::count(result.sentRight.cbegin(), result.sentRight.cend(), true));
    result.right = std::max(0, matched - result.extra);
    return result;
}

QString mostMissed(const QList<GroupScore>& scores)
{
    QMap<QChar, int> counts; // ordered by character, so that ties read alphabetically
    for (const GroupScore& s : scores) {
        for (const QChar c : s.missed())
            ++counts[c];
    }
    QList<QChar> characters = counts.keys();
    std::stable_sort(characters.begin(), characters.end(),
                     [&](QChar a, QChar b) { return counts[a] > counts[b]; });
    return QString(characters.constData(), characters.size());
}

} // namespace drill
