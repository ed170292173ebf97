#include "app/labels.h"

#include "app/twips.h"

#include <QFontMetrics>

namespace labels {

QLabel* make(QWidget* parent, const QString& text, int left, int top, int width, int height,
             const Style& style)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(twips::rect(left, top, width, height));
    label->setFont(
        twips::font(QString::fromLatin1(style.family), style.points, style.bold, style.italic));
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
    shrinkToFit(label);
    return label;
}

void shrinkToFit(QLabel* label)
{
    QFont font = label->font();
    // A one-line heading taller than its label is centred instead (see Style::alignment).
    if (QFontMetrics(font).height() > label->contentsRect().height())
        return;
    const int smallest = font.pixelSize() * 3 / 4;
    while (!textFits(label) && font.pixelSize() > smallest) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
}

bool textFits(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const QRect box = label->contentsRect();
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, box.width(), 100000),
                             int(label->alignment()) | Qt::TextWordWrap, label->text());
    return needed.width() <= box.width() && needed.height() <= box.height();
}

} // namespace labels
