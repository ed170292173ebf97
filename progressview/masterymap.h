#pragma once
// The mastery map: a grid of cells, one per flag or signal, each showing its flags on a tint of
// its readiness (the chance of answering it right at the horizon, its weakest direction), with
// the figures of each direction in its tooltip.
// Tab enters the map at the cell last focused and arrows move between cells; a click, Enter or
// Space chooses a cell. Also the tint bands and their legend. The progress window owns three
// maps: the forty flags, the 64 two-flag signals and the race signals, one group of them a row
// under its title.

#include "codes/deck.h"
#include "pictures/colourvision.h"

#include <QAbstractButton>
#include <QColor>
#include <QHash>
#include <QPoint>
#include <QWidget>

#include <array>
#include <optional>

class QGridLayout;

namespace mastery {
struct ItemMastery;
struct Overview;
} // namespace mastery

namespace tint {

/** One band of recall: from this many percent (as shown, rounded) up to the next band's. */
struct Band
{
    int from;
    QRgb colour;
    const char* label;
};

// Lowest first; the label is the legend's text.
inline constexpr auto kBands = std::to_array<Band>({
    {0, 0xd9534f, QT_TRANSLATE_NOOP("tint", "under 50%")},
    {50, 0xef8a3c, QT_TRANSLATE_NOOP("tint", "50–69%")},
    {70, 0xf2c94c, QT_TRANSLATE_NOOP("tint", "70–84%")},
    {85, 0x9ccc65, QT_TRANSLATE_NOOP("tint", "85–94%")},
    {95, 0x43a047, QT_TRANSLATE_NOOP("tint", "95% or more")},
});
static_assert(kBands.size() == 5);

inline constexpr QRgb kNeverPractised = 0xa0a0a0;

/** A recall as the percentage shown. */
int percent(double recall);
/** The band a recall falls in: index into kBands, or -1 for none (never practised). */
int band(std::optional<double> recall);
/** The colour of a recall; grey for none. */
QColor colour(std::optional<double> recall);

} // namespace tint

class MasteryCell : public QAbstractButton
{
    Q_OBJECT
public:
    /** A cell for `item`, showing its flags (a hoist for a signal). */
    explicit MasteryCell(const deck::Item& item, QWidget* parent = nullptr);

    /** Shows the item's readiness at `horizon` (UTC ms) and the figures of its directions. */
    void setMastery(const mastery::ItemMastery& mastery, qint64 horizon);
    /** Tints the cell by fluency (known at a glance) rather than by recall. */
    void setShowFluency(bool on);
    /** Whether every card the courses ask of the item is fluent; none when never practised. */
    std::optional<bool> fluent() const { return m_fluent; }

    const deck::Item& item() const { return m_item; }
    /** Draws the flags as `vision` sees them. */
    void setVision(colourvision::Deficiency vision)
    {
        m_vision = vision;
        update();
    }
    /** The item's readiness; none when never practised or not in the chosen courses. */
    std::optional<double> recall() const { return m_recall; }
    /** The figures of each direction, one line each, headed by the item and its recall. */
    QString details() const { return m_details; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /** The cell got the focus or the mouse. */
    void highlighted(MasteryCell* cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    deck::Item m_item;
    colourvision::Deficiency m_vision = colourvision::Deficiency::None;
    std::optional<double> m_recall;
    std::optional<bool> m_fluent;
    bool m_showFluency = false;
    QString m_details;
};

/** One row of a grouped map: its title and its items. */
struct MapGroup
{
    QString title;
    QList<deck::Item> items;
};

class MasteryMap : public QWidget
{
    Q_OBJECT
public:
    /** Cells for `items`: `lines` to a column when `columns` is true (filled top to bottom, then
     *  left to right), else `lines` to a row. */
    MasteryMap(const QList<deck::Item>& items, int lines, bool columns, QWidget* parent = nullptr);
    /** Cells for `groups`, one group a row under its title. */
    explicit MasteryMap(const QList<MapGroup>& groups, QWidget* parent = nullptr);

    /** Shows the overview's figures in every cell. */
    void setOverview(const mastery::Overview& overview);
    /** Tints every cell by fluency rather than by recall. */
    void setShowFluency(bool on);
    /** Draws every cell's flags as `vision` sees them. */
    void setVision(colourvision::Deficiency vision)
    {
        for (MasteryCell* cell : m_cells)
            cell->setVision(vision);
    }
    /** The cell of the item with this id, or null. */
    MasteryCell* cell(const QString& id) const;
    const QList<MasteryCell*>& cells() const { return m_cells; }

signals:
    /** A cell was clicked or chosen by key. */
    void chosen(const deck::Item& item);
    /** A cell got the focus or the mouse. */
    void highlighted(MasteryCell* cell);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QGridLayout* makeGrid();
    /** Adds a cell for `item` at `place` (column, row) for the arrows, at `at` in the grid. */
    void addCell(QGridLayout* grid, const deck::Item& item, QPoint place, QPoint at);
    /** Makes the first cell the one Tab stops at, and shares the room among the cells. */
    void finish(QGridLayout* grid);
    void makeCurrent(MasteryCell* cell);

    QList<MasteryCell*> m_cells;
    QHash<MasteryCell*, QPoint> m_places; // column, row
    MasteryCell* m_current = nullptr;     // the one cell Tab stops at
};

/** The legend of the tints: a swatch and a label per band, and grey for never practised. */
class MasteryLegend : public QWidget
{
    Q_OBJECT
public:
    explicit MasteryLegend(QWidget* parent = nullptr);
};
