/*
 * Draws a bar chart of answer counts per day. setDays stores the days and the span, derives the
 * accessible name, description and tooltip from their totals, and asks for a repaint. paintEvent
 * scales every bar against the busiest day and puts it in a slot. With a span, a day goes to the
 * slot of its date counted back from the last day; without one, the days fill the slots in order.
 * makeLegend and paintEvent both read their two colours from the palette, so legend and bars
 * match.
 */
#include "app/daychart.h"

#include "app/accessibility.h"
#include "language/language.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace {

constexpr int kLabelGap = 2;   // between the bars and the dates beneath
constexpr qreal kBarGap = 0.2; // of a bar's slot left empty

} // namespace

DayChart::DayChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dayChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Starting empty gives the chart a span of 0 and texts reading zero answers before any data
    // arrives.
    setDays({});
}

void DayChart::setDays(const QList<progress::DayCount>& days, QDate last, int span)
{
    m_days = days;
    m_last = last;
    // A span counts only with a valid last day, and is then at least 1; without a last day it is 0
    // and the slots come from the number of days.
    m_span = last.isValid() ? std::max(1, span) : 0;
    int total = 0, right = 0, most = 0;
    for (const progress::DayCount& d : days) {
        total += d.reviews;
        right += d.right;
        most = std::max(most, d.reviews);
    }
    setAccessibleName(
        tr("Answers per day over the last %1 days").arg(m_span > 0 ? m_span : int(days.size())));
    setAccessibleDescription(tr("%1 answers in all, %2 of them right; at most %3 on one day")
                                 .arg(total)
                                 .arg(right)
                                 .arg(most));
    setToolTip(accessibleDescription());
    // A graphic to screen readers: its name says what it shows, its description the figures.
    accessibility::setGraphic(this, accessibleDescription());
    update();
}

QColor DayChart::allColour() const
{
    // Half the text colour: clear on a light window and on a dark one.
    QColor colour = palette().color(QPalette::WindowText);
    colour.setAlphaF(0.45);
    return colour;
}

QColor DayChart::rightColour() const
{
    return palette().color(QPalette::Highlight);
}

QWidget* DayChart::makeLegend(QWidget* parent) const
{
    auto* legend = new QWidget(parent);
    legend->setObjectName(QStringLiteral("dayChartLegend"));
    auto* layout = new QHBoxLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    // The swatch is three quarters of a text line high, drawn at the device pixel ratio to stay
    // sharp: side 12 at ratio 2 makes a 24 by 24 pixmap.
    const int side = fontMetrics().height() * 3 / 4;
    const qreal ratio = devicePixelRatioF();
    // The lambda captures by reference, so it must only run inside this function; both labels
    // belong to the legend.
    auto swatch = [&](const QColor& colour, const QString& text) {
        QPixmap pixmap(QSize(side, side) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.fillRect(QRectF(0, 0, side, side), colour);
        auto* box = new QLabel(legend);
        box->setPixmap(pixmap);
        auto* label = new QLabel(text, legend);
        layout->addWidget(box);
        layout->addWidget(label);
    };
    swatch(allColour(), tr("All answers"));
    swatch(rightColour(), tr("Right answers"));
    layout->addStretch();
    return legend;
}

QSize DayChart::sizeHint() const
{
    return QSize(320, 130);
}

QSize DayChart::minimumSizeHint() const
{
    return QSize(160, 80);
}

void DayChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    // The scale is at least 1, so an empty chart or one with no answers divides by 1 rather than
    // 0.
    const int most = std::max(1, std::accumulate(m_days.cbegin(), m_days.cend(), 0,
                                                 [](int m, const progress::DayCount& d) {
                                                     return std::max(m, d.reviews);
                                                 }));
    const QString top = QString::number(most);
    // The axis column fits the top count plus a 4-pixel gap, which the labels leave free by
    // drawing in axisWidth - 4.
    const int axisWidth = metrics.horizontalAdvance(top) + 4;
    // Half a line stays free above for the top count, and a line and a half plus the gap below:
    // half for the "0" centred on the baseline, one for the dates.
    const QRectF plot(axisWidth, metrics.height() / 2.0, width() - axisWidth - 1,
                      height() - metrics.height() * 1.5 - kLabelGap);

    const QColor text = palette().color(QPalette::WindowText);
    const QColor all = allColour();
    const QColor right = rightColour();
    p.setPen(text);
    p.drawText(QRectF(0, 0, axisWidth - 4, metrics.height()), Qt::AlignRight, top);
    p.drawText(QRectF(0, plot.bottom() - metrics.height() / 2.0, axisWidth - 4, metrics.height()),
               Qt::AlignRight, QStringLiteral("0"));
    p.setPen(QPen(text, 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());

    // The axes and counts are already drawn, so an empty chart still shows its frame.
    const int slotCount = m_span > 0 ? m_span : int(m_days.size());
    if (slotCount == 0)
        return;
    // With last on the 10th and a span of 7, first is the 4th, and a day on the 6th lands in slot
    // 2.
    const QDate first = m_span > 0 ? m_last.addDays(1 - m_span) : m_days.front().day;
    const qreal slot = plot.width() / slotCount;
    p.setPen(Qt::NoPen);
    for (int n = 0; n < m_days.size(); ++n) {
        const progress::DayCount& d = m_days[n];
        // Each day at its own place in the span; one outside it is not drawn.
        const qint64 i = m_span > 0 ? first.daysTo(d.day) : n;
        if (i < 0 || i >= slotCount)
            continue;
        // kBarGap of 0.2 on a 50-pixel slot gives a 40-pixel bar with 5 pixels free on each side.
        const qreal x = plot.left() + slot * i + slot * kBarGap / 2;
        const qreal w = slot * (1 - kBarGap);
        const qreal h = plot.height() * d.reviews / most;
        const qreal hr = plot.height() * d.right / most;
        p.setBrush(all);
        p.drawRect(QRectF(x, plot.bottom() - h, w, h));
        // The right answers are drawn over the same bar from the baseline, so the part of the bar
        // still in the first colour is the wrong answers.
        p.setBrush(right);
        p.drawRect(QRectF(x, plot.bottom() - hr, w, hr));
    }
    p.setPen(text);
    // The first and last dates of the span sit under the left and right ends of the plot.
    const QDate last = m_span > 0 ? m_last : m_days.back().day;
    const QRectF labels(plot.left(), plot.bottom() + kLabelGap, plot.width(), metrics.height());
    p.drawText(labels, Qt::AlignLeft, language::date(first));
    p.drawText(labels, Qt::AlignRight, language::date(last));
}
