/*
 * Holds the shared machinery of the information windows. The constructor places a white top-level
 * window from a Frame; addLabels() and addPicture() build children at positions given in twips.
 * setLines() records lines that paintEvent() draws on every repaint, and addCloseButton() connects
 * a flag P picture to close(). Subclasses call these from their own constructors, in the order the
 * children should be created.
 */
#include "info/infowindow.h"

#include "app/imagecontrol.h"
#include "app/labels.h"
#include "app/twips.h"
#include "codes/flagtable.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>

namespace info {

namespace {

constexpr FlagIndex kFlagP = flagForKey("p");
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kRed(0xFF, 0x00, 0x00);

// Ink::Default has no colour of its own and returns the caller's fallback: a null QColor for label
// text, and the palette's text colour for lines.
QColor colourOf(Ink ink, const QColor& fallback)
{
    switch (ink) {
    case Ink::Grey:
        return kGrey;
    case Ink::Red:
        return kRed;
    case Ink::Default:
        break;
    }
    return fallback;
}

} // namespace

// No parent is passed, so each information window is its own top-level window.
InfoWindow::InfoWindow(const Frame& frame) : QWidget(nullptr)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QCoreApplication::translate("info", frame.caption));
    setWindowIcon(QIcon(QString::fromLatin1(frame.icon)));
    setGeometry(twips::rect(frame.left, frame.top, frame.width, frame.height));
    // The background is white and filled automatically, so transparent labels and the painted
    // lines appear over white.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
}

void InfoWindow::addLabels(std::span<const LabelRow> rows, LabelBack back)
{
    // Opaque labels keep the system's window colour, not the window's own white.
    const QColor system = QApplication::palette().color(QPalette::Window);
    for (const LabelRow& row : rows) {
        labels::Style style;
        style.family = row.family;
        style.points = row.points;
        style.bold = row.bold;
        style.italic = row.italic;
        style.colour = colourOf(row.ink, QColor());
        style.background = back == LabelBack::Opaque ? system : QColor();
        // A heading whose line is taller than its label is centred vertically by the fitting.
        style.alignment = (row.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
        // Row texts are translated here at creation under the context "info"; a text not marked
        // for translation is looked up too, finds nothing and is shown as written.
        QLabel* label = labels::make(this, QCoreApplication::translate("info", row.text), row.left,
                                     row.top, row.width, row.height, style);
        label->setObjectName(QString::fromLatin1(row.name));
    }
}

ImageControl* InfoWindow::addPicture(const char* name, int left, int top, int width, int height)
{
    auto* picture = new ImageControl(this);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(twips::rect(left, top, width, height));
    return picture;
}

ImageControl* InfoWindow::addButton(const char* name, int left, int top, int width, int height,
                                    const QString& description)
{
    ImageControl* button = addPicture(name, left, top, width, height);
    button->setHandPointer(true);
    button->setDescription(description);
    return button;
}

void InfoWindow::addCloseButton(int left, int top, int width, int height)
{
    ImageControl* button = addButton("Image2", left, top, width, height, tr("Close"));
    button->setFlag(kFlagP);
    // close() hides the window and then discards it (WA_DeleteOnClose), as the close box does.
    // Hiding it first by hand would keep a last window's close from ending the program.
    connect(button, &ImageControl::clicked, this, &QWidget::close);
}

void InfoWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor text = palette().color(QPalette::WindowText);
    for (const LineRow& line : m_lines) {
        // A flat cap ends each line exactly at its end points instead of extending it by half the
        // pen width.
        painter.setPen(QPen(colourOf(line.ink, text), line.width, line.style, Qt::FlatCap));
        painter.drawLine(twips::px(line.x1), twips::px(line.y1), twips::px(line.x2),
                         twips::px(line.y2));
    }
}

} // namespace info
