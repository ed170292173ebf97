#include "progressview/thresholdchart.h"

#include "app/accessibility.h"
#include "language/language.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int kLabelGap = 2;       // between the plot and the dates beneath
constexpr qreal kDot = 3.5;        // a day's mean, radius
constexpr qreal kRing = 3;         // a day's best, radius
constexpr qreal kLineWidth = 2;    // the line of the means
constexpr double kLeastTop = 1000; // the scale always reaches the staircase's first second
constexpr double kLeastRange = 2;  // and spans at least this factor

const std::array<study::Glimpse, 2> kGlimpses{study::Glimpse::Flag, study::Glimpse::Hoist};

QString milliseconds(double ms)
{
    return QString::number(qRound(ms));
}

} // namespace

ThresholdChart::ThresholdChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("thresholdChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setDays({}, QDate::currentDate(), 1);
}

void ThresholdChart::setDays(const QList<study::FlashDay>& days, QDate last, int span)
{
    m_last = last;
    m_span = std::max(1, span);
    const QDate first = last.addDays(1 - m_span);
    m_days.clear();
    for (const study::FlashDay& d : days)
        if (d.day >= first && d.day <= last)
            m_days << d;
    setAccessibleName(tr("Flash round thresholds per day over the last %1 days").arg(m_span));
    // The figures of the last day with each kind, for screen readers and the tooltip.
    QStringList lines;
    for (study::Glimpse glimpse : kGlimpses) {
        const std::size_t k = std::size_t(glimpse);
        for (auto it = m_days.crbegin(); it != m_days.crend(); ++it)
            if (it->mean[k]) {
                const QString when = language::date(it->day);
                const QString mean = milliseconds(*it->mean[k]);
                const QString best = milliseconds(*it->best[k]);
                lines << (glimpse == study::Glimpse::Flag
                              ? tr("Single flags on %1: %2 ms on average, %3 ms at best.")
                              : tr("Two-flag hoists on %1: %2 ms on average, %3 ms at best."))
                             .arg(when, mean, best);
                break;
            }
    }
    if (lines.isEmpty())
        lines << tr("No flash round has settled in these days.");
    setAccessibleDescription(lines.join(QLatin1Char(' ')));
    setToolTip(lines.join(QLatin1Char('\n')));
    accessibility::setGraphic(this, accessibleDescription());
    update();
}

QColor ThresholdChart::colour(study::Glimpse glimpse) const
{
    if (glimpse == study::Glimpse::Flag)
        return palette().color(QPalette::Highlight);
    // Two thirds of the text colour: clear on a light window and on a dark one.
    QColor colour = palette().color(QPalette::WindowText);
    colour.setAlphaF(0.65);
    return colour;
}

QWidget* ThresholdChart::makeLegend(QWidget* parent) const
{
    // Words that wrap, so that the legend never widens the window; the lines tell the kinds
    // apart by their dashes as well as their colours.
    auto* legend = new QLabel(tr("How briefly a picture can show for you to know four in five. "
                                 "Solid: single flags; dashed: hoists. Dot: the day's mean; "
                                 "ring: its best. Lower is quicker."),
                              parent);
    legend->setObjectName(QStringLiteral("thresholdLegend"));
    legend->setWordWrap(true);
    return legend;
}

QSize ThresholdChart::sizeHint() const
{
    return QSize(320, 160);
}

QSize ThresholdChart::minimumSizeHint() const
{
    return QSize(160, 90);
}

void ThresholdChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();

    // The scale: from the shortest value shown to the longest, on a logarithmic axis.
    double low = kLeastTop, high = kLeastTop;
    for (const study::FlashDay& d : m_days)
        for (std::size_t k = 0; k < 2; ++k) {
            if (d.best[k])
                low = std::min(low, *d.best[k]);
            if (d.mean[k])
                high = std::max(high, *d.mean[k]);
        }
    low = std::min(low, high / kLeastRange);
    const QString top = tr("%1 ms").arg(milliseconds(high));
    const QString bottom = tr("%1 ms").arg(milliseconds(low));
    const int axisWidth =
        std::max(metrics.horizontalAdvance(top), metrics.horizontalAdvance(bottom)) + 4;
    const QRectF plot(axisWidth, metrics.height() / 2.0, width() - axisWidth - 1 - kDot,
                      height() - metrics.height() * 1.5 - kLabelGap);
    const double span = std::log10(high) - std::log10(low);
    const auto yOf = [&](double ms) {
        return plot.bottom() - plot.height() * (std::log10(ms) - std::log10(low)) / span;
    };
    const qreal slot = plot.width() / m_span;
    const QDate first = m_last.addDays(1 - m_span);
    const auto xOf = [&](QDate day) { return plot.left() + slot * (first.daysTo(day) + 0.5); };

    const QColor text = palette().color(QPalette::WindowText);
    p.setPen(text);
    p.drawText(QRectF(0, 0, axisWidth - 4, metrics.height()), Qt::AlignRight, top);
    p.drawText(QRectF(0, plot.bottom() - metrics.height() / 2.0, axisWidth - 4, metrics.height()),
               Qt::AlignRight, bottom);
    p.setPen(QPen(text, 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());

    for (study::Glimpse glimpse : kGlimpses) {
        const std::size_t k = std::size_t(glimpse);
        const QColor c = colour(glimpse);
        QPainterPath line;
        for (const study::FlashDay& d : m_days)
            if (d.mean[k]) {
                const QPointF at(xOf(d.day), yOf(*d.mean[k]));
                if (line.elementCount() == 0)
                    line.moveTo(at);
                else
                    line.lineTo(at);
            }
        p.setBrush(Qt::NoBrush);
        p.setPen(
            QPen(c, kLineWidth, glimpse == study::Glimpse::Flag ? Qt::SolidLine : Qt::DashLine));
        p.drawPath(line);
        for (const study::FlashDay& d : m_days) {
            if (!d.mean[k])
                continue;
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawEllipse(QPointF(xOf(d.day), yOf(*d.mean[k])), kDot, kDot);
            p.setPen(QPen(c, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(xOf(d.day), yOf(*d.best[k])), kRing, kRing);
        }
    }
    p.setPen(text);
    const QRectF labels(plot.left(), plot.bottom() + kLabelGap, plot.width(), metrics.height());
    p.drawText(labels, Qt::AlignLeft, language::date(first));
    p.drawText(labels, Qt::AlignRight, language::date(m_last));
}
