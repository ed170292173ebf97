#pragma once
// The one signal lamp of the program: a round light drawn by code, so that it is sharp at any
// size and screen density, lit in warm white and dark otherwise in the desktop's colours. The
// question view shows it for questions asked in Morse, at its regular size; the lamp drill shows
// it large. Seen "across the water" it is a small light far off: never quite dark between
// flashes, and flickering faintly while lit.

#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

class SignalLamp : public QWidget
{
    Q_OBJECT
public:
    enum class Size { Regular, Large };

    explicit SignalLamp(Size size = Size::Regular, QWidget* parent = nullptr);

    /** Lights or darkens the lamp; a visible lamp is repainted at once. */
    void setLit(bool lit);
    bool isLit() const { return m_lit; }
    /** Shows the lamp as seen from afar across the water, or close by. */
    void setAcrossWater(bool across);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void flicker();

    int m_minimumSide = 0;
    bool m_lit = false;
    bool m_acrossWater = false;
    qreal m_brightness = 1; // of the lit lamp, varied by the flicker
    QTimer m_flicker;
    QRandomGenerator m_random{0x1a3e};
};
