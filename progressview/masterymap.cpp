#include "progressview/masterymap.h"

#include "language/language.h"
#include "practice/flagpicture.h"
#include "progressview/mastery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tint {

int percent(double recall)
{
    return qRound(std::clamp(recall, 0.0, 1.0) * 100);
}

int band(std::optional<double> recall)
{
    if (!recall)
        return -1;
    // By the percentage shown, so that a cell's tint and its "70%" agree.
    const int shown = percent(*recall);
    int found = 0;
    for (int i = 0; i < int(kBands.size()); ++i)
        if (shown >= kBands[std::size_t(i)].from)
            found = i;
    return found;
}

QColor colour(std::optional<double> recall)
{
    const int b = band(recall);
    return QColor(b < 0 ? kNeverPractised : kBands[std::size_t(b)].colour);
}

} // namespace tint

namespace {

// Cell sizes in device-independent pixels at the window's first size: a flag cell, and a signal
// cell per flag of its hoist, above its code. Cells grow with the window and shrink to a share of
// these.
constexpr QSize kFlagCell(52, 40);
constexpr int kSignalCellWidth = 40;
constexpr int kRaceCellWidth = 56; // a race signal's name is longer than a signal's code
constexpr int kSignalFlagHeight = 19;
// The least cells let the window open whole on a screen 640 pixels wide (1280 at a scale factor
// of 2), the flags still seen in them.
constexpr qreal kLeastShare = 0.6;
// The least signal cell: its hoist still seen; its code shows once there is room.
constexpr QSize kLeastSignalCell(21, 36);
constexpr int kLeastCodedFlagHeight = 10;
constexpr qreal kInset = 5;  // tint visible around the flags
constexpr qreal kRadius = 4; // corners of the tint
constexpr qreal kFocusPen = 3;

QString label(const deck::Item& item)
{
    if (item.isFlag())
        return flagDescription(item.flag);
    if (item.isRace())
        return QCoreApplication::translate("MasteryCell", "Race signal %1").arg(deck::name(item));
    return QCoreApplication::translate("MasteryCell", "Signal %1").arg(deck::name(item));
}

// The most flags in one signal's hoist: every signal cell is that high, so the grid is even.
int tallestHoist()
{
    static const int tallest = [] {
        qsizetype most = 1;
        for (const deck::Item& item : deck::items())
            if (!item.isFlag())
                most = std::max(most, deck::flags(item).size());
        return int(most);
    }();
    return tallest;
}

QString when(qint64 ms)
{
    return language::date(QDateTime::fromMSecsSinceEpoch(ms));
}

} // namespace

MasteryCell::MasteryCell(const deck::Item& item, QWidget* parent)
    : QAbstractButton(parent), m_item(item)
{
    setObjectName(QStringLiteral("mastery_") + item.id);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMastery(mastery::ItemMastery{item, std::nullopt, true, {}}, 0);
}

void MasteryCell::setMastery(const mastery::ItemMastery& mastery, qint64 horizon)
{
    m_recall = mastery.recall;
    m_fluent = mastery.inCourses ? mastery.fluent : std::nullopt;
    const QString head = !mastery.inCourses ? tr("%1: not in your courses").arg(label(m_item))
                         : m_recall         ? tr("%1: %2% ready by %3")
                                          .arg(label(m_item))
                                          .arg(tint::percent(*m_recall))
                                          .arg(when(horizon))
                                    : tr("%1: not practised yet").arg(label(m_item));
    QStringList lines{head};
    if (!m_item.isFlag())
        lines << deck::meaning(m_item);
    for (const mastery::DirectionFigures& d : mastery.directions) {
        // One line a direction, in whole sentences: its answers, the last one, the stability
        // and when it is due.
        const QString title = deck::directionTitle(d.direction);
        QStringList sentences;
        if (d.reviews == 0 && !d.answered) {
            sentences << (d.recall ? tr("%1: not practised yet.").arg(title)
                                   : tr("%1: not in your courses.").arg(title));
            lines << sentences.join(QLatin1Char(' '));
            continue;
        }
        sentences << (d.reviews == 1
                          ? tr("%1: 1 answer, %2 right.").arg(title).arg(d.right)
                          : tr("%1: %2 answers, %3 right.").arg(title).arg(d.reviews).arg(d.right));
        if (d.lastReview)
            sentences << (d.lastRight ? tr("The last was right, %1.").arg(when(*d.lastReview))
                                      : tr("The last was wrong, %1.").arg(when(*d.lastReview)));
        if (d.answered) {
            sentences << tr("Stability %1 days.").arg(QLocale().toString(d.stabilityDays, 'f', 1));
            sentences << tr("Next due %1.").arg(when(d.due));
        }
        if (!d.lastTimesMs.isEmpty()) {
            QStringList times;
            for (const qint64 ms : d.lastTimesMs)
                times << tr("%1 s").arg(QLocale().toString(ms / 1000.0, 'f', 1));
            sentences << (d.fluent ? tr("Fluent: the last answers took %1.")
                                   : tr("The last answers took %1."))
                             .arg(times.join(tr(", ")));
        }
        lines << sentences.join(QLatin1Char(' '));
    }
    m_details = lines.join(QLatin1Char('\n'));
    setAccessibleName(head);
    setAccessibleDescription(lines.mid(1).join(QLatin1Char(' ')));
    setToolTip(m_details);
    update();
}

QSize MasteryCell::sizeHint() const
{
    if (m_item.isFlag())
        return kFlagCell;
    return QSize(m_item.isRace() ? kRaceCellWidth : kSignalCellWidth,
                 int(kSignalFlagHeight * tallestHoist() + 2 * kInset) + fontMetrics().height());
}

QSize MasteryCell::minimumSizeHint() const
{
    if (!m_item.isFlag())
        return kLeastSignalCell;
    return QSize(int(kFlagCell.width() * kLeastShare), int(kFlagCell.height() * kLeastShare));
}

void MasteryCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    // By fluency: green for fluent, orange for practised but not yet fluent.
    QColor fill = !m_showFluency ? tint::colour(m_recall)
                  : m_fluent     ? tint::colour(*m_fluent ? 1.0 : 0.5)
                                 : tint::colour(std::nullopt);
    if (underMouse())
        fill = fill.lighter(115);
    if (isDown())
        fill = fill.darker(115);
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.setBrush(fill);
    p.drawRoundedRect(box, kRadius, kRadius);
    QRectF flags = box.adjusted(kInset, kInset, -kInset, -kInset);
    const qreal code = fontMetrics().height();
    const QString name = deck::name(m_item);
    // A race signal's name, longer than a code, shows only where it fits whole.
    const bool nameFits = !m_item.isRace() || fontMetrics().horizontalAdvance(name) <= box.width();
    if (!m_item.isFlag() && nameFits &&
        flags.height() - code >= kLeastCodedFlagHeight * deck::flags(m_item).size()) {
        // The signal's code under its hoist, dark on the light tint.
        flags.setBottom(flags.bottom() - code);
        p.setPen(Qt::black);
        p.drawText(QRectF(box.left(), flags.bottom(), box.width(), code + kInset / 2),
                   Qt::AlignCenter, name);
    }
    FlagPicture::paintFlags(p, deck::flags(m_item), flags, m_vision);
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), kFocusPen));
        p.setBrush(Qt::NoBrush);
        const qreal half = kFocusPen / 2;
        p.drawRoundedRect(box.adjusted(half, half, -half, -half), kRadius, kRadius);
    }
}

void MasteryCell::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The map moves the focus.
        event->ignore();
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

void MasteryCell::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    emit highlighted(this);
}

void MasteryCell::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    emit highlighted(this);
}

MasteryMap::MasteryMap(const QList<deck::Item>& items, int lines, bool columns, QWidget* parent)
    : QWidget(parent)
{
    QGridLayout* grid = makeGrid();
    for (int i = 0; i < items.size(); ++i) {
        const QPoint place = columns ? QPoint(i / lines, i % lines) : QPoint(i % lines, i / lines);
        addCell(grid, items[i], place, place);
    }
    finish(grid);
}

MasteryMap::MasteryMap(const QList<MapGroup>& groups, QWidget* parent) : QWidget(parent)
{
    QGridLayout* grid = makeGrid();
    qsizetype widest = 1;
    for (const MapGroup& group : groups)
        widest = std::max(widest, group.items.size());
    for (int row = 0; row < groups.size(); ++row) {
        const MapGroup& group = groups[row];
        // The title on a line of its own above its cells; the arrows count cells only.
        auto* title = new QLabel(group.title, this);
        title->setObjectName(QStringLiteral("groupTitle"));
        grid->addWidget(title, 2 * row, 0, 1, int(widest));
        for (int i = 0; i < group.items.size(); ++i)
            addCell(grid, group.items[i], QPoint(i, row), QPoint(i, 2 * row + 1));
    }
    finish(grid);
    for (int row = 0; row < groups.size(); ++row)
        grid->setRowStretch(2 * row, 0);
}

QGridLayout* MasteryMap::makeGrid()
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(3);
    grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}

void MasteryMap::addCell(QGridLayout* grid, const deck::Item& item, QPoint place, QPoint at)
{
    auto* cell = new MasteryCell(item, this);
    grid->addWidget(cell, at.y(), at.x());
    m_places.insert(cell, place);
    m_cells.append(cell);
    connect(cell, &MasteryCell::clicked, this, [this, cell] {
        makeCurrent(cell);
        emit chosen(cell->item());
    });
    connect(cell, &MasteryCell::highlighted, this, [this](MasteryCell* c) {
        if (c->hasFocus())
            makeCurrent(c);
        emit highlighted(c);
    });
}

void MasteryMap::finish(QGridLayout* grid)
{
    if (!m_cells.isEmpty())
        makeCurrent(m_cells.front());
    // The cells share the room the window gives the map.
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnStretch(c, 1);
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowStretch(r, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MasteryMap::makeCurrent(MasteryCell* cell)
{
    if (m_current == cell)
        return;
    if (m_current)
        m_current->setFocusPolicy(Qt::ClickFocus);
    m_current = cell;
    cell->setFocusPolicy(Qt::StrongFocus);
}

void MasteryCell::setShowFluency(bool on)
{
    m_showFluency = on;
    update();
}

void MasteryMap::setShowFluency(bool on)
{
    for (MasteryCell* cell : m_cells)
        cell->setShowFluency(on);
}

void MasteryMap::setOverview(const mastery::Overview& overview)
{
    for (MasteryCell* cell : m_cells)
        if (const mastery::ItemMastery* entry = mastery::find(overview, cell->item().id))
            cell->setMastery(*entry, overview.horizon);
}

MasteryCell* MasteryMap::cell(const QString& id) const
{
    for (MasteryCell* cell : m_cells)
        if (cell->item().id == id)
            return cell;
    return nullptr;
}

void MasteryMap::keyPressEvent(QKeyEvent* event)
{
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left:
        step = {-1, 0};
        break;
    case Qt::Key_Right:
        step = {1, 0};
        break;
    case Qt::Key_Up:
        step = {0, -1};
        break;
    case Qt::Key_Down:
        step = {0, 1};
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    auto* from = qobject_cast<MasteryCell*>(focusWidget());
    if (!from || !m_places.contains(from)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QPoint target = m_places.value(from) + step;
    for (auto it = m_places.cbegin(); it != m_places.cend(); ++it) {
        if (it.value() == target) {
            makeCurrent(it.key());
            it.key()->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    event->accept();
}

MasteryLegend::MasteryLegend(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("legend"));
    // Two rows of three, so that the legend fits under the map at the smallest window size.
    constexpr int kPerRow = 3;
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("Ready:"), this);
    outer->addWidget(title, 0, Qt::AlignTop);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    outer->addStretch();
    int placed = 0;
    auto add = [&](QColor colour, const QString& text) {
        auto* swatch = new QLabel(this);
        const qreal ratio = devicePixelRatioF();
        QPixmap pixmap(QSize(14, 14) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(colour);
        swatch->setPixmap(pixmap);
        auto* label = new QLabel(text, this);
        auto* entry = new QHBoxLayout;
        entry->addWidget(swatch);
        entry->addWidget(label);
        entry->addStretch();
        grid->addLayout(entry, placed / kPerRow, placed % kPerRow);
        ++placed;
    };
    QStringList spoken;
    for (const tint::Band& band : tint::kBands) {
        const QString text = QCoreApplication::translate("tint", band.label);
        add(QColor(band.colour), text);
        spoken << text;
    }
    const QString grey = tr("not practised");
    add(QColor(tint::kNeverPractised), grey);
    spoken << grey;
    setAccessibleName(tr("Legend: how ready you are, from red for %1 to green for %2; grey "
                         "for %3 or not in your courses")
                          .arg(spoken.front(), spoken[spoken.size() - 2], grey));
}
