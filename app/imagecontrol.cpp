/*
 * Shows one kind of content at a time. Each setter clears the others through clearContent, stores
 * a painter closure and a natural size, and asks for a repaint. paintEvent clips to pictureRect,
 * calls the closure there, then draws the border over it. A left press followed by a release
 * inside the control emits clicked. The accessible interface asks isClickable whether that signal
 * has a receiver to choose between button and graphic.
 */
#include "app/imagecontrol.h"

#include "app/accessibility.h"
#include "app/cursors.h"
#include "pictures/flagart.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr QSize kFlagNaturalSize(32, 32);
constexpr int kMessageMargin = 6;

} // namespace

ImageControl::ImageControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Installing the factory here lets every control be given its button or graphic role.
    accessibility::install();
}

ImageControl::~ImageControl() = default;

void ImageControl::clearContent()
{
    m_painter = nullptr;
    m_svg.reset();
    m_image = QImage();
    m_message.clear();
    // A flag of -1 keeps flag() and the accessible description true only while a flag is shown.
    m_flag = -1;
}

void ImageControl::setFlag(int index)
{
    clearContent();
    m_flag = index;
    m_naturalSize = kFlagNaturalSize;
    m_painter = [index](QPainter& p, const QRectF& r) { flagart::paint(p, index, r); };
    update();
}

void ImageControl::setSvg(const QString& resource)
{
    clearContent();
    m_svg = std::make_unique<QSvgRenderer>(resource);
    m_naturalSize = m_svg->defaultSize();
    // The closure keeps a raw pointer to the renderer owned by m_svg; every setter replaces both
    // together, so it never outlives it.
    QSvgRenderer* svg = m_svg.get();
    m_painter = [svg](QPainter& p, const QRectF& r) { svg->render(&p, r); };
    update();
}

void ImageControl::setImage(const QImage& image)
{
    clearContent();
    m_image = image;
    m_naturalSize = image.size();
    // The closure reads m_image through this at paint time, which is why the bitmap is kept as a
    // member.
    m_painter = [this](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(r, m_image);
    };
    update();
}

void ImageControl::setMessage(const QString& message)
{
    clearContent();
    m_message = message;
    // An invalid natural size makes pictureRect give the whole inside, so a message fills the
    // control whatever the fit.
    m_naturalSize = QSize();
    m_painter = [this](QPainter& p, const QRectF& r) {
        p.fillRect(r, Qt::white);
        p.setPen(Qt::black);
        p.drawText(r.adjusted(kMessageMargin, kMessageMargin, -kMessageMargin, -kMessageMargin),
                   Qt::AlignCenter | Qt::TextWordWrap, m_message);
    };
    update();
}

void ImageControl::setPainter(Painter painter, QSize naturalSize)
{
    clearContent();
    m_painter = std::move(painter);
    m_naturalSize = naturalSize;
    update();
}

void ImageControl::setFit(Fit fit)
{
    m_fit = fit;
    update();
}

void ImageControl::setBorder(Border border)
{
    if (border == m_border)
        return;
    // A natural-size picture keeps its place: the control grows or shrinks around it.
    if (m_fit == Fit::Natural) {
        // With kBorderPixels 2, switching the border on grows the geometry by 2 on every side
        // while the picture moves 2 inward, so it stays put on screen.
        const int d = border == Border::Single ? kBorderPixels : -kBorderPixels;
        setGeometry(geometry().adjusted(-d, -d, d, d));
    }
    m_border = border;
    update();
}

void ImageControl::setHandPointer(bool on)
{
    if (on)
        setCursor(cursors::hand());
    else
        unsetCursor();
}

void ImageControl::setDescription(const QString& text)
{
    setAccessibleName(text);
    setToolTip(text);
}

bool ImageControl::isClickable() const
{
    // Asked afresh whenever the role is read, so connecting or disconnecting a slot changes the
    // role.
    return isSignalConnected(QMetaMethod::fromSignal(&ImageControl::clicked));
}

void ImageControl::click()
{
    emit clicked();
}

QRectF ImageControl::pictureRect() const
{
    // The inset keeps the picture off the border; a natural-size picture is anchored top-left and
    // clipped if larger than the control.
    const int inset = m_border == Border::Single ? kBorderPixels : 0;
    const QRectF inside = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (m_fit == Fit::Stretch || !m_naturalSize.isValid())
        return inside;
    return QRectF(inside.topLeft(), QSizeF(m_naturalSize));
}

void ImageControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_painter) {
        p.save();
        p.setClipRect(pictureRect());
        m_painter(p, pictureRect());
        p.restore();
    }
    if (m_border == Border::Single) {
        // A thin single border: a dark line with a light line inside it.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        p.drawRect(QRectF(rect()).adjusted(0, 0, -1, -1));
        p.setPen(QPen(palette().color(QPalette::Light), 1));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -2, -2));
    }
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    // A press of any other button disarms a pending click.
    m_pressed = event->button() == Qt::LeftButton;
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the control cancels, as a push button does.
    const bool isClick = m_pressed && event->button() == Qt::LeftButton &&
                         rect().contains(event->position().toPoint());
    m_pressed = false;
    if (isClick)
        click();
}
