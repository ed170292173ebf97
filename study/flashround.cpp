#include "study/flashround.h"

#include "progress/store.h"
#include "study/recorder.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace study {

namespace {

constexpr int kHoistFlags = 2;
// How the figures name the display time and each kind's threshold; a threshold not found is
// kept as kNotSettled.
const QString kShownField = QStringLiteral("shown");
const QString kSeenField = QStringLiteral("seen");
const std::array<QString, 2> kThresholdFields{QStringLiteral("flags"), QStringLiteral("hoists")};
const QString kNotSettled = QStringLiteral("none");

bool isTwoFlagSignal(const deck::Item& item)
{
    return item.isSignal() && deck::flags(item).size() == kHoistFlags;
}

bool takenByAny(const QList<const courses::CourseRow*>& chosen, const deck::Item& item)
{
    return std::any_of(chosen.begin(), chosen.end(), [&](const courses::CourseRow* course) {
        return courses::takes(*course, item);
    });
}

/** The items of one kind that the courses take, or every item of that kind when they take none. */
QList<deck::Item> itemsOf(const QList<const courses::CourseRow*>& chosen,
                          bool (*kind)(const deck::Item&))
{
    QList<deck::Item> all, taken;
    for (const deck::Item& item : deck::items()) {
        if (!kind(item))
            continue;
        all << item;
        if (takenByAny(chosen, item))
            taken << item;
    }
    return taken.isEmpty() ? all : taken;
}

QString msText(double ms)
{
    return QString::number(ms, 'f', 1);
}

} // namespace

QList<deck::Item> flashItems(const QList<const courses::CourseRow*>& chosen, FlashShows shows)
{
    QList<deck::Item> items;
    if (shows != FlashShows::Hoists)
        items << itemsOf(chosen, [](const deck::Item& item) { return item.isFlag(); });
    if (shows != FlashShows::Flags)
        items << itemsOf(chosen, isTwoFlagSignal);
    return items;
}

Task flashTask(const deck::Item& item)
{
    Task task;
    task.kind = Kind::Flash;
    task.item = item.id;
    return task;
}

QList<Task> flashTasks(const QList<deck::Item>& items, QRandomGenerator& random, int count)
{
    QList<Task> tasks;
    if (items.isEmpty())
        return tasks;
    // Each item once in a shuffled deal, dealt again as often as needed; a deal that would
    // start with the item just asked swaps its first two.
    QList<deck::Item> deal;
    while (tasks.size() < count) {
        if (deal.isEmpty()) {
            deal = items;
            std::shuffle(deal.begin(), deal.end(), random);
            if (!tasks.isEmpty() && deal.size() > 1 && deal.front().id == tasks.last().item)
                std::swap(deal[0], deal[1]);
        }
        tasks << flashTask(deal.takeFirst());
    }
    return tasks;
}

Glimpse glimpseOf(const Task& task)
{
    const std::optional<deck::Item> item = deck::item(task.item);
    return item && item->isSignal() ? Glimpse::Hoist : Glimpse::Flag;
}

QString flashFiguresText(const FlashFigures& figures)
{
    QStringList parts{kShownField + QLatin1Char('=') + msText(figures.shownMs)};
    if (!figures.seen.isEmpty())
        parts << kSeenField + QLatin1Char('=') + figures.seen;
    if (figures.roundEnd)
        for (std::size_t k = 0; k < kThresholdFields.size(); ++k)
            if (figures.asked[k])
                parts << kThresholdFields[k] + QLatin1Char('=') +
                             (figures.threshold[k] ? msText(*figures.threshold[k]) : kNotSettled);
    return parts.join(QLatin1Char(' '));
}

std::optional<FlashFigures> flashFiguresFromText(const QString& text)
{
    FlashFigures figures;
    bool shown = false;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = part.section(QLatin1Char('='), 0, 0);
        const QString value = part.section(QLatin1Char('='), 1);
        bool ok = false;
        const double ms = value.toDouble(&ok);
        if (name == kShownField && ok && ms > 0) {
            figures.shownMs = ms;
            shown = true;
        }
        if (name == kSeenField)
            figures.seen = value;
        for (std::size_t k = 0; k < kThresholdFields.size(); ++k)
            if (name == kThresholdFields[k] && ((ok && ms > 0) || value == kNotSettled)) {
                figures.roundEnd = true;
                figures.asked[k] = true;
                if (ok)
                    figures.threshold[k] = ms;
            }
    }
    if (!shown)
        return std::nullopt;
    return figures;
}

QList<FlashDay> flashDays(progress::Store& store)
{
    QList<FlashDay> days;
    // Per day and kind: the thresholds' count, least and sum of logarithms.
    struct Sum
    {
        int count = 0;
        double least = 0;
        double logs = 0;
    };
    std::array<Sum, 2> sums{};
    const auto close = [&] {
        for (std::size_t k = 0; k < sums.size(); ++k)
            if (sums[k].count > 0) {
                days.last().best[k] = sums[k].least;
                days.last().mean[k] = std::pow(10.0, sums[k].logs / sums[k].count);
            }
        sums = {};
    };
    for (const auto& [at, text] : store.figuresOf(kindWord(Kind::Flash))) {
        const std::optional<FlashFigures> figures = flashFiguresFromText(text);
        if (!figures || !figures->roundEnd)
            continue;
        const QDate day = QDateTime::fromMSecsSinceEpoch(at).toLocalTime().date();
        if (days.isEmpty() || days.last().day != day) {
            if (!days.isEmpty())
                close();
            days.append({day, {}, {}});
        }
        for (std::size_t k = 0; k < sums.size(); ++k)
            if (const std::optional<double> ms = figures->threshold[k]) {
                Sum& sum = sums[k];
                sum.least = sum.count == 0 ? *ms : std::min(sum.least, *ms);
                sum.logs += std::log10(*ms);
                ++sum.count;
            }
    }
    if (!days.isEmpty())
        close();
    // A day whose rounds all ended unsettled has nothing to show.
    days.removeIf([](const FlashDay& d) { return !d.mean[0] && !d.mean[1]; });
    return days;
}

FlashDrill::FlashDrill(QList<Task> tasks, Options options)
    : m_round(Mode::Drill, tasks,
              Round::Options{.startMs = options.startMs, .limitMs = options.limitMs}),
      m_staircases{Staircase(options.frameMs), Staircase(options.frameMs)}
{
    for (const Task& task : tasks)
        m_asked[std::size_t(glimpseOf(task))] = true;
}

double FlashDrill::displayMs() const
{
    const Task* task = current();
    return task ? staircase(glimpseOf(*task)).displayMs() : 0;
}

const Answer* FlashDrill::answer(Recorder& recorder, const QString& given, qint64 elapsedMs,
                                 qint64 nowMs, const QString& seen)
{
    const Task* task = current();
    if (!task)
        return nullptr;
    const Glimpse glimpse = glimpseOf(*task);
    Staircase& stairs = m_staircases[std::size_t(glimpse)];
    FlashFigures figures;
    figures.shownMs = stairs.displayMs();
    figures.seen = seen;
    Mark marked = mark(*task, given, elapsedMs);
    stairs.answer(marked.right);
    // The round ends at this answer when it is the last question or the time has passed: the
    // answer then carries the round's thresholds.
    figures.roundEnd = m_round.count() - m_round.answers().size() == 1 || m_round.timeUp(nowMs);
    if (figures.roundEnd)
        for (std::size_t k = 0; k < m_staircases.size(); ++k) {
            figures.asked[k] = m_asked[k];
            figures.threshold[k] = m_staircases[k].thresholdMs();
        }
    marked.figures = flashFiguresText(figures);
    const Answer* kept = recorder.record(m_round, marked, nowMs);
    m_shown << figures.shownMs;
    if (figures.roundEnd)
        m_round.finish(nowMs);
    return kept;
}

} // namespace study
