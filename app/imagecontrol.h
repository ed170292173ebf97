#pragma once
// A picture that can be clicked: the image control of every window. It shows a flag drawn by
// code, a piece of SVG artwork, a bitmap, or (when a bitmap could not be read) a message in the
// picture's place. A picture is shown at its natural size from the control's top-left corner or
// stretched to the control; a thin single border can be switched on and off. To screen readers
// it is a push button while a window listens to its click, and a graphic otherwise.

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QSvgRenderer;

class ImageControl : public QWidget
{
    Q_OBJECT
public:
    enum class Border { None, Single };
    enum class Fit { Natural, Stretch };
    /** Draws a picture into the given rectangle (device-independent pixels). */
    using Painter = std::function<void(QPainter&, const QRectF&)>;

    /** Width in pixels that a thin single border adds on each side of a natural-size picture. */
    static constexpr int kBorderPixels = 2;

    explicit ImageControl(QWidget* parent = nullptr);
    ~ImageControl() override;

    /** Shows flag or pennant `index` (0 to 39), drawn by code. */
    void setFlag(int index);
    /** Shows SVG artwork from the resources (":/pictures/....svg"). */
    void setSvg(const QString& resource);
    /** Shows a bitmap. */
    void setImage(const QImage& image);
    /** Shows a message in place of a picture that could not be read. */
    void setMessage(const QString& message);
    /** Shows whatever the painter draws; `naturalSize` is the picture's own size in pixels. */
    void setPainter(Painter painter, QSize naturalSize);

    void setFit(Fit fit);
    Fit fit() const { return m_fit; }
    /** Switches the thin single border. A natural-size picture keeps its place on screen. */
    void setBorder(Border border);
    Border border() const { return m_border; }
    /** Shows the program's hand pointer over the control. */
    void setHandPointer(bool on);
    /** Names the control for screen readers and its tooltip. */
    void setDescription(const QString& text);

    /** The shown bitmap (null unless setImage was last called). */
    QImage image() const { return m_image; }
    /** The shown message (empty unless setMessage was last called). */
    QString message() const { return m_message; }
    /** The flag shown (-1 unless setFlag was last called). */
    int flag() const { return m_flag; }

    /** Whether anything reacts to a click: screen readers then see a button, else a graphic. */
    bool isClickable() const;
    /** Acts as a left click does (the press action of screen readers). */
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void clearContent();
    QRectF pictureRect() const;

    Painter m_painter;
    QSize m_naturalSize;
    std::unique_ptr<QSvgRenderer> m_svg;
    QImage m_image;
    QString m_message;
    int m_flag = -1;
    Fit m_fit = Fit::Stretch;
    Border m_border = Border::None;
    bool m_pressed = false;
};
