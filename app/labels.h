#pragma once
// Labels of the windows' layout tables: text in a given font and colour, wrapped at word
// boundaries within the label's width, on a transparent or an opaque background.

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

/** A label at a place and size in twips (left, top, width, height). */
QLabel* make(QWidget* parent, const QString& text, int left, int top, int width, int height,
             const Style& style);

/** Sets a text that does not fit its label at its font size a pixel smaller at a time, down to
 *  three quarters of the size, so that no word is cut off. */
void shrinkToFit(QLabel* label);

/** Whether the label's text, wrapped at word boundaries, fits inside its rectangle. */
bool textFits(const QLabel* label);

} // namespace labels
