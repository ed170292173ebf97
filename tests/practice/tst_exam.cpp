// Exams: what each set asks, the same exam from the same seed, and the exam window driven by
// keys over a real progress file: answers stored under the set's name with the ratings of
// practice, the result table beside the right answers, the retake of the missed ones, and a time
// limit that ends the exam and keeps only what was answered in time.

#include "../support/layoutfit.h"
#include "../support/progressrows.h"
#include "../support/recordingplayer.h"
#include "codes/deck.h"
#include "learning/passmark.h"
#include "learning/practicesettings.h"
#include "practice/exam.h"
#include "practice/examwindow.h"
#include "practice/quiz.h"
#include "progress/store.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr qint64 kStart = 1'780'000'000'000; // a fixed moment, UTC ms
constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;

struct Stored
{
    QString item, direction, answer, exam;
    int rating = 0;
    bool correct = false;
};

// What the questions of an exam look like, for comparing two exams.
QStringList describe(const QList<study::Task>& paper)
{
    QStringList list;
    for (const study::Task& t : paper)
        list << QStringLiteral("%1/%2:%3")
                    .arg(t.item, t.direction, t.choices.join(QLatin1Char(',')));
    return list;
}

} // namespace

class TestExam : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sets_data();
    void sets();
    void sameSeedSameExam_data();
    void sameSeedSameExam();
    void typedSeedSitsTheSameExam();
    void layoutHolds_data();
    void layoutHolds();
    void passMark_data();
    void passMark();
    void escapeAsksFirst_data();
    void escapeAsksFirst();
    void chosenCourseExamComesFirst();
    void resultTableAndRetake();
    void timeLimit_data();
    void timeLimit();
    void unsavedAnswersAreSaidAtOnce();

private:
    QList<Stored> stored();
    void press(int number) { QTest::keyClick(m_window.get(), Qt::Key(Qt::Key_0 + number)); }
    void answerRight(bool right);
    QTableWidget* table() { return m_window->findChild<QTableWidget*>("examResults"); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<progress::Store> m_store;
    std::unique_ptr<ExamWindow> m_window;
    qint64 m_now = kStart;
};

void TestExam::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestExam::init()
{
    QSettings().clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_now = kStart;
    m_store = std::make_unique<progress::Store>(m_dir->filePath(QStringLiteral("progress.sqlite")));
    QVERIFY(m_store->saving());
    m_window = std::make_unique<ExamWindow>(*m_store, std::make_unique<RecordingPlayer>(),
                                            [this] { return m_now; });
    m_window->show();
}

void TestExam::cleanup()
{
    m_window.reset();
    m_store.reset();
    m_dir.reset();
}

QList<Stored> TestExam::stored()
{
    QList<Stored> list;
    for (const QVariantList& r : progressRows(
             m_dir->filePath(QStringLiteral("progress.sqlite")),
             QStringLiteral("SELECT c.item, c.direction, r.answer, r.exam, r.rating, r.correct "
                            "FROM reviews r JOIN cards c ON c.id = r.card_id ORDER BY r.id")))
        list.append({r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(),
                     r[4].toInt(), r[5].toBool()});
    return list;
}

void TestExam::answerRight(bool right)
{
    QVERIFY(m_window->currentExam()->current());
    const std::optional<quiz::Question> q = quiz::question(*m_window->currentExam()->current());
    QVERIFY(q);
    const int index = right ? q->correctIndex : (q->correctIndex + 1) % int(q->choices.size());
    m_now += 3 * kSecond;
    press(index + 1);
}

void TestExam::sets_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("direction");
    QTest::newRow("all flags") << int(exam::Set::Flags) << 40 << "name";
    QTest::newRow("meanings") << int(exam::Set::Meanings) << 25 << "from-meaning";
    QTest::newRow("numerals and substitutes") << int(exam::Set::Numerals) << 13 << "name";
    QTest::newRow("emergency") << int(exam::Set::Emergency) << 4 << "signal";
    QTest::newRow("signals") << int(exam::Set::Signals) << 64 << "signal";
    QTest::newRow("morse") << int(exam::Set::Morse) << 36 << "morse";
}

void TestExam::sets()
{
    QFETCH(int, set);
    QFETCH(int, count);
    QFETCH(QString, direction);
    const auto s = exam::Set(set);
    const QList<deck::Card> cards = exam::setCards(s);
    QCOMPARE(cards.size(), count);
    QSet<QString> items;
    for (const deck::Card& card : cards) {
        items << card.item.id;
        QCOMPARE(deck::directionWord(card.direction), direction);
        switch (s) {
        case exam::Set::Numerals:
            // The keys of the numeral pennants and the substitutes.
            QVERIFY(QByteArray("0123456789,./").contains(kFlagKeys[std::size_t(card.item.flag)]));
            break;
        case exam::Set::Meanings:
            QVERIFY(!deck::meaning(card.item).isEmpty());
            break;
        case exam::Set::Morse:
            QVERIFY(!deck::morsePattern(card.item).isEmpty());
            break;
        default:
            break;
        }
    }
    QCOMPARE(items.size(), count);
    if (s == exam::Set::Emergency) {
        QStringList codes;
        for (const deck::Card& card : cards)
            codes << deck::name(card.item);
        codes.sort();
        // Distress, abandon ship, sinking, fire.
        QCOMPARE(codes, (QStringList{"AE", "DX", "IT", "NC"}));
    }
    QCOMPARE(exam::setFromName(exam::setName(s)), std::optional<exam::Set>(s));
}

void TestExam::sameSeedSameExam_data()
{
    QTest::addColumn<int>("set");
    for (exam::Set s : exam::kSets)
        if (s != exam::Set::Missed)
            QTest::newRow(qPrintable(exam::setName(s))) << int(s);
}

void TestExam::sameSeedSameExam()
{
    QFETCH(int, set);
    const QList<deck::Card> cards = exam::setCards(exam::Set(set));
    const QList<study::Task> first = exam::paper(cards, study::ExamNumber(4242));
    QCOMPARE(describe(exam::paper(cards, study::ExamNumber(4242))), describe(first));
    QVERIFY(describe(exam::paper(cards, study::ExamNumber(4243))) != describe(first));

    // Every card once; always four different choices with the right one among them, even in
    // the directions that practice asks by typing once a card is learnt.
    QSet<QString> asked;
    for (const study::Task& t : first) {
        asked << t.item;
        QCOMPARE(t.kind, study::Kind::Choose);
        QCOMPARE(t.choices.size(), quiz::kChoiceCount);
        QCOMPARE(QSet<QString>(t.choices.begin(), t.choices.end()).size(), quiz::kChoiceCount);
        QVERIFY(t.choices.contains(t.item));
    }
    QCOMPARE(asked.size(), cards.size());
}

void TestExam::typedSeedSitsTheSameExam()
{
    // A seed typed on the setup page gives the same questions in the same order twice.
    // The first sitting starts by the button, the second by Enter in the seed field.
    QStringList sittings[2];
    for (QStringList& sitting : sittings) {
        auto* set = m_window->findChild<QComboBox*>(QStringLiteral("set"));
        set->setCurrentIndex(set->findData(exam::setName(exam::Set::Flags)));
        auto* seed = m_window->findChild<QLineEdit*>(QStringLiteral("seed"));
        seed->setText(QStringLiteral("31337"));
        if (&sitting == &sittings[0])
            QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("startExam")),
                              Qt::LeftButton);
        else
            QTest::keyClick(seed, Qt::Key_Return);
        QVERIFY(m_window->currentExam());
        sitting = describe(m_window->examPaper());
        m_window->findChild<QPushButton*>(QStringLiteral("finishExam"))->click(); // the result
        QVERIFY(m_window->findChild<QLabel*>(QStringLiteral("examSeed"))
                    ->text()
                    .contains(QStringLiteral("31337")));
        QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("newExam")),
                          Qt::LeftButton);
    }
    QCOMPARE(sittings[0].size(), 40);
    QCOMPARE(sittings[1], sittings[0]);
}

void TestExam::chosenCourseExamComesFirst()
{
    // With two courses chosen, their exams lead the list; a course's exam asks each of its cards
    // once, each in its own direction.
    PracticeSettings settings;
    settings.courses = QStringList{QStringLiteral("signals"), QStringLiteral("small-boat")};
    settings.save();
    m_window = std::make_unique<ExamWindow>(*m_store, std::make_unique<RecordingPlayer>(),
                                            [this] { return m_now; });
    m_window->show();
    auto* set = m_window->findChild<QComboBox*>(QStringLiteral("set"));
    QCOMPARE(set->itemData(0).toString(), QStringLiteral("course:small-boat"));
    QCOMPARE(set->itemData(1).toString(), QStringLiteral("course:signals"));
    QCOMPARE(set->itemData(2).toString(), exam::setName(exam::kSets.front()));
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("startExam")),
                      Qt::LeftButton);
    QVERIFY(m_window->currentExam());
    const QList<study::Task> paper = m_window->examPaper();
    QCOMPARE(paper.size(), 28);
    QSet<QString> cards;
    QSet<deck::Direction> directions;
    for (const study::Task& task : paper) {
        QVERIFY(courses::asks(*courses::find(QStringLiteral("small-boat")), *task.card()));
        cards << task.item + task.direction;
        directions << task.card()->direction;
    }
    QCOMPARE(cards.size(), 28);
    QCOMPARE(directions.size(), 6);
}

void TestExam::resultTableAndRetake()
{
    QVERIFY(m_window->start(exam::Set::Numerals, 7));
    const QList<study::Task> questions = m_window->examPaper();
    for (bool right : {true, true, true, false})
        answerRight(right);
    const deck::Item wrong = *deck::item(m_window->currentExam()->answers()[3].mark.given);
    // Finish now: nine left unanswered.
    m_window->findChild<QPushButton*>(QStringLiteral("finishExam"))->click();

    // Four answers stored under the set's name, Good for right and Again for wrong.
    const QList<Stored> kept = stored();
    QCOMPARE(kept.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(kept[i].exam, QStringLiteral("numerals"));
        QCOMPARE(kept[i].item, questions[i].item);
        QCOMPARE(kept[i].direction, QStringLiteral("name"));
        QCOMPARE(kept[i].correct, i < 3);
        QCOMPARE(kept[i].rating, i < 3 ? int(fsrs::Rating::Good) : int(fsrs::Rating::Again));
    }
    QCOMPARE(kept[3].answer, wrong.id);

    // The result: every question, the learner's answer beside the right one.
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("examScore"))->text(),
             QStringLiteral("3 of 13 right"));
    QTableWidget* t = table();
    QCOMPARE(t->rowCount(), 13);
    for (int row = 0; row < 13; ++row) {
        const QString right = t->item(row, 2)->text();
        QCOMPARE(right, deck::name(questions[row].card()->item));
        const QString outcome = t->item(row, 3)->text();
        if (row < 3) {
            QCOMPARE(outcome, QStringLiteral("\u2713 Right"));
            QCOMPARE(t->item(row, 1)->text(), right);
        } else if (row == 3) {
            QCOMPARE(outcome, QStringLiteral("\u2717 Wrong"));
            QCOMPARE(t->item(row, 1)->text(), deck::name(wrong));
        } else {
            QCOMPARE(outcome, QStringLiteral("\u2717 Not answered"));
        }
        // Wrong rows stand out by colour too, their answer with them.
        QCOMPARE(t->item(row, 3)->foreground() == t->item(0, 3)->foreground(), row < 3);
        QCOMPARE(t->item(row, 1)->foreground() == t->item(3, 1)->foreground(), row >= 3);
    }
    // 70 % of 13 is 9.1: ten are needed.
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("examPassMark"))->text(),
             QStringLiteral("\u2717 Not passed: the pass mark is 10 of 13 right (70 %)."));

    // "Missed last time" holds the one wrong answer: unanswered questions were never stored.
    const QList<deck::Card> missedLastTime = exam::setCards(exam::Set::Missed, m_store->lastExam());
    QCOMPARE(missedLastTime, QList<deck::Card>{*questions[3].card()});

    // The retake asks the wrong and the unanswered ones, and nothing else.
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("retakeMissed")),
                      Qt::LeftButton);
    QSet<QString> retaken;
    for (const study::Task& task : m_window->examPaper())
        retaken << task.item;
    QSet<QString> expected;
    for (const study::Task& task : questions.mid(3))
        expected << task.item;
    QCOMPARE(retaken, expected);
    while (m_window->currentExam()->current())
        answerRight(true);
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("examScore"))->text(),
             QStringLiteral("10 of 10 right"));
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("examPassMark"))->text(),
             QStringLiteral("\u2713 Passed: the pass mark is 7 of 10 right (70 %)."));
    QVERIFY(!m_window->findChild<QPushButton*>(QStringLiteral("retakeMissed"))->isEnabled());
    QCOMPARE(stored().size(), 14);
    QCOMPARE(stored().last().exam, QStringLiteral("missed"));
    QVERIFY(exam::setCards(exam::Set::Missed, m_store->lastExam()).isEmpty());
}

void TestExam::layoutHolds_data()
{
    QTest::addColumn<int>("set");
    QTest::newRow("flags by name") << int(exam::Set::Flags);
    QTest::newRow("meanings, long texts") << int(exam::Set::Meanings);
    QTest::newRow("signals, two-flag hoists") << int(exam::Set::Signals);
}

void TestExam::layoutHolds()
{
    // Setup, a few questions and the result: every text whole, the window on the screen and of
    // the size it opened with.
    QFETCH(int, set);
    const QSize size = m_window->size();
    auto check = [this, &size](const char* where) {
        QCoreApplication::sendPostedEvents(); // the layout requests of the texts just set
        m_window->layout()->activate();
        const QStringList clipped = clippedTexts(m_window.get());
        QVERIFY2(clipped.isEmpty(), qPrintable(QLatin1String(where) + QLatin1String(": ") +
                                               clipped.join(QLatin1Char('\n'))));
        QCOMPARE(m_window->size(), size);
    };
    check("setup");
    QVERIFY(m_window->start(exam::Set(set), 11));
    for (int i = 0; i < 4; ++i) {
        check("question");
        answerRight(i % 2 == 0);
    }
    m_window->findChild<QPushButton*>(QStringLiteral("finishExam"))->click();
    check("result");
    // Every row of the result is as high as its texts need, wrapped at its columns' widths now.
    QTableWidget* t = table();
    const QAbstractItemView* view = t; // where the measure is public
    for (int row = 0; row < t->rowCount(); ++row)
        QVERIFY2(t->rowHeight(row) >= view->sizeHintForRow(row),
                 qPrintable(QStringLiteral("row %1: %2 px high, needs %3: %4")
                                .arg(row)
                                .arg(t->rowHeight(row))
                                .arg(view->sizeHintForRow(row))
                                .arg(t->item(row, 0)->text())));
}

void TestExam::passMark_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("needed"); // at 70 %, worked by hand
    QTest::newRow("10: 7") << 10 << 7;
    QTest::newRow("13: 9.1 rounds up to 10") << 13 << 10;
    QTest::newRow("20: 14 exactly") << 20 << 14;
    QTest::newRow("28: 19.6 rounds up to 20") << 28 << 20;
    QTest::newRow("1: 1") << 1 << 1;
}

void TestExam::passMark()
{
    QFETCH(int, questions);
    QFETCH(int, needed);
    QCOMPARE(passmark::rightNeeded(questions), needed);
    QVERIFY(passmark::passed(needed, questions));
    QVERIFY(!passmark::passed(needed - 1, questions));
    QVERIFY(!passmark::passed(0, 0));
}

void TestExam::escapeAsksFirst_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("asks");
    QTest::newRow("nothing answered, no limit: back to the setup") << 0 << 0 << false;
    QTest::newRow("an answer given") << 1 << 0 << true;
    QTest::newRow("a time limit running") << 0 << 5 << true;
}

void TestExam::escapeAsksFirst()
{
    QFETCH(int, answers);
    QFETCH(int, minutes);
    QFETCH(bool, asks);
    auto* setupPage = m_window->findChild<QPushButton*>(QStringLiteral("startExam"));
    auto* score = m_window->findChild<QLabel*>(QStringLiteral("examScore"));
    QVERIFY(m_window->start(exam::Set::Flags, 5, minutes));
    for (int i = 0; i < answers; ++i)
        answerRight(true);
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    auto* box = m_window->findChild<QMessageBox*>(QStringLiteral("confirmStop"));
    if (!asks) {
        QVERIFY(!box);
        QVERIFY(setupPage->isVisible());
        QVERIFY(!score->isVisible());
        return;
    }
    // The question stays while the box asks; "Go on" keeps the exam, "End the exam" ends it.
    QVERIFY(box && box->isVisible());
    QVERIFY(m_window->currentExam()->current());
    box->findChild<QPushButton*>(QStringLiteral("keepOn"))->click();
    QVERIFY(m_window->currentExam()->current());
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    box = nullptr;
    for (QMessageBox* b : m_window->findChildren<QMessageBox*>(QStringLiteral("confirmStop")))
        if (b->isVisible())
            box = b;
    QVERIFY(box); // asked again
    box->findChild<QPushButton*>(QStringLiteral("endExam"))->click();
    QVERIFY(score->isVisible());
    QCOMPARE(score->text(), QStringLiteral("%1 of 40 right").arg(answers));
    // Escape on the result asks for the home, and so does Escape on the choice of exams.
    QSignalSpy home(m_window.get(), &StudyPage::homeRequested);
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QCOMPARE(home.count(), 1);
    QVERIFY(setupPage->isVisible()); // where the page stands when it is shown again
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QCOMPARE(home.count(), 2);
}

void TestExam::timeLimit_data()
{
    QTest::addColumn<bool>("lateAnswer");
    QTest::newRow("the timer ends it") << false;
    QTest::newRow("an answer after the limit ends it") << true;
}

void TestExam::timeLimit()
{
    QFETCH(bool, lateAnswer);
    QVERIFY(m_window->start(exam::Set::Flags, 5, 5));
    answerRight(true);
    answerRight(false);
    m_now = kStart + 5 * kMinute - kSecond;
    m_window->checkTime();
    QVERIFY(m_window->currentExam()->current());
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("timeLeft"))->text(),
             QStringLiteral("Time left: 0:01"));

    m_now = kStart + 5 * kMinute + 20 * kSecond;
    if (lateAnswer)
        press(1);
    else
        m_window->checkTime();

    QVERIFY(!m_window->currentExam()->current());
    QCOMPARE(stored().size(), 2);
    QCOMPARE(table()->rowCount(), 40);
    int unanswered = 0;
    for (int row = 0; row < 40; ++row)
        unanswered += table()->item(row, 3)->text() == QStringLiteral("\u2717 Not answered");
    QCOMPARE(unanswered, 38);
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("examScore"))->text(),
             QStringLiteral("1 of 40 right"));
    // The time taken stops at the limit.
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("examTime"))->text(),
             QStringLiteral("Time taken: 5:00 (the time ran out)"));
    // Exam answers never use up the day's new cards.
    QCOMPARE(m_store->newCardsToday(m_now), 0);
}

void TestExam::unsavedAnswersAreSaidAtOnce()
{
    const QString path = m_dir->filePath(QStringLiteral("progress.sqlite"));
    QVERIFY(m_window->start(exam::Set::Numerals, 7));
    auto* note = m_window->findChild<QLabel*>(QStringLiteral("examUnsaved"));
    QVERIFY(note && !note->isVisible());
    answerRight(true);
    // Another program's trigger refuses every answer, as a full disk or an I/O error would.
    progressRows(path, QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON attempts BEGIN "
                                      "SELECT RAISE(ABORT, 'disk I/O error'); END"));
    answerRight(true);
    answerRight(false);
    QVERIFY(note->isVisible());
    QVERIFY2(note->text().contains(QStringLiteral("2 answer")), qPrintable(note->text()));
    QVERIFY2(note->text().contains(QStringLiteral("disk I/O error")), qPrintable(note->text()));
    progressRows(path, QStringLiteral("DROP TRIGGER refuse"));
    answerRight(true);
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    auto* confirm = m_window->findChild<QMessageBox*>(QStringLiteral("confirmStop"));
    QVERIFY(confirm);
    confirm->findChild<QPushButton*>(QStringLiteral("endExam"))->click();

    QCOMPARE(stored().size(), 2);
    auto* problem = m_window->findChild<QLabel*>(QStringLiteral("examSaveProblem"));
    QVERIFY(problem->isVisible());
    QVERIFY2(problem->text().contains(QStringLiteral("2 answer")), qPrintable(problem->text()));
    // A new sitting starts with nothing unsaved.
    QVERIFY(m_window->start(exam::Set::Numerals, 8));
    QVERIFY(!note->isVisible());
}

QTEST_MAIN(TestExam)
#include "tst_exam.moc"
