#pragma once
// The flash rounds' thresholds by day: for single flags and for two-flag hoists, the mean of each
// day's settled rounds as a line over the days of a span ending today, the day's best as a ring
// beneath it, on a logarithmic scale of milliseconds (each step of the staircase is then the same
// height), with a legend to set beside it. Drawn with QPainter in the desktop's palette; the
// progress window shows it.

#include "study/flashround.h"

#include <QWidget>

class ThresholdChart : public QWidget
{
    Q_OBJECT
public:
    explicit ThresholdChart(QWidget* parent = nullptr);

    /** Shows `days` (oldest first) that fall in the `span` days up to `last`. */
    void setDays(const QList<study::FlashDay>& days, QDate last, int span);
    const QList<study::FlashDay>& days() const { return m_days; }

    /** The colour of each kind's line. */
    QColor colour(study::Glimpse glimpse) const;
    /** A legend of the lines and marks, to set beside the chart. */
    QWidget* makeLegend(QWidget* parent) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<study::FlashDay> m_days; // those in the span
    QDate m_last;
    int m_span = 1;
};
