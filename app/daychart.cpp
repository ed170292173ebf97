#include "app/daychart.h"

#include "app/accessibility.h"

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
    setDays({});
}

void DayChart::setDays(const QList<progress::DayCount>& days)
{
    m_days = days;
    int total = 0, right = 0, most = 0;
    for (const progress::DayCount& d : days) {
        total += d.reviews;
        right += d.right;
        most = std::max(most, d.reviews);
    }
    setAccessibleName(tr("Answers per day over the last %1 days").arg(days.size()));
    setAccessibleDescription(tr("%1 answers in all, %2 of them right; at most %3 on one day")
                                 .arg(total)
                                 .arg(right)
                                 .arg(most));
    setToolTip(accessibleDescription());
    // A graphic to screen readers: its name says what it shows, its description the figures.
    accessibility::setGraphic(this, accessibleDescription());
    update();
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
    const int most = std::max(1, std::accumulate(m_days.cbegin(), m_days.cend(), 0,
                                                 [](int m, const progress::DayCount& d) {
                                                     return std::max(m, d.reviews);
                                                 }));
    const QString top = QString::number(most);
    const int axisWidth = metrics.horizontalAdvance(top) + 4;
    const QRectF plot(axisWidth, metrics.height() / 2.0, width() - axisWidth - 1,
                      height() - metrics.height() * 1.5 - kLabelGap);

    const QColor text = palette().color(QPalette::WindowText);
    const QColor all = palette().color(QPalette::Mid);
    const QColor right = palette().color(QPalette::Highlight);
    p.setPen(text);
    p.drawText(QRectF(0, 0, axisWidth - 4, metrics.height()), Qt::AlignRight, top);
    p.drawText(QRectF(0, plot.bottom() - metrics.height() / 2.0, axisWidth - 4, metrics.height()),
               Qt::AlignRight, QStringLiteral("0"));
    p.setPen(QPen(all, 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());

    if (m_days.isEmpty())
        return;
    const qreal slot = plot.width() / m_days.size();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < m_days.size(); ++i) {
        const progress::DayCount& d = m_days[i];
        const qreal x = plot.left() + slot * i + slot * kBarGap / 2;
        const qreal w = slot * (1 - kBarGap);
        const qreal h = plot.height() * d.reviews / most;
        const qreal hr = plot.height() * d.right / most;
        p.setBrush(all);
        p.drawRect(QRectF(x, plot.bottom() - h, w, h));
        p.setBrush(right);
        p.drawRect(QRectF(x, plot.bottom() - hr, w, hr));
    }
    p.setPen(text);
    const QLocale locale;
    const QString first = locale.toString(m_days.front().day, QLocale::ShortFormat);
    const QString last = locale.toString(m_days.back().day, QLocale::ShortFormat);
    const QRectF labels(plot.left(), plot.bottom() + kLabelGap, plot.width(), metrics.height());
    p.drawText(labels, Qt::AlignLeft, first);
    p.drawText(labels, Qt::AlignRight, last);
}
