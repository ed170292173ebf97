#pragma once
// The drill's signal lamp: a large round light, drawn by code so that it is sharp at any size
// and screen density, lit in warm white and dark otherwise in the desktop's colours. The drill
// window shows it and lights it from its lamp sender. Seen "across the water" it is a small light
// far off: never quite dark between flashes, and flickering faintly while lit.

#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

class SignalLamp : public QWidget
{
    Q_OBJECT
public:
    explicit SignalLamp(QWidget* parent = nullptr);

    /** Lights or darkens the lamp and repaints it at once. */
    void setLit(bool lit);
    bool isLit() const { return m_lit; }
    /** Shows the lamp as seen from afar across the water, or close by. */
    void setAcrossWater(bool across);
    bool isAcrossWater() const { return m_acrossWater; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void flicker();

    bool m_lit = false;
    bool m_acrossWater = false;
    qreal m_brightness = 1; // of the lit lamp, varied by the flicker
    QTimer m_flicker;
    QRandomGenerator m_random{0x1a3e};
};
