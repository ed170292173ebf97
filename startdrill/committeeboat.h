#pragma once
// The race committee's boat, drawn: a hull on the water with a mast and a yard, and the signals
// flying from the yard's halyards, each hoist's flags one above the other, the first signal
// raised nearest the mast. The start drill page sets what flies; the widget only paints it.

#include <QStringList>
#include <QWidget>

class CommitteeBoat : public QWidget
{
    Q_OBJECT
public:
    explicit CommitteeBoat(QWidget* parent = nullptr);

    /** Flies these race signals (their ids), in the order they were raised. */
    void setFlying(const QStringList& ids);
    const QStringList& flying() const { return m_flying; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_flying;
};
