#pragma once
// A small bar chart of the answers given on each of the last days, the right ones in a stronger
// colour, drawn with QPainter in the desktop's palette. The progress window and the practice
// home show it.

#include "progress/records.h"

#include <QWidget>

class DayChart : public QWidget
{
    Q_OBJECT
public:
    explicit DayChart(QWidget* parent = nullptr);

    /** Shows these days, oldest first. */
    void setDays(const QList<progress::DayCount>& days);
    const QList<progress::DayCount>& days() const { return m_days; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<progress::DayCount> m_days;
};
