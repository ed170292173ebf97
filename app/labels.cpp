#include "app/labels.h"

#include "app/accessibility.h"
#include "app/twips.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace labels {

namespace {

constexpr char16_t kWordJoiner = 0x2060;
constexpr char16_t kZeroWidthJoiner = 0x200D;

// The character that keeps a line from breaking after a hyphen in `font`. Qt breaks no line
// before or after either joiner, but a character the font lacks is taken from another font,
// whose taller line would move the text down a pixel: the word joiner where the font has it,
// else the zero-width joiner, which the usual sans-serif faces have.
QChar joinerFor(const QFont& font)
{
    static QHash<QString, QChar> known;
    const QString key = font.key();
    const auto it = known.constFind(key);
    if (it != known.constEnd())
        return *it;
    const QRawFont raw = QRawFont::fromFont(font);
    QChar joiner(kWordJoiner);
    if (!raw.supportsCharacter(kWordJoiner) && raw.supportsCharacter(kZeroWidthJoiner))
        joiner = QChar(kZeroWidthJoiner);
    known.insert(key, joiner);
    return joiner;
}

} // namespace

Label::Label(const QString& text, int pixelSize, QWidget* parent)
    : QLabel(text, parent), m_pixelSize(pixelSize)
{
    accessibility::install();
}

void Label::setFittedText(const QString& text)
{
    QFont f = font();
    if (f.pixelSize() != m_pixelSize) {
        f.setPixelSize(m_pixelSize);
        setFont(f);
    }
    setText(text);
    fit(this);
    accessibility::announceTextChange(this);
}

void Label::paintEvent(QPaintEvent*)
{
    // As QLabel draws plain text, with the joiners of shownText() in it.
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                      (wordWrap() ? Qt::TextWordWrap : 0) |
                      (layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight
                                                            : Qt::TextForceRightToLeft);
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(),
                          shownText(text(), font()), foregroundRole());
}

Label* make(QWidget* parent, const QString& text, int left, int top, int width, int height,
            const Style& style)
{
    const QFont font =
        twips::font(QString::fromLatin1(style.family), style.points, style.bold, style.italic);
    auto* label = new Label(text, font.pixelSize(), parent);
    label->setGeometry(twips::rect(left, top, width, height));
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(style.alignment);
    label->setTextFormat(Qt::PlainText);
    label->setMargin(0);
    label->setContentsMargins(0, 0, 0, 0);
    QPalette pal = label->palette();
    if (style.colour.isValid())
        pal.setColor(QPalette::WindowText, style.colour);
    if (style.background.isValid()) {
        pal.setColor(QPalette::Window, style.background);
        label->setAutoFillBackground(true);
    } else {
        label->setAutoFillBackground(false);
    }
    label->setPalette(pal);
    fit(label);
    return label;
}

void fit(QLabel* label)
{
    QFont font = label->font();
    if (QFontMetrics(font).height() > label->contentsRect().height())
        label->setAlignment((label->alignment() & ~Qt::AlignVertical_Mask) | Qt::AlignVCenter);
    // The tables' own texts fit at three quarters of their size at the least; a translation
    // may be longer, and is set smaller still rather than cut off.
    const int smallest = std::max(1, font.pixelSize() / 2);
    while (!textFits(label) && font.pixelSize() > smallest) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
}

bool textFits(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const QRect box = label->contentsRect();
    const QString shown = shownText(label->text(), label->font());
    if (metrics.height() > box.height()) {
        const QRect ink = metrics.tightBoundingRect(shown);
        const int lineTop =
            label->alignment() & Qt::AlignVCenter ? (box.height() - metrics.height()) / 2 : 0;
        const int baseline = lineTop + metrics.ascent();
        return ink.width() <= box.width() && baseline + ink.top() >= 0 &&
               baseline + ink.bottom() < box.height();
    }
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 100000),
                                              int(label->alignment()) | Qt::TextWordWrap, shown);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

QString shownText(const QString& text, const QFont& font)
{
    if (!text.contains(u'-'))
        return text;
    const QChar joiner = joinerFor(font);
    QString shown;
    shown.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        shown += text[i];
        if (text[i] == u'-' && i + 1 < text.size() && !text[i + 1].isSpace())
            shown += joiner;
    }
    return shown;
}

} // namespace labels
