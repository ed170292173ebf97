#pragma once
// A bar chart of the answers given on each day of a span ending today, the right ones in a
// stronger colour, with its count axis, its first and last dates, and a legend to set beside it;
// drawn with QPainter in the desktop's palette. The progress window and the practice home show it.

#include "progress/records.h"

#include <QWidget>

class DayChart : public QWidget
{
    Q_OBJECT
public:
    explicit DayChart(QWidget* parent = nullptr);

    /** Shows these days, oldest first, each at its place in the `span` days up to `last`
     *  (days without answers are empty slots); without `last`, the days given side by side. */
    void setDays(const QList<progress::DayCount>& days, QDate last = {}, int span = 0);
    const QList<progress::DayCount>& days() const { return m_days; }

    /** A legend of the chart's two colours, to set beside it. */
    QWidget* makeLegend(QWidget* parent) const;
    /** The colours of all the answers and of the right ones. */
    QColor allColour() const;
    QColor rightColour() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<progress::DayCount> m_days;
    QDate m_last;
    int m_span = 0;
};
