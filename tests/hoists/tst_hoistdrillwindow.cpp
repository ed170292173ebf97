// The hoist drill driven by keys alone: an answer typed and Enter marks it and keeps it in the
// store with the rules its question needed, Enter again asks the next question, the two kinds
// take turns, and a wrong hoist is explained. An answer the store cannot keep is said to be lost
// and counted apart, in the drill and in the exam. Escape ends an exam (asking first once it has
// answers) and goes back to the home from the drill.

#include "../support/progressrows.h"
#include "app/studypage.h"
#include "hoists/hoistdrillwindow.h"
#include "progress/store.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using hoistdrill::Kind;

class TestHoistDrillWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void answersByKeys();
    void wrongHoistExplained();
    void examScoredAtTheEnd();
    void escapeGoesBack();
    void failedSaveIsSaid_data();
    void failedSaveIsSaid();

private:
    void type(const QString& text)
    {
        auto* answer = m_window->findChild<QLineEdit*>(QStringLiteral("answer"));
        QVERIFY(answer->hasFocus());
        QTest::keyClicks(answer, text);
        QTest::keyClick(answer, Qt::Key_Return);
    }
    /** Every answer after this is refused by the file, as a full disk would refuse it. */
    void refuseAnswers(bool refuse)
    {
        progressRows(m_store->path(),
                     refuse ? QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON attempts "
                                             "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")
                            : QStringLiteral("DROP TRIGGER refuse"));
    }
    void answerRight()
    {
        const hoistdrill::Question& question = m_window->question();
        type(question.kind == Kind::Make ? question.hoist.keys() : question.group);
    }
    QString feedback() const
    {
        return m_window->findChild<QLabel*>(QStringLiteral("feedback"))->text();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<progress::Store> m_store;
    HoistDrillWindow* m_window = nullptr;
    qint64 m_now = 1772409600000;
};

void TestHoistDrillWindow::init()
{
    m_store = std::make_unique<progress::Store>(
        m_dir.filePath(QLatin1String(QTest::currentTestFunction()) +
                       QLatin1String(QTest::currentDataTag()) + QLatin1String(".sqlite")));
    m_window = new HoistDrillWindow(*m_store, 7, [this] { return m_now++; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->activateWindow();
    QTRY_VERIFY(m_window->findChild<QLineEdit*>(QStringLiteral("answer"))->hasFocus());
}

void TestHoistDrillWindow::cleanup()
{
    delete m_window;
    m_store.reset();
}

void TestHoistDrillWindow::answersByKeys()
{
    QStringList groups;
    for (int i = 0; i < 4; ++i) {
        const hoistdrill::Question question = m_window->question();
        QCOMPARE(question.kind, i % 2 == 0 ? Kind::Make : Kind::Read);
        groups.prepend(question.group);
        // Right answers in capitals for a hoist, lower case for a group; the last one wrong.
        const bool wrong = i == 3;
        if (question.kind == Kind::Make)
            type(question.hoist.keys().toUpper());
        else
            type(wrong ? QStringLiteral("Q") : question.group.toLower());
        QVERIFY2(feedback().startsWith(wrong ? QStringLiteral("\u2717") : QStringLiteral("\u2713")),
                 qPrintable(feedback()));
        if (wrong)
            QVERIFY(feedback().contains(question.group));
        // Enter again goes on; the answer field is empty and takes keys.
        QTest::keyClick(m_window->findChild<QLineEdit*>(QStringLiteral("answer")), Qt::Key_Return);
        QVERIFY(feedback().isEmpty());
    }
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("score"))->text(),
             QStringLiteral("3 right of 4 answered."));

    const QList<progress::HoistAnswer> kept = m_store->lastHoistAnswers(10);
    QCOMPARE(kept.size(), 4);
    for (int i = 0; i < kept.size(); ++i) {
        QCOMPARE(kept[i].group, groups[i]);
        QCOMPARE(kept[i].correct, i != 0);
        QCOMPARE(kept[i].kind, i % 2 == 0 ? QStringLiteral("read") : QStringLiteral("make"));
        const hoistdrill::Rules rules = hoistdrill::rulesOf(hoists::make(groups[i]));
        QCOMPARE(kept[i].firstSubstitute, rules.firstSubstitute);
        QCOMPARE(kept[i].decimalPoint, rules.decimalPoint);
    }
}

void TestHoistDrillWindow::wrongHoistExplained()
{
    // Only "Make the hoist", chosen by keys.
    auto* kinds = m_window->findChild<QComboBox*>(QStringLiteral("kinds"));
    kinds->setFocus();
    QTest::keyClick(kinds, Qt::Key_Down);
    QCOMPARE(m_window->question().kind, Kind::Make);
    m_window->findChild<QLineEdit*>(QStringLiteral("answer"))->setFocus();
    type(QStringLiteral(",")); // a substitute with nothing above it
    QVERIFY2(feedback().contains(QLatin1String("no flag above it")), qPrintable(feedback()));
    QVERIFY(feedback().contains(m_window->question().hoist.keys()));
    QCOMPARE(m_store->lastHoistAnswers(1).value(0).answer, QStringLiteral(","));

    // A number typed with a full stop, as it is written: the hint that '#' is the decimal point.
    QTest::keyClick(m_window->findChild<QLineEdit*>(QStringLiteral("answer")), Qt::Key_Return);
    type(QStringLiteral("0.05"));
    QVERIFY2(feedback().contains(QLatin1String("the decimal point is the answering pennant, #, so "
                                               "0.05 is hoisted 0#,5.")),
             qPrintable(feedback()));
}

void TestHoistDrillWindow::examScoredAtTheEnd()
{
    m_window->startExam(12);
    QVERIFY(m_window->inExam());
    const QList<hoistdrill::Question> paper = hoistdrill::examPaper(12);
    QCOMPARE(paper.size(), 10);
    for (int i = 0; i < paper.size(); ++i) {
        QCOMPARE(m_window->question().group, paper.at(i).group);
        const bool wrong = i == 2 || i == 5;
        if (wrong)
            type(QStringLiteral("Q"));
        else if (paper.at(i).kind == Kind::Make)
            type(paper.at(i).hoist.keys());
        else
            type(paper.at(i).group);
        // Nothing is told until the end.
        if (i + 1 < paper.size())
            QVERIFY2(feedback().isEmpty(), qPrintable(feedback()));
    }
    QVERIFY(!m_window->inExam());
    QVERIFY2(feedback().startsWith(QStringLiteral("Exam \"Substitutes\": 8 right of 10.")),
             qPrintable(feedback()));
    // The result lists every question, the two missed ones marked with what was given.
    auto* result = m_window->findChild<QTableWidget*>(QStringLiteral("examResult"));
    QVERIFY(result && result->isVisibleTo(m_window));
    QCOMPARE(result->rowCount(), 10);
    for (int i = 0; i < paper.size(); ++i) {
        const bool wrong = i == 2 || i == 5;
        QCOMPARE(result->item(i, 3)->text().contains(QStringLiteral("Wrong")), wrong);
        QCOMPARE(result->item(i, 2)->text(),
                 paper.at(i).kind == Kind::Make ? paper.at(i).hoist.keys() : paper.at(i).group);
    }
    QCOMPARE(result->item(2, 1)->text(), QStringLiteral("Q"));
    const QList<progress::HoistAnswer> kept = m_store->lastHoistAnswers(20);
    QCOMPARE(kept.size(), 10);
    for (const progress::HoistAnswer& answer : kept)
        QCOMPARE(answer.exam, QStringLiteral("Substitutes"));
    // Enter goes back to the drill.
    QTest::keyClick(m_window->findChild<QLineEdit*>(QStringLiteral("answer")), Qt::Key_Return);
    QVERIFY(feedback().isEmpty());
    QVERIFY(!result->isVisibleTo(m_window));
}

void TestHoistDrillWindow::escapeGoesBack()
{
    // An exam with nothing answered ends at once with its result; with an answer, Escape asks,
    // "Go on" (Enter) keeps the exam and "End the exam" ends it with its score so far. Escape in
    // the drill goes back to the home.
    QSignalSpy home(m_window, &StudyPage::homeRequested);
    m_window->startExam(12);
    QTest::keyClick(m_window, Qt::Key_Escape);
    QVERIFY(!m_window->inExam());
    QVERIFY2(feedback().startsWith(QStringLiteral("Exam \"Substitutes\": 0 right of 10.")),
             qPrintable(feedback()));

    m_window->startExam(12);
    answerRight();
    QVERIFY(!m_window->leavingLoses().isEmpty());
    QTest::keyClick(m_window, Qt::Key_Escape);
    auto* ask = m_window->findChild<QMessageBox*>(QStringLiteral("confirmLeave"));
    QVERIFY(ask);
    QTRY_VERIFY(ask->isVisible());
    QTest::keyClick(ask, Qt::Key_Return);
    QVERIFY(m_window->inExam());
    QTRY_VERIFY(!ask->isVisible());
    QTest::keyClick(m_window, Qt::Key_Escape);
    ask = nullptr;
    for (auto* box : m_window->findChildren<QMessageBox*>(QStringLiteral("confirmLeave")))
        if (box->isVisible())
            ask = box;
    QVERIFY(ask);
    ask->findChild<QAbstractButton*>(QStringLiteral("leave"))->click();
    QVERIFY(!m_window->inExam());
    QVERIFY2(feedback().startsWith(QStringLiteral("Exam \"Substitutes\": 1 right of 10.")),
             qPrintable(feedback()));
    QCOMPARE(home.count(), 0);

    QTest::keyClick(m_window, Qt::Key_Escape);
    QCOMPARE(home.count(), 1);
}

void TestHoistDrillWindow::failedSaveIsSaid_data()
{
    QTest::addColumn<bool>("exam");
    QTest::newRow("drill") << false;
    QTest::newRow("exam") << true;
}

void TestHoistDrillWindow::failedSaveIsSaid()
{
    QFETCH(bool, exam);
    auto* answer = m_window->findChild<QLineEdit*>(QStringLiteral("answer"));
    auto* score = m_window->findChild<QLabel*>(QStringLiteral("score"));
    if (exam)
        m_window->startExam(3);
    // Two answers lost, then one kept once the file takes answers again.
    refuseAnswers(true);
    for (int i = 0; i < 3; ++i) {
        if (i == 2)
            refuseAnswers(false);
        answerRight();
        if (!exam) {
            QCOMPARE(feedback().contains(QLatin1String("could not be saved")), i < 2);
            QVERIFY2(i == 2 || feedback().contains(QLatin1String("disk I/O error")),
                     qPrintable(feedback()));
            QTest::keyClick(answer, Qt::Key_Return);
        }
    }
    QCOMPARE(m_store->lastHoistAnswers(10).size(), 1);
    // Saving works again: the store no longer reports the failure.
    QVERIFY2(m_store->problem().isEmpty(), qPrintable(m_store->problem()));
    if (!exam) {
        QCOMPARE(score->text(),
                 QStringLiteral("3 right of 3 answered. 2 of them could not be saved."));
        return;
    }
    while (m_window->inExam())
        answerRight();
    QVERIFY2(feedback().contains(QLatin1String("2 answers of this exam could not be saved")),
             qPrintable(feedback()));
}

QTEST_MAIN(TestHoistDrillWindow)
#include "tst_hoistdrillwindow.moc"
