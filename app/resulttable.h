#pragma once
// The one way a round's result lists what was asked: every question in the order asked, with the
// learner's answer, the right one and the mark, a wrong row marked by a symbol and the mark's
// colour. Cells wrap to their column's width and rows grow to fit: nothing is ever cut with "…".

#include <QIcon>
#include <QList>
#include <QString>
#include <QTableWidget>

class QPalette;

/** The colour that marks right (blue) or wrong (orange): apart in lightness too, and told apart
 *  by the common kinds of colour blindness; dark on a light window, light on a dark one. */
QColor markColour(const QPalette& palette, bool right);

/** One question of a round's result. */
struct ResultRow
{
    QString asked;
    QIcon askedIcon;
    QString given; // empty when the question was not answered
    QIcon givenIcon;
    QString expected;
    QIcon expectedIcon;
    bool right = false;
    QString mark; // the mark in words, when it is more than right or wrong ("3 of 5")
};

class ResultTable : public QTableWidget
{
    Q_OBJECT
public:
    enum Column { AskedColumn, GivenColumn, ExpectedColumn, MarkColumn, ColumnCount };

    explicit ResultTable(QWidget* parent = nullptr);

    /** Shows `rows` in place of any shown before. */
    void setRows(const QList<ResultRow>& rows);
    /** Shows one more row at the end, in view. */
    void addRow(const ResultRow& row);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
