#include "keying/keyreading.h"

#include "codes/signtext.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace keying {

namespace {

using morse::Mark;

// Two lengths in a row of sorted element lengths this far apart split dits from dahs (a dah is
// at least 2.2 dits in a hand a listener still reads; sloppy dits stay well under 1.5 times
// each other).
constexpr double kElementSplitRatio = 1.5;
// Elements much longer than the shortest gap are dahs: a gap inside a letter is one dit.
constexpr double kDahOverShortGap = 2;
// Two groups of gaps between letters this far apart are letter and word gaps.
constexpr double kGapClusterRatio = 1.8;
// The most times the dit/dah boundary is moved to the sender's dit before it settles.
constexpr int kSettleSteps = 8;

double mean(const std::vector<double>& values)
{
    return values.empty()
               ? 0
               : std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

double spreadPercent(const std::vector<double>& values)
{
    if (values.size() < 2)
        return 0;
    const double m = mean(values);
    double sum = 0;
    for (double v : values)
        sum += (v - m) * (v - m);
    return 100 * std::sqrt(sum / double(values.size() - 1)) / m;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Whether each element is a dah, when all of them look alike.
bool alikeAreDahs(const std::vector<double>& marks, const std::vector<double>& gaps,
                  double expectedDitMs)
{
    const double m = mean(marks);
    if (!gaps.empty() && *std::min_element(gaps.begin(), gaps.end()) * kDahOverShortGap < m)
        return true;
    return expectedDitMs > 0 && m >= morse::kReaderLongUnits * expectedDitMs;
}

// For each element, whether it is a dah.
std::vector<bool> classifyElements(const std::vector<double>& marks,
                                   const std::vector<double>& gaps, double expectedDitMs)
{
    std::vector<double> sorted = marks;
    std::sort(sorted.begin(), sorted.end());
    double boundary = 0;
    double widest = 0;
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        const double ratio = sorted[i + 1] / sorted[i];
        if (ratio > widest) {
            widest = ratio;
            boundary = std::sqrt(sorted[i] * sorted[i + 1]);
        }
    }
    std::vector<bool> dah(marks.size(), false);
    if (widest >= kElementSplitRatio) {
        // Settle the boundary at the reader's length of the sender's own dit.
        for (int step = 0; step < kSettleSteps; ++step) {
            std::vector<double> dits;
            for (std::size_t i = 0; i < marks.size(); ++i) {
                dah[i] = marks[i] >= boundary;
                if (!dah[i])
                    dits.push_back(marks[i]);
            }
            if (dits.empty() || dits.size() == marks.size())
                break;
            const double next = morse::kReaderLongUnits * mean(dits);
            if (next == boundary)
                return dah;
            boundary = next;
        }
        const auto dahs = std::count(dah.begin(), dah.end(), true);
        if (dahs > 0 && std::size_t(dahs) < marks.size())
            return dah;
    }
    std::fill(dah.begin(), dah.end(), alikeAreDahs(marks, gaps, expectedDitMs));
    return dah;
}

// The length from which a gap between letters is one between words.
double wordGapFrom(const std::vector<double>& letterOrWordGaps, double ditMs)
{
    const double standard = morse::kReaderWordGapUnits * ditMs;
    if (letterOrWordGaps.empty())
        return standard;
    // Two groups, split where the sum of squared distances (of logarithms) to their means is
    // least; the lower one is the sender's letter spacing when the groups are far apart.
    std::vector<double> logs;
    for (double g : letterOrWordGaps)
        logs.push_back(std::log(g));
    std::sort(logs.begin(), logs.end());
    double best = -1;
    double lowMean = 0;
    double highMean = 0;
    for (std::size_t split = 1; split < logs.size(); ++split) {
        const std::vector<double> low(logs.begin(), logs.begin() + qsizetype(split));
        const std::vector<double> high(logs.begin() + qsizetype(split), logs.end());
        const double lm = mean(low);
        const double hm = mean(high);
        double cost = 0;
        for (double v : low)
            cost += (v - lm) * (v - lm);
        for (double v : high)
            cost += (v - hm) * (v - hm);
        if (best < 0 || cost < best) {
            best = cost;
            lowMean = lm;
            highMean = hm;
        }
    }
    const double letterGap = best >= 0 && std::exp(highMean - lowMean) >= kGapClusterRatio
                                 ? std::exp(lowMean)
                                 : median(letterOrWordGaps);
    const double ofLetterGap =
        morse::kReaderWordGapUnits / morse::standardUnits(Mark::LetterGap) * letterGap;
    return std::max(standard, ofLetterGap);
}

// Marks the few stretches furthest from their ideal.
void markWorst(QList<KeyedPart>& stretches)
{
    std::vector<std::pair<double, qsizetype>> off;
    for (qsizetype i = 0; i < stretches.size(); ++i) {
        const KeyedPart& s = stretches[i];
        const double error = std::abs(double(s.ms) - s.idealMs) / s.idealMs;
        if (error >= kWorstAtLeast)
            off.emplace_back(error, i);
    }
    std::sort(off.begin(), off.end(), std::greater<>());
    for (std::size_t i = 0; i < off.size() && i < std::size_t(kWorstMarked); ++i)
        stretches[off[i].second].worst = true;
}

QString format(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

KeyingFigures mean(const QList<KeyingFigures>& figures)
{
    KeyingFigures m;
    const double n = double(figures.size());
    for (const KeyingFigures& f : figures) {
        m.wpm += f.wpm / n;
        m.dahDitRatio += f.dahDitRatio / n;
        m.letterSpacingDits += f.letterSpacingDits / n;
        m.wordSpacingDits += f.wordSpacingDits / n;
        m.ditSpreadPercent += f.ditSpreadPercent / n;
        m.dahSpreadPercent += f.dahSpreadPercent / n;
    }
    return m;
}

QString figuresText(const KeyingFigures& f)
{
    return QStringLiteral("wpm=%1 ratio=%2 letter=%3 word=%4 dit-spread=%5 dah-spread=%6")
        .arg(format(f.wpm), format(f.dahDitRatio), format(f.letterSpacingDits),
             format(f.wordSpacingDits), format(f.ditSpreadPercent), format(f.dahSpreadPercent));
}

std::optional<KeyingFigures> figuresFromText(const QString& text)
{
    KeyingFigures f;
    const std::pair<const char*, double*> fields[] = {
        {"wpm", &f.wpm},
        {"ratio", &f.dahDitRatio},
        {"letter", &f.letterSpacingDits},
        {"word", &f.wordSpacingDits},
        {"dit-spread", &f.ditSpreadPercent},
        {"dah-spread", &f.dahSpreadPercent},
    };
    int found = 0;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = part.section(QLatin1Char('='), 0, 0);
        bool ok = false;
        const double value = part.section(QLatin1Char('='), 1).toDouble(&ok);
        for (const auto& [field, into] : fields)
            if (ok && name == QLatin1String(field)) {
                *into = value;
                ++found;
            }
    }
    if (found != int(std::size(fields)))
        return std::nullopt;
    return f;
}

Reading read(const QList<Press>& presses, double expectedDitMs)
{
    Reading reading;
    if (presses.isEmpty())
        return reading;
    std::vector<double> marks;
    std::vector<double> gaps;
    for (qsizetype i = 0; i < presses.size(); ++i) {
        marks.push_back(double(std::max<qint64>(1, presses[i].upMs - presses[i].downMs)));
        if (i > 0)
            gaps.push_back(double(std::max<qint64>(1, presses[i].downMs - presses[i - 1].upMs)));
    }
    const std::vector<bool> dah = classifyElements(marks, gaps, expectedDitMs);

    std::vector<double> dits;
    std::vector<double> dahs;
    for (std::size_t i = 0; i < marks.size(); ++i)
        (dah[i] ? dahs : dits).push_back(marks[i]);
    const double dahUnits = morse::standardUnits(Mark::Dah);
    reading.ditMs = dits.empty() ? mean(dahs) / dahUnits : mean(dits);
    const double keyed = std::accumulate(marks.begin(), marks.end(), 0.0);
    reading.unitMs = keyed / (double(dits.size()) + dahUnits * double(dahs.size()));

    std::vector<double> longGaps;
    for (double g : gaps)
        if (g >= morse::kReaderLongUnits * reading.ditMs)
            longGaps.push_back(g);
    const double wordFrom = wordGapFrom(longGaps, reading.ditMs);

    std::vector<double> letterGaps;
    std::vector<double> wordGaps;
    QByteArray pattern;
    bool wordStart = true;
    const auto endCharacter = [&] {
        QString character = signtext::characterOf(pattern);
        if (character.isEmpty())
            character = QString(signtext::kUnreadable);
        reading.characters << ReadCharacter{character, pattern, wordStart};
        pattern.clear();
    };
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const Mark element = dah[i] ? Mark::Dah : Mark::Dit;
        pattern += dah[i] ? '0' : '1';
        reading.stretches << KeyedPart{element, qint64(marks[i]), 0, false};
        if (i == gaps.size())
            break;
        const double g = gaps[i];
        const Mark gap = g < morse::kReaderLongUnits * reading.ditMs ? Mark::ElementGap
                         : g < wordFrom                              ? Mark::LetterGap
                                                                     : Mark::WordGap;
        reading.stretches << KeyedPart{gap, qint64(g), 0, false};
        if (gap == Mark::ElementGap)
            continue;
        endCharacter();
        wordStart = gap == Mark::WordGap;
        (wordStart ? wordGaps : letterGaps).push_back(g);
    }
    endCharacter();

    QStringList words;
    for (const ReadCharacter& c : reading.characters) {
        if (c.wordStart || words.isEmpty())
            words << QString();
        words.last() += c.character;
    }
    reading.text = words.join(QLatin1Char(' '));

    for (KeyedPart& s : reading.stretches)
        s.idealMs = morse::standardUnits(s.mark) * reading.unitMs;
    markWorst(reading.stretches);

    KeyingFigures& f = reading.figures;
    f.wpm = 1200.0 / reading.unitMs;
    f.dahDitRatio = dits.empty() || dahs.empty() ? 0 : mean(dahs) / mean(dits);
    f.letterSpacingDits = mean(letterGaps) / reading.unitMs;
    f.wordSpacingDits = mean(wordGaps) / reading.unitMs;
    f.ditSpreadPercent = spreadPercent(dits);
    f.dahSpreadPercent = spreadPercent(dahs);
    return reading;
}

} // namespace keying
