// The learner's figures over a progress file holding answers of every kind: cards chosen and
// typed in practice and in an exam, hoists made in an exam and read in a drill, a group read
// from the lamp, and an answer taken back. The answers per day, the right answers per direction
// and per kind, the confusions, readiness, the learnt count and the last exam each see every
// answer that concerns them. Calendar days are UTC days here (TZ=UTC).

#include "../support/tempstore.h"
#include "learning/practicesettings.h"
#include "progressview/mastery.h"

#include <QDateTime>
#include <QTest>

namespace {

constexpr qint64 kMinute = 60LL * 1000;
constexpr qint64 kDay = 24 * 60 * kMinute;
// 10 March 2026, 12:00 UTC: the day of most answers; the figures are read an hour later.
const qint64 kDayOf = QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
const qint64 kNow = kDayOf + 60 * kMinute;
const qint64 kCardSitting = kDayOf + 10 * kMinute;
const qint64 kHoistSitting = kDayOf + 20 * kMinute;

progress::Attempt cardAnswer(const char* kind, const char* item, const char* direction,
                             const char* given, qint64 at)
{
    progress::Attempt a;
    a.kind = QLatin1String(kind);
    a.mode = QStringLiteral("practice");
    a.item = QLatin1String(item);
    a.direction = QLatin1String(direction);
    a.given = QLatin1String(given);
    a.expected = a.item;
    a.correct = a.given == a.item;
    a.rating = a.correct ? fsrs::Rating::Good : fsrs::Rating::Again;
    a.answeredAt = at;
    return a;
}

progress::Attempt inExam(progress::Attempt a, const char* exam, qint64 sitting)
{
    a.mode = QStringLiteral("exam");
    a.source = QLatin1String(exam);
    a.sitting = sitting;
    return a;
}

progress::Attempt otherAnswer(const char* kind, const char* mode, const char* item,
                              const char* given, bool right, qint64 at)
{
    progress::Attempt a;
    a.kind = QLatin1String(kind);
    a.mode = QLatin1String(mode);
    a.item = QLatin1String(item);
    a.given = QLatin1String(given);
    a.expected = a.item;
    a.correct = right;
    a.answeredAt = at;
    return a;
}

} // namespace

class TestFigures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_files.reset(); }
    void overviewSeesEveryKind();
    void lastExamIsTheLastThatAskedCards();

private:
    progress::Store& store() { return m_files->store; }
    std::unique_ptr<TempStore> m_files;
};

void TestFigures::init()
{
    m_files = std::make_unique<TempStore>();
    QVERIFY(store().saving());
    const progress::Attempt answers[] = {
        // M's name right twice (learning, then in review) and then wrong: relearning.
        cardAnswer("choose", "flag:m", "name", "flag:m", kDayOf - 10 * kDay),
        cardAnswer("choose", "flag:m", "name", "flag:m", kDayOf - 9 * kDay),
        cardAnswer("type-key", "flag:m", "name", "flag:n", kDayOf),
        // B's picture mixed up with D, chosen once and typed once.
        cardAnswer("choose", "flag:b", "picture", "flag:d", kDayOf + kMinute),
        cardAnswer("type-key", "flag:b", "picture", "flag:d", kDayOf + 2 * kMinute),
        cardAnswer("choose", "flag:b", "name", "flag:b", kDayOf + 3 * kMinute),
        // An exam of cards: H taken for K, C right.
        inExam(cardAnswer("choose", "flag:h", "name", "flag:k", kCardSitting), "flags",
               kCardSitting),
        inExam(cardAnswer("type-key", "flag:c", "name", "flag:c", kCardSitting + kMinute), "flags",
               kCardSitting),
        // Then the hoist exam, a hoist drill and a group from the lamp.
        inExam(otherAnswer("make-hoist", "exam", "VV", "v,", true, kHoistSitting), "substitutes",
               kHoistSitting),
        inExam(otherAnswer("read-hoist", "exam", "AABA", "ABBA", false, kHoistSitting + kMinute),
               "substitutes", kHoistSitting),
        otherAnswer("read-hoist", "drill", "1.2", "1.2", true, kDayOf + 30 * kMinute),
        otherAnswer("read-lamp", "drill", "KR", "KA", false, kDayOf + 31 * kMinute),
    };
    for (const progress::Attempt& a : answers)
        QVERIFY2(store().record(a).saved, qPrintable(a.kind + a.item));
    // An answer taken back counts nowhere.
    const qint64 taken =
        store()
            .record(cardAnswer("choose", "flag:x", "picture", "flag:d", kDayOf + 40 * kMinute))
            .reviewId;
    QVERIFY(store().undo(taken));
    QCOMPARE(store().card(QStringLiteral("flag:m"), QStringLiteral("name"))->card.state,
             fsrs::State::Relearning);
}

void TestFigures::overviewSeesEveryKind()
{
    PracticeSettings letters;
    letters.courses = {QStringLiteral("letters")};
    const mastery::Overview o = mastery::read(store(), kNow, letters);

    // Eleven answers on the day, every kind; none the day before, two ten and nine days ago.
    QCOMPARE(o.perDay.size(), mastery::kRecentDays);
    QCOMPARE(o.perDay.last().day, QDate(2026, 3, 10));
    QCOMPARE(o.perDay.last().reviews, 10);
    QCOMPARE(o.perDay.last().right, 4);
    QCOMPARE(o.perDay[o.perDay.size() - 2].reviews, 0);
    int total = 0;
    for (const progress::DayCount& d : o.perDay)
        total += d.reviews;
    QCOMPARE(total, 12);

    // Cards by direction whatever the task and mode; hoists and lamp groups by kind.
    QStringList scores;
    for (const progress::DirectionScore& s : o.byDirection)
        scores << QStringLiteral("%1%2 %3/%4").arg(s.direction, s.kind).arg(s.right).arg(s.reviews);
    QCOMPARE(scores, QStringList({"name 4/6", "picture 0/2", "make-hoist 1/1", "read-hoist 1/2",
                                  "read-lamp 0/1"}));

    // A typed key names a flag as a choice does; the exam's mix-up counts too.
    QCOMPARE(o.confusions.size(), 3);
    QCOMPARE(o.confusions[0].asked, QStringLiteral("flag:b"));
    QCOMPARE(o.confusions[0].answered, QStringLiteral("flag:d"));
    QCOMPARE(o.confusions[0].count, 2);
    QStringList others = {o.confusions[1].asked + o.confusions[1].answered,
                          o.confusions[2].asked + o.confusions[2].answered};
    others.sort();
    QCOMPARE(others, QStringList({"flag:hflag:k", "flag:mflag:n"}));

    // An exam's answer is a card's last answer: H's name counts nothing, C's name counts.
    const mastery::ItemMastery* h = mastery::find(o, QStringLiteral("flag:h"));
    const mastery::ItemMastery* c = mastery::find(o, QStringLiteral("flag:c"));
    QVERIFY(h && c);
    QCOMPARE(h->directions.value(0).recall.value_or(-1), 0.0);
    QCOMPARE(h->directions.value(0).reviews, 1);
    QVERIFY(c->directions.value(0).recall.value_or(0) > 0.5);
    QVERIFY(c->directions.value(0).lastRight);

    // M lapsed after it was learnt: relearning is still learnt, as the rounds count it.
    QCOMPARE(o.counts.learnt, 1);
    QCOMPARE(o.counts.total, 52);
}

void TestFigures::lastExamIsTheLastThatAskedCards()
{
    // The hoist exam came after the card exam, but "Missed last time" asks cards again: the card
    // exam, with its typed answer counted and its mix-up missed.
    std::optional<progress::ExamSummary> last = store().lastExam();
    QVERIFY(last);
    QCOMPARE(last->exam, QStringLiteral("flags"));
    QCOMPARE(last->questions, 2);
    QCOMPARE(last->right, 1);
    QCOMPARE(last->startedAt, kCardSitting);
    QCOMPARE(last->endedAt, kCardSitting + kMinute);
    QCOMPARE(last->missed.size(), 1);
    QCOMPARE(last->missed[0].item, QStringLiteral("flag:h"));
    QCOMPARE(last->missed[0].direction, QStringLiteral("name"));
    QCOMPARE(last->missed[0].answer, QStringLiteral("flag:k"));

    // A later sitting of the same exam replaces it, answers of another sitting left out.
    const qint64 again = kNow + kMinute;
    QVERIFY(store()
                .record(inExam(cardAnswer("choose", "flag:c", "picture", "flag:e", again), "flags",
                               again))
                .saved);
    last = store().lastExam();
    QVERIFY(last);
    QCOMPARE(last->questions, 1);
    QCOMPARE(last->missed.value(0).item, QStringLiteral("flag:c"));
}

QTEST_MAIN(TestFigures)
#include "tst_figures.moc"
