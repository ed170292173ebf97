// Answer times in grading: a right answer slower than the limit of its kind of question counts
// as Hard, a limit grows to the learner's own pace once they have answered that kind often, an
// exam may count slow answers as wrong, and a card is fluent when its last three answers were
// right and in time. The limits in the rows are the program's defaults, written out by hand.

#include "../support/progressrows.h"
#include "../support/tempstore.h"
#include "learning/practicesettings.h"
#include "study/recorder.h"
#include "study/round.h"
#include "study/speed.h"

#include <QTest>

using namespace study;

Q_DECLARE_METATYPE(fsrs::Rating)

namespace {

constexpr qint64 kNow = 1772409600000;
constexpr qint64 kDayMs = 24 * 3600 * 1000;

Task card(const char* item, deck::Direction direction, bool typed = false)
{
    const deck::Card c{*deck::item(QString::fromLatin1(item)), direction};
    return typed ? cardTask(c) : cardTask(c, {c.item.id, "flag:z", "flag:y", "flag:x"});
}

QString rightAnswer(const Task& task)
{
    if (task.kind == Kind::Choose)
        return task.item;
    const QString key = task.item.section(':', 1);
    return key.size() == 1 ? key : key.toLower();
}

Round::Options grading(bool slowIsWrong = false)
{
    Round::Options options;
    options.startMs = kNow;
    options.speed = SpeedLimits(PracticeSettings());
    options.slowIsWrong = slowIsWrong;
    return options;
}

} // namespace

class TestSpeed : public QObject
{
    Q_OBJECT

private slots:
    void gradedByTime_data();
    void gradedByTime();
    void limitFollowsTheLearner_data();
    void limitFollowsTheLearner();
    void fluentItems();
};

void TestSpeed::gradedByTime_data()
{
    QTest::addColumn<Task>("task");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("graded");      // grading by time on
    QTest::addColumn<bool>("slowIsWrong"); // an exam's choice
    QTest::addColumn<fsrs::Rating>("rating");
    QTest::addColumn<bool>("slow");

    using D = deck::Direction;
    using R = fsrs::Rating;
    const Task name = card("flag:a", D::Name);
    QTest::newRow("name in 2.9 s: Good")
        << name << 2900ll << true << true << false << R::Good << false;
    QTest::newRow("name in 3.1 s: Hard")
        << name << 3100ll << true << true << false << R::Hard << true;
    QTest::newRow("name wrong at once: Again")
        << name << 500ll << false << true << false << R::Again << false;
    QTest::newRow("picture in 3.5 s: Hard")
        << card("flag:b", D::Picture) << 3500ll << true << true << false << R::Hard << true;
    QTest::newRow("meaning in 5.9 s: Good")
        << card("flag:c", D::Meaning) << 5900ll << true << true << false << R::Good << false;
    QTest::newRow("flag from its meaning in 6.1 s: Hard")
        << card("flag:c", D::FromMeaning) << 6100ll << true << true << false << R::Hard << true;
    QTest::newRow("Morse in 3.1 s after the sound: Hard")
        << card("flag:d", D::Morse) << 3100ll << true << true << false << R::Hard << true;
    QTest::newRow("signal from its hoist in 3.9 s: Good")
        << card("signal:NC", D::Signal) << 3900ll << true << true << false << R::Good << false;
    QTest::newRow("hoist from its signal in 4.1 s: Hard")
        << card("signal:NC", D::Hoist) << 4100ll << true << true << false << R::Hard << true;
    QTest::newRow("one key in 2.1 s: Hard")
        << card("flag:e", D::Morse, true) << 2100ll << true << true << false << R::Hard << true;
    QTest::newRow("two keys in 2.9 s: Good") << card("signal:NC", D::Signal, true) << 2900ll << true
                                             << true << false << R::Good << false;
    QTest::newRow("two keys in 3.1 s: Hard")
        << card("signal:NC", D::Signal, true) << 3100ll << true << true << false << R::Hard << true;
    QTest::newRow("grading by time off: 20 s is Good")
        << name << 20000ll << true << false << false << R::Good << false;
    QTest::newRow("exam counting slow as wrong: Again")
        << name << 3100ll << true << true << true << R::Again << true;
    QTest::newRow("exam counting slow as wrong, in time: Good")
        << name << 2000ll << true << true << true << R::Good << false;
}

void TestSpeed::gradedByTime()
{
    QFETCH(Task, task);
    QFETCH(qint64, elapsedMs);
    QFETCH(bool, right);
    QFETCH(bool, graded);
    QFETCH(bool, slowIsWrong);
    QFETCH(fsrs::Rating, rating);
    QFETCH(bool, slow);

    TempStore fixture;
    Round::Options options = graded ? grading(slowIsWrong) : Round::Options{kNow};
    Round round(slowIsWrong ? Mode::Exam : Mode::Practice, {task}, options);
    Recorder recorder(fixture.store);
    const QString given = right ? rightAnswer(task) : QStringLiteral("flag:z");
    const Answer* answer = recorder.answer(round, given, elapsedMs, kNow + elapsedMs);
    QVERIFY(answer && answer->saved);
    QCOMPARE(answer->mark.slow, slow);
    QCOMPARE(answer->mark.right, right && !(slow && slowIsWrong));
    QCOMPARE(answer->rating, rating);
    // The store keeps the same grade, and the time.
    const QList<QVariantList> rows =
        progressRows(fixture.path(), "SELECT rating, elapsed_ms, correct FROM attempts");
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][0].toInt(), int(rating));
    QCOMPARE(rows[0][1].toLongLong(), elapsedMs);
    QCOMPARE(rows[0][2].toBool(), answer->mark.right);
}

void TestSpeed::limitFollowsTheLearner_data()
{
    QTest::addColumn<double>("setting"); // the limit of pictures in the settings, in seconds
    QTest::addColumn<QList<qint64>>("times");
    QTest::addColumn<qint64>("limitMs");

    const auto times = [](int count, qint64 first, qint64 step) {
        QList<qint64> t;
        for (int i = 0; i < count; ++i)
            t.append(first + i * step);
        return t;
    };
    QTest::newRow("49 answers of 5 s: the default stands") << 3.0 << times(49, 5000, 0) << 3000ll;
    QTest::newRow("50 answers of 5 s: 7.5 s") << 3.0 << times(50, 5000, 0) << 7500ll;
    // 1000, 1100, ..., 5900: the middle two are 3400 and 3500.
    QTest::newRow("an even count: the mean of the middle two, 3.45 s x 1.5")
        << 3.0 << times(50, 1000, 100) << 5175ll;
    QTest::newRow("51 answers: the middle one, 3.5 s x 1.5")
        << 3.0 << times(51, 1000, 100) << 5250ll;
    QTest::newRow("quick answers never lower the limit") << 3.0 << times(60, 800, 0) << 3000ll;
    QTest::newRow("a setting above the learner's pace stands")
        << 10.0 << times(60, 4000, 0) << 10000ll;
    QTest::newRow("a setting below 1 s is 1 s") << 0.2 << times(3, 800, 0) << 1000ll;
}

void TestSpeed::limitFollowsTheLearner()
{
    QFETCH(double, setting);
    QFETCH(QList<qint64>, times);
    QFETCH(qint64, limitMs);

    // Through the store: right answers to flag-to-name questions, one a minute.
    TempStore fixture;
    Recorder recorder(fixture.store);
    QList<Task> tasks;
    for (int i = 0; i < times.size(); ++i)
        tasks.append(card("flag:a", deck::Direction::Name));
    Round round(Mode::Drill, tasks, {kNow});
    for (int i = 0; i < times.size(); ++i)
        QVERIFY(recorder.answer(round, "flag:a", times[i], kNow + i * 60000));
    // A wrong answer's time and another kind's times do not count.
    Round other(Mode::Drill,
                {card("flag:a", deck::Direction::Name), card("flag:b", deck::Direction::Meaning)},
                {kNow});
    QVERIFY(recorder.answer(other, "flag:z", 100, kNow));
    QVERIFY(recorder.answer(other, "flag:b", 100, kNow));

    PracticeSettings settings;
    settings.slow.pictures = setting;
    const SpeedLimits limits = speedLimits(settings, fixture.store);
    QCOMPARE(limits.limitMs(Pace::Pictures), limitMs);
    QCOMPARE(limits.limitMs(Pace::Meanings), 6000);
}

void TestSpeed::fluentItems()
{
    // Flag A by name and by meaning, flag B by name: A's name three times right and in time, its
    // meaning right three times but the first slow; B's name right three times in time, after an
    // old wrong one. Then A's meaning answered in time once more.
    using D = deck::Direction;
    TempStore fixture;
    Recorder recorder(fixture.store);
    const SpeedLimits limits{PracticeSettings()};
    qint64 t = kNow;
    auto answer = [&](const Task& task, bool right, qint64 elapsed) {
        Round round(Mode::Drill, {task}, {t});
        QVERIFY(recorder.answer(round, right ? task.item : QStringLiteral("flag:z"), elapsed, t));
        t += kDayMs;
    };
    const Task aName = card("flag:a", D::Name);
    const Task aMeaning = card("flag:a", D::Meaning);
    const Task bName = card("flag:b", D::Name);
    answer(bName, false, 1000);
    for (int i = 0; i < 3; ++i) {
        answer(aName, true, 2000);
        answer(aMeaning, true, i == 0 ? 6500 : 4000);
        answer(bName, true, 2500);
    }
    const QList<deck::Card> cards{*aName.card(), *aMeaning.card(), *bName.card()};
    QCOMPARE(study::fluentItems(cards, fixture.store, limits), QSet<QString>{"flag:b"});
    // Only the cards asked count: A by name alone is fluent.
    QCOMPARE(study::fluentItems({*aName.card(), *bName.card()}, fixture.store, limits),
             (QSet<QString>{"flag:a", "flag:b"}));
    // The slow answer is no longer among A's meaning's last three.
    answer(aMeaning, true, 3000);
    QCOMPARE(study::fluentItems(cards, fixture.store, limits), (QSet<QString>{"flag:a", "flag:b"}));
    // A wrong answer ends it.
    answer(bName, false, 1000);
    QCOMPARE(study::fluentItems(cards, fixture.store, limits), QSet<QString>{"flag:a"});
}

QTEST_GUILESS_MAIN(TestSpeed)
#include "tst_speed.moc"
