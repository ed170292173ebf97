/*
 * Fills a read-only, four-column table with one row per question of a round's result, and keeps
 * each row tall enough for its wrapped text. setRows clears the table and adds every row through
 * addRow. addRow builds the four items, colours the mark with markColour (and the learner's answer
 * too when it is wrong), and sizes the new row. Row heights are measured again whenever a column
 * or the whole widget changes width, so wrapped text is never cut off.
 */
#include "app/resulttable.h"

#include <QHeaderView>
#include <QPalette>

QColor markColour(const QPalette& palette, bool right)
{
    // A window darker than mid-grey (lightness below 128 of 255) counts as dark. The mark then
    // gets a lighter colour: a right mark is drawn at lightness 175 on a dark window and at 80 on
    // a light one.
    const bool darkWindow = palette.color(QPalette::Window).lightness() < 128;
    const int hue = right ? 210 : 25;
    const int lightness = right ? (darkWindow ? 175 : 80) : (darkWindow ? 150 : 100);
    return QColor::fromHsl(hue, 230, lightness);
}

ResultTable::ResultTable(QWidget* parent) : QTableWidget(0, ColumnCount, parent)
{
    setHorizontalHeaderLabels(
        {tr("Question"), tr("Your answer"), tr("Right answer"), tr("Result")});
    setAccessibleName(tr("Every question with your answer and the right one"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setIconSize(QSize(36, 24)); // a flag's picture, a hoist's flags scaled to its height
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The mark column takes only the width its text needs, and the other three columns share what
    // is left.
    horizontalHeader()->setSectionResizeMode(MarkColumn, QHeaderView::ResizeToContents);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // No row numbers: the question itself says which it was.
    verticalHeader()->hide();
    // A row takes the height of its longest text at the width its column has now.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            &QTableView::resizeRowsToContents);
}

void ResultTable::setRows(const QList<ResultRow>& rows)
{
    // Setting the row count to 0 drops every earlier row before the new ones are added.
    setRowCount(0);
    for (const ResultRow& row : rows)
        addRow(row);
    if (!rows.isEmpty())
        scrollToTop();
}

void ResultTable::addRow(const ResultRow& r)
{
    const int row = rowCount();
    insertRow(row);
    // A question counts as answered when it has text or an icon. With neither, the cell shows a
    // dash and screen readers hear "not answered".
    const bool answered = !r.given.isEmpty() || !r.givenIcon.isNull();
    auto* asked = new QTableWidgetItem(r.askedIcon, r.asked);
    auto* given = new QTableWidgetItem(r.givenIcon, answered ? r.given : tr("\u2014"));
    if (!answered)
        given->setData(Qt::AccessibleTextRole, tr("not answered"));
    auto* expected = new QTableWidgetItem(r.expectedIcon, r.expected);
    const QString word = r.right    ? tr("\u2713 Right")
                         : answered ? tr("\u2717 Wrong")
                                    : tr("\u2717 Not answered");
    const QChar symbol = r.right ? QChar(0x2713) : QChar(0x2717);
    // When the mark has words, the cell shows the symbol and the words, such as "✗ 3 of 5". Its
    // accessible text then starts with the full verdict word.
    auto* mark =
        new QTableWidgetItem(r.mark.isEmpty() ? word : QString(symbol) + QLatin1Char(' ') + r.mark);
    if (!r.mark.isEmpty())
        mark->setData(Qt::AccessibleTextRole, tr("%1, %2").arg(word, r.mark));
    const QBrush colour(markColour(palette(), r.right));
    mark->setForeground(colour);
    // Only a wrong or unanswered answer takes the mark's colour; a right answer keeps the normal
    // text colour.
    if (!r.right)
        given->setForeground(colour);
    setItem(row, AskedColumn, asked);
    setItem(row, GivenColumn, given);
    setItem(row, ExpectedColumn, expected);
    setItem(row, MarkColumn, mark);
    resizeRowToContents(row);
    // Scrolling to the new row keeps each row in view as it is added one at a time.
    scrollToItem(asked);
}

void ResultTable::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    // With stretched columns, a new widget width changes every column's width, so rows are
    // measured again after the base class has laid out the columns.
    resizeRowsToContents();
}
