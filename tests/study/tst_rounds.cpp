// Rounds of every kind of task in each of their modes, answered without widgets and kept in a
// real progress file: what is asked in what order, what comes back, what is kept and how each
// card is rescheduled, and the marks of exams and drills.

#include "../support/progressrows.h"
#include "codes/hoistrules.h"
#include "progress/store.h"
#include "study/drillsource.h"
#include "study/examnumber.h"
#include "study/exampaper.h"
#include "study/recorder.h"
#include "study/round.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace study;

namespace {

constexpr qint64 kNow = 1772409600000;

deck::Card cardOf(const char* item, deck::Direction direction)
{
    return {*deck::item(QString::fromLatin1(item)), direction};
}

// The round's tasks for a fixture's name.
QList<Task> fixture(const QString& name)
{
    if (name == "cards")
        return {cardTask(cardOf("flag:a", deck::Direction::Name),
                         {"flag:b", "flag:a", "flag:c", "flag:d"}),
                cardTask(cardOf("flag:b", deck::Direction::Picture),
                         {"flag:b", "flag:e", "flag:f", "flag:g"}),
                cardTask(cardOf("flag:c", deck::Direction::Morse))};
    if (name == "paper") {
        QList<Task> tasks;
        for (const char* item : {"flag:a", "flag:b", "flag:c", "flag:d", "flag:e", "flag:f",
                                 "flag:g", "flag:h", "flag:i", "flag:j"})
            tasks.append(cardTask(cardOf(item, deck::Direction::Name),
                                  {QString::fromLatin1(item), "flag:z", "flag:y", "flag:x"}));
        return tasks;
    }
    if (name == "lamp")
        return {groupTask(Kind::ReadLamp, "ABC"), groupTask(Kind::ReadLamp, "K7Q")};
    if (name == "sending")
        return {groupTask(Kind::SendGroup, "DE GBXY <AR>"), groupTask(Kind::SendGroup, "<SOS>")};
    if (name == "hoists") {
        QRandomGenerator random(7);
        return hoistTasks(random, 4);
    }
    if (name == "hoist paper")
        return hoistExamTasks(ExamNumber(42));
    if (name == "card paper") {
        // Three choices drawn from the paper's generator beside the right one.
        QList<deck::Card> cards;
        for (const char* item : {"flag:a", "flag:b", "flag:c", "flag:d", "flag:e"})
            cards.append(cardOf(item, deck::Direction::Picture));
        return cardPaper(cards, ExamNumber(2024), [](const deck::Card& card, QRandomGenerator& r) {
            QStringList choices{card.item.id};
            while (choices.size() < 4) {
                const QString other = deck::items()[r.bounded(int(deck::items().size()))].id;
                if (!choices.contains(other))
                    choices.insert(r.bounded(int(choices.size()) + 1), other);
            }
            return choices;
        });
    }
    return {};
}

// A right or a wrong answer to `task`, as a learner would give it.
QString answerTo(const Task& task, bool right)
{
    switch (task.kind) {
    case Kind::Choose:
        return right ? task.item : task.choices.value(task.choices.indexOf(task.item) == 0 ? 1 : 0);
    case Kind::TypeKey:
    case Kind::Flash:
        // The flag's key, as typed in the main window.
        return right ? task.item.section(':', 1) : QStringLiteral("z");
    case Kind::TypeGroup:
    case Kind::ReadLamp: {
        // Lower case and spaced out is still right; one character wrong costs one point.
        QString typed = task.item.toLower();
        if (!right)
            typed[1] = typed[1] == u'x' ? u'y' : u'x';
        return right ? typed.split(QString()).join(' ').trimmed() : typed;
    }
    case Kind::MakeHoist:
        return right ? hoists::make(task.item).keys() : QStringLiteral("q");
    case Kind::ReadHoist:
        return right ? task.item.toLower() : QStringLiteral("Q");
    case Kind::SendGroup:
        // Read as keyed; SOS sent as three letters is not the distress signal.
        return right ? task.item.toLower() : QString(task.item).remove('<').remove('>');
    }
    return {};
}

} // namespace

class TestRounds : public QObject
{
    Q_OBJECT

private slots:
    void rounds_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("tasks");
        QTest::addColumn<QString>("steps"); // R right, W wrong, U take back the last answer
        QTest::addColumn<QString>("asked"); // the items asked in order; empty: not checked
        QTest::addColumn<QString>("kept");  // kind/rating of each answer kept, in order
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("outOf");
        QTest::addColumn<int>("passed"); // 1 or 0 for an exam, -1 otherwise

        QTest::newRow("practice: a wrong answer comes back once, at the end")
            << Mode::Practice << "cards"
            << "W R R W"
            << "flag:a flag:b flag:c flag:a"
            << "choose/1 choose/3 type-key/3 choose/1" << 2 << 4 << -1;
        QTest::newRow("practice: taken back, asked afresh at the end, at most Hard")
            << Mode::Practice << "cards"
            << "R U R R R"
            << "flag:a flag:b flag:c flag:a"
            << "choose/3 type-key/3 choose/2" << 3 << 3 << -1;
        QTest::newRow("practice: a wrong answer taken back does not come back twice")
            << Mode::Practice << "cards"
            << "W U R R W W"
            << "flag:a flag:b flag:c flag:a flag:a"
            << "choose/3 type-key/3 choose/1 choose/1" << 2 << 4 << -1;
        QTest::newRow("practice: taking back twice")
            << Mode::Practice << "cards"
            << "R R U U R R R"
            << "flag:a flag:b flag:c flag:b flag:a"
            << "type-key/3 choose/2 choose/2" << 3 << 3 << -1;
        QTest::newRow("exam: nothing comes back") << Mode::Exam << "cards"
                                                  << "W R R"
                                                  << "flag:a flag:b flag:c"
                                                  << "choose/1 choose/3 type-key/3" << 2 << 3 << 0;
        QTest::newRow("exam: 7 of 10 pass")
            << Mode::Exam << "paper"
            << "W R R W R R R W R R" << QString()
            << "choose/1 choose/3 choose/3 choose/1 choose/3 choose/3 choose/3 choose/1 "
               "choose/3 choose/3"
            << 7 << 10 << 1;
        QTest::newRow("exam: 6 of 10 fail")
            << Mode::Exam << "paper"
            << "W R R W R R R W R W" << QString()
            << "choose/1 choose/3 choose/3 choose/1 choose/3 choose/3 choose/3 choose/1 "
               "choose/3 choose/1"
            << 6 << 10 << 0;
        QTest::newRow("exam: a card paper drawn from its number")
            << Mode::Exam << "card paper"
            << "R W R R R" << QString() << "choose/3 choose/1 choose/3 choose/3 choose/3" << 4 << 5
            << 1;
        QTest::newRow("drill: lamp groups, one slip costs one character")
            << Mode::Drill << "lamp"
            << "R W"
            << "ABC K7Q"
            << "read-lamp/- read-lamp/-" << 5 << 6 << -1;
        QTest::newRow("drill: texts sent, a procedure sign one character")
            << Mode::Drill << "sending"
            << "R W"
            << "DE GBXY <AR> <SOS>"
            << "send/- send/-" << 7 << 8 << -1;
        QTest::newRow("drill: hoists made and read")
            << Mode::Drill << "hoists"
            << "R W W R" << QString() << "make-hoist/- read-hoist/- make-hoist/- read-hoist/-" << 2
            << 4 << -1;
        QTest::newRow("exam: the hoist paper")
            << Mode::Exam << "hoist paper"
            << "R R R R R R R R R W" << QString()
            << "make-hoist/- read-hoist/- make-hoist/- read-hoist/- make-hoist/- read-hoist/- "
               "make-hoist/- read-hoist/- make-hoist/- read-hoist/-"
            << 9 << 10 << 1;
    }

    void rounds()
    {
        QFETCH(Mode, mode);
        QFETCH(QString, tasks);
        QFETCH(QString, steps);
        QFETCH(QString, asked);
        QFETCH(QString, kept);
        QFETCH(int, points);
        QFETCH(int, outOf);
        QFETCH(int, passed);

        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        int undone = 0;
        {
            progress::Store store(path);
            QVERIFY(store.saving());
            Round round(mode, fixture(tasks), {kNow, 0, kPassPercent, {}});
            Recorder recorder(store, mode == Mode::Practice ? QString() : tasks);
            QStringList items;
            qint64 t = kNow;
            for (const QString& step : steps.split(' ')) {
                if (step == "U") {
                    QVERIFY(recorder.undo(round));
                    ++undone;
                    continue;
                }
                QVERIFY(round.current());
                // A copy: answering may grow the round's list of tasks and move its elements.
                const Task task = *round.current();
                items << task.item;
                const Answer* answer =
                    recorder.answer(round, answerTo(task, step == "R"), 900, t += 1000);
                QVERIFY(answer);
                QCOMPARE(answer->mark.right, step == "R");
                QVERIFY(answer->saved);
                QCOMPARE(answer->mark.expected, task.item);
            }
            QVERIFY2(round.finished(), qPrintable(QString::number(round.count())));
            QVERIFY(!round.canUndo() || mode == Mode::Practice);
            if (!asked.isEmpty())
                QCOMPARE(items.join(' '), asked);
            QCOMPARE(round.points(), points);
            QCOMPARE(round.outOf(), outOf);
            if (passed >= 0)
                QCOMPARE(round.passed(), passed == 1);
            QCOMPARE(round.unsavedCount(), 0);
            // Hoist answers read back with the rules their hoists needed.
            if (tasks.startsWith("hoist")) {
                const QList<progress::HoistAnswer> hoisted = store.lastHoistAnswers(100);
                QCOMPARE(hoisted.size(), round.answers().size());
                for (qsizetype i = 0; i < hoisted.size(); ++i) {
                    const progress::HoistAnswer& h = hoisted[hoisted.size() - 1 - i];
                    const int needs = round.answers()[i].task.needs;
                    QCOMPARE(h.group, round.answers()[i].task.item);
                    QCOMPARE((h.firstSubstitute ? 1 : 0) | (h.secondSubstitute ? 2 : 0) |
                                 (h.thirdSubstitute ? 4 : 0) | (h.decimalPoint ? 8 : 0),
                             needs);
                }
            }
        }
        QStringList rows;
        for (const QVariantList& row :
             progressRows(path, "SELECT kind, rating, mode FROM attempts WHERE undone = 0 "
                                "ORDER BY id")) {
            rows << row[0].toString() + '/' + (row[1].isNull() ? "-" : row[1].toString());
            QCOMPARE(row[2].toString(), modeWord(mode));
        }
        QCOMPARE(rows.join(' '), kept);
        QCOMPARE(progressRows(path, "SELECT count(*) FROM attempts WHERE undone = 1")
                     .value(0)
                     .value(0)
                     .toInt(),
                 undone);
    }

    void anItemIsIntroducedOnce()
    {
        const QList<Task> tasks = {cardTask(cardOf("flag:a", deck::Direction::Name)),
                                   cardTask(cardOf("flag:a", deck::Direction::Picture)),
                                   cardTask(cardOf("flag:b", deck::Direction::Name))};
        Round practice(Mode::Practice, tasks, {kNow, 0, kPassPercent, {"flag:b"}});
        QVERIFY(practice.needsIntroduction());
        practice.introduced();
        QVERIFY(!practice.needsIntroduction());
        practice.answer(mark(*practice.current(), "a", 0), -1, false);
        QVERIFY(!practice.needsIntroduction()); // the same item in another direction
        practice.answer(mark(*practice.current(), "flag:a", 0), -1, false);
        QVERIFY(!practice.needsIntroduction()); // an item met in an earlier round
        // An exam introduces nothing.
        QVERIFY(!Round(Mode::Exam, tasks).needsIntroduction());
    }

    void anExamEndsWhenItsTimeIsUp()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        progress::Store store(path);
        Round exam(Mode::Exam, fixture("paper"), {kNow, 60'000, kPassPercent, {}});
        Recorder recorder(store, "paper");
        QVERIFY(recorder.answer(exam, "flag:a", 500, kNow + 1000));
        QCOMPARE(*exam.remaining(kNow + 1000), 59'000);
        // An answer after the limit is refused and kept nowhere.
        QVERIFY(!recorder.answer(exam, "flag:b", 500, kNow + 60'000));
        exam.finish(kNow + 90'000);
        QVERIFY(exam.finished());
        QCOMPARE(exam.takenMs(kNow + 200'000), 60'000);
        QCOMPARE(exam.unanswered().size(), 9);
        QCOMPARE(exam.outOf(), 10);
        QCOMPARE(exam.passMark(), 7);
        QVERIFY(!exam.passed());
        QCOMPARE(store.cards().size(), 1);
        // The answers of one sitting keep when it began.
        QCOMPARE(progressRows(path, "SELECT sitting, source FROM attempts"),
                 QList<QVariantList>({{kNow, "paper"}}));
    }

    void aFailedWriteKeepsNothingAndSaysSo()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        progress::Store store(path);
        Round round(Mode::Practice, fixture("cards"));
        Recorder recorder(store);
        QVERIFY(recorder.answer(round, "flag:a", 500, kNow)->saved);
        const fsrs::Card before = store.card("flag:a", "name")->card;
        {
            // Another program makes the file refuse every answer from now on.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "refuse");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec("CREATE TRIGGER refuse BEFORE INSERT ON attempts BEGIN "
                                       "SELECT RAISE(ABORT, 'refused'); END"));
        }
        QSqlDatabase::removeDatabase("refuse");
        const Answer* lost = recorder.answer(round, "flag:e", 500, kNow + 1000);
        QVERIFY(lost && !lost->saved);
        QVERIFY(recorder.problem().contains("refused"));
        QCOMPARE(round.unsavedCount(), 1);
        // A card answered in a transaction that failed keeps its schedule, or stays unknown.
        QVERIFY(!store.card("flag:b", "picture"));
        QCOMPARE(store.card("flag:a", "name")->card, before);
        // An answer not kept cannot be taken back from the store, only from the round.
        QVERIFY(recorder.undo(round));
        QCOMPARE(round.current()->item, "flag:c");
    }

    void cardPapers()
    {
        // The same number sits the same paper, order and choices alike; every card once.
        const QList<Task> paper = fixture("card paper");
        QCOMPARE(fixture("card paper"), paper);
        QCOMPARE(paper.size(), 5);
        QSet<QString> items;
        for (const Task& task : paper) {
            items.insert(task.item);
            QVERIFY(task.choices.contains(task.item));
        }
        QCOMPARE(items.size(), 5);
        const auto none = [](const deck::Card&, QRandomGenerator&) { return QStringList(); };
        const QList<deck::Card> cards = deck::cardsInTeachingOrder().mid(0, 12);
        QVERIFY(cardPaper(cards, ExamNumber(1), none) != cardPaper(cards, ExamNumber(2), none));
        // No choices drawn: the key is typed.
        QCOMPARE(cardPaper(cards, ExamNumber(1), none).front().kind, Kind::TypeKey);
    }

    void examNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("number"); // -1: no number
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("the largest") << "999999" << 999999;
        QTest::newRow("one past") << "1000000" << -1;
        QTest::newRow("spaces around") << " 42 " << 42;
        QTest::newRow("a sign") << "+5" << -1;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("a letter") << "4a" << -1;
        QTest::newRow("a space inside") << "4 2" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void examNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(int, number);
        const std::optional<ExamNumber> parsed = ExamNumber::parse(typed);
        QCOMPARE(parsed.has_value(), number >= 0);
        if (parsed)
            QCOMPARE(int(parsed->value()), number);
        // A number not typed is drawn; drawn or brought in, it is always in range.
        QVERIFY(ExamNumber::typedOrDrawn(typed).value() <= ExamNumber::kMax);
        QCOMPARE(ExamNumber(5'000'000).value(), ExamNumber::kMax);
    }
};

QTEST_GUILESS_MAIN(TestRounds)
#include "tst_rounds.moc"
