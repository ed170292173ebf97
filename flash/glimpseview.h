#pragma once
// The flash round's picture: an image drawn as large as the widget allows, centred on the sky it
// was drawn on, and the pattern mask that covers it once its time is up (fragments of flags cut
// up and mixed, so that nothing of the picture lingers as an afterimage). It never changes its
// size: the page keeps one size for every picture.

#include <QImage>
#include <QWidget>

class GlimpseView : public QWidget
{
    Q_OBJECT
public:
    explicit GlimpseView(QWidget* parent = nullptr);

    /** Shows `image` (drawn at the widget's size in device pixels) in place of anything shown,
     *  painting it at once. */
    void setImage(const QImage& image);
    /** Shows nothing but the background. */
    void clear();
    const QImage& image() const { return m_image; }

    /** The size in device pixels a picture is drawn at to fill the widget. */
    QSize pixelSize() const;
    QSize sizeHint() const override;

    /** A mask of `size` pixels: cells of flag fragments in a random order, made from `seed`. */
    static QImage mask(QSize size, quint32 seed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
