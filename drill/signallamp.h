#pragma once
// The drill's signal lamp: a large round light, drawn by code so that it is sharp at any size
// and screen density, lit in warm white and dark otherwise in the desktop's colours. The drill
// window shows it and lights it from its lamp sender.

#include <QWidget>

class SignalLamp : public QWidget
{
    Q_OBJECT
public:
    explicit SignalLamp(QWidget* parent = nullptr);

    /** Lights or darkens the lamp and repaints it at once. */
    void setLit(bool lit);
    bool isLit() const { return m_lit; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_lit = false;
};
