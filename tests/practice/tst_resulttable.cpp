// The result table of every round: rows grow to their wrapped texts at the widths the columns
// have now, so that a narrower window never cuts a long meaning.

#include "app/resulttable.h"

#include <QTest>

class TestResultTable : public QObject
{
    Q_OBJECT
private slots:
    void rowsFollowTheWidth();
};

void TestResultTable::rowsFollowTheWidth()
{
    ResultTable table;
    const QString meaning = QStringLiteral(
        "I am engaged in pair trawling, and my nets are fast upon an obstruction on the ground.");
    table.setRows({{QStringLiteral("Flag to meaning: Flag T, Tango"),
                    {},
                    QString(),
                    {},
                    meaning,
                    {},
                    false,
                    {}},
                   {QStringLiteral("Flag to name: Flag A, Alfa"),
                    {},
                    QStringLiteral("Alfa"),
                    {},
                    QStringLiteral("Alfa"),
                    {},
                    true,
                    {}}});
    QCOMPARE(table.item(0, ResultTable::GivenColumn)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("not answered"));
    QVERIFY(table.item(1, ResultTable::MarkColumn)->text().contains(QStringLiteral("Right")));
    const QAbstractItemView* view = &table; // where the measure is public
    int before = 0;
    for (const int width : {900, 420, 260}) {
        table.resize(width, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QCoreApplication::sendPostedEvents();
        for (int row = 0; row < table.rowCount(); ++row)
            QVERIFY2(table.rowHeight(row) >= view->sizeHintForRow(row),
                     qPrintable(QStringLiteral("%1 px wide, row %2: %3 px high, needs %4")
                                    .arg(width)
                                    .arg(row)
                                    .arg(table.rowHeight(row))
                                    .arg(view->sizeHintForRow(row))));
        // A narrower table wraps the long meaning onto more lines.
        QVERIFY(table.rowHeight(0) >= before);
        before = table.rowHeight(0);
    }
    QVERIFY(before > table.rowHeight(1));
}

QTEST_MAIN(TestResultTable)
#include "tst_resulttable.moc"
