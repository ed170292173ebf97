#pragma once
// A picture of one flag or of a hoist (flags one above the other, the first on top), drawn from
// the flags' vector descriptions at whatever size the layout gives it, so it is sharp at any
// screen density. Screen readers see a graphic. Used by the practice and progress windows.

#include "codes/flagtable.h"
#include "pictures/colourvision.h"
#include "pictures/sight.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

class FlagPicture : public QWidget
{
    Q_OBJECT
public:
    explicit FlagPicture(QWidget* parent = nullptr);

    /** Shows these flags, top to bottom; none shows nothing. */
    void setFlags(const QList<FlagIndex>& flags);
    const QList<FlagIndex>& flags() const { return m_flags; }
    /** Draws the flags as `vision` sees them (true colours with None, the default). */
    void setVision(colourvision::Deficiency vision);
    /** Draws the flags as they are seen in `condition`, against a sky, as the seed makes them
     *  (clear drawings with Clear, the default). */
    void setSight(sight::Condition condition, quint32 seed);
    sight::Condition condition() const { return m_condition; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /** The flags drawn into a pixmap of `size` (device-independent) at `ratio` pixels a point. */
    static QPixmap pixmap(const QList<FlagIndex>& flags, QSize size, qreal ratio);
    /** Paints the flags, one above the other, into `box`. */
    static void paintFlags(QPainter& painter, const QList<FlagIndex>& flags, const QRectF& box,
                           colourvision::Deficiency vision = colourvision::Deficiency::None);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe();

    QList<FlagIndex> m_flags;
    colourvision::Deficiency m_vision = colourvision::Deficiency::None;
    sight::Condition m_condition = sight::Condition::Clear;
    quint32 m_seed = 0;
    QImage m_seen; // the flags as they are seen, drawn for the last size painted; null when stale
};
