#pragma once
// Labels of the windows' layout tables: text in a given font and colour, wrapped at word
// boundaries (spaces) within the label's width, on a transparent or an opaque background, and
// fitted to the label by one rule (fit()). The original windows build their labels here.

#include <QColor>
#include <QLabel>
#include <QString>

namespace labels {

struct Style
{
    const char* family = "Arial";
    double points = 10.2;
    bool bold = false;
    bool italic = false;
    QColor colour;     // invalid: the platform's default text colour
    QColor background; // invalid: transparent
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

/** A label of a layout table. It keeps its text as given (for screen readers and callers) and
 *  draws it with no line break right after a hyphen, so that "e-mail" or "dah-dit" stay whole. */
class Label : public QLabel
{
    Q_OBJECT
public:
    /** A label whose fitted font size is at most `pixelSize`. */
    Label(const QString& text, int pixelSize, QWidget* parent);

    /** Sets the text and fits it again from the table's font size (see fit()); screen readers
     *  are told of the change. */
    void setFittedText(const QString& text);
    /** The font size the layout table gives, before any fitting. */
    int tablePixelSize() const { return m_pixelSize; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_pixelSize = 0;
};

/** A label at a place and size in twips (left, top, width, height), fitted to it. */
Label* make(QWidget* parent, const QString& text, int left, int top, int width, int height,
            const Style& style);

/** The fitting rule of every label: a label whose font has a taller line than the label (a
 *  one-line heading) is centred vertically, so that its letters stay inside; any text that
 *  does not fit is set a pixel smaller at a time until it does, so that no word is cut off (the
 *  tables' texts need three quarters of the size at the least, translations may need less). */
void fit(QLabel* label);

/** Whether the label's text fits inside its rectangle: for a heading taller than its line the
 *  letters themselves, otherwise the text wrapped at word boundaries. */
bool textFits(const QLabel* label);

/** The text as a label draws it in `font`: a joiner after every hyphen that is followed by more
 *  of the word, so that a line never breaks there. The joiner has no width and no ink. */
QString shownText(const QString& text, const QFont& font);

} // namespace labels
