/*
 * Draws a keyed text as two proportional rows, what the key did above and the ideal below, from
 * the keying::Reading given to setReading. Both rows share one scale fitted to the longer of the
 * two totals, so they can be compared length for length. Each part of the reading advances both
 * rows, but only lit parts are filled, so gaps stay as empty room. Parts flagged worst get a red
 * frame and a triangle under the keyed row, and the accessible description counts them.
 */
#include "sending/keytimeline.h"

#include <QPainter>

namespace {

// Sizes in pixels; a row grows to the font's height when the text is taller than kRowHeight.
constexpr int kRowHeight = 18;
constexpr int kRowGap = 14;
constexpr int kMarkHeight = 10;
constexpr int kLabelWidth = 70;
constexpr int kMargin = 4;
constexpr int kWidth = 480;
constexpr int kLeastWidth = 240;
constexpr QChar kWorstMark(0x25B2); // black up-pointing triangle

} // namespace

KeyTimeline::KeyTimeline(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Your keying above the ideal at your speed"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void KeyTimeline::setReading(const keying::Reading& reading)
{
    m_reading = reading;
    // The count serves only the accessible description; painting checks each part's flag itself.
    int worst = 0;
    for (const keying::KeyedPart& s : reading.stretches)
        worst += s.worst ? 1 : 0;
    setAccessibleDescription(tr(
        "%n element(s) or gap(s) far from the ideal are marked with a triangle.", nullptr, worst));
    // Schedules a repaint so the new reading is drawn.
    update();
}

QSize KeyTimeline::sizeHint() const
{
    return {kWidth, minimumSizeHint().height()};
}

QSize KeyTimeline::minimumSizeHint() const
{
    const int text = fontMetrics().height();
    // Margins, two rows, the gap, the mark area and a line for the triangle: with a 15 px font, 8
    // + 36 + 14 + 10 + 15 = 83 px.
    return {kLeastWidth,
            2 * kMargin + 2 * std::max(kRowHeight, text) + kRowGap + kMarkHeight + text};
}

void KeyTimeline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const int text = fontMetrics().height();
    const int row = std::max(kRowHeight, text);
    const int keyedTop = kMargin;
    // The ideal row starts below the keyed row, the triangle's room and half the gap: with a 15 px
    // font, 4 + 18 + 10 + 15 + 7 = 54.
    const int idealTop = keyedTop + row + kMarkHeight + text + kRowGap / 2;
    painter.setPen(pal.color(QPalette::WindowText));
    painter.drawText(QRect(0, keyedTop, kLabelWidth, row), Qt::AlignVCenter, tr("Keyed"));
    painter.drawText(QRect(0, idealTop, kLabelWidth, row), Qt::AlignVCenter, tr("Ideal"));
    // The labels are drawn first, so an empty reading still leaves both of them.
    if (m_reading.stretches.isEmpty())
        return;

    double keyedMs = 0;
    double idealMs = 0;
    for (const keying::KeyedPart& s : m_reading.stretches) {
        keyedMs += double(s.ms);
        idealMs += s.idealMs;
    }
    // One scale for both rows, taken from the longer total: 1000 ms keyed against 800 ms ideal in
    // a 480 px widget gives 406 / 1000 = 0.406 px per ms, so the keyed row fills the width and the
    // ideal row stops at 80 %.
    const double scale = (width() - kLabelWidth - kMargin) / std::max(keyedMs, idealMs);
    const QColor bar = pal.color(QPalette::Highlight);
    // The palette has no colour for a fault; the triangle under the frame says it too.
    const QColor worst(Qt::red);
    double keyedAt = kLabelWidth;
    double idealAt = kLabelWidth;
    for (const keying::KeyedPart& s : m_reading.stretches) {
        const QRectF keyed(keyedAt, keyedTop, double(s.ms) * scale, row);
        const QRectF ideal(idealAt, idealTop, s.idealMs * scale, row);
        // Gaps are not filled but still advance both positions below, so they show as room between
        // bars.
        if (s.lit()) {
            painter.fillRect(keyed, bar);
            painter.fillRect(ideal, pal.color(QPalette::Mid));
        }
        // The frame goes on the keyed rectangle whether or not it is lit, so a gap that is far
        // from the ideal is marked just as an element is.
        if (s.worst) {
            painter.setPen(QPen(worst, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(keyed.adjusted(-1, -1, 1, 1));
            // TextDontClip keeps the triangle whole even under a part narrower than the glyph.
            painter.drawText(QRectF(keyed.left(), keyed.bottom() + 2, keyed.width(), text),
                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                             QString(kWorstMark));
        }
        keyedAt += double(s.ms) * scale;
        idealAt += s.idealMs * scale;
    }
}
