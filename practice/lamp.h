#pragma once
// A round signal lamp that lights while a Morse element sounds, in the desktop's palette. The
// exam window shows it for questions asked in Morse.

#include <QWidget>

class Lamp : public QWidget
{
    Q_OBJECT
public:
    explicit Lamp(QWidget* parent = nullptr);

    /** Lights or darkens the lamp. */
    void setLit(bool lit);
    bool isLit() const { return m_lit; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_lit = false;
};
