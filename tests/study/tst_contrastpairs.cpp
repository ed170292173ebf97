// The pairs of flags a learner mixes up, from a history of answers: what makes a pair, how pairs
// rank, when one retires and when it comes back.

#include "study/contrastpairs.h"
#include "study/contrastsource.h"

#include <QRandomGenerator>

#include <QDateTime>
#include <QRegularExpression>
#include <QTest>

namespace {

const qint64 kDay0 = QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;

/** Answers written as "b-h@3" (asked B, gave H, on day 3), "b+@3" (B right on day 3); a final
 *  "c" puts the answer in a contrast round begun that day. Each answer a minute after the last. */
QList<progress::Attempt> history(const QStringList& events)
{
    static const QRegularExpression form(QStringLiteral("^(.)([+-])(.?)@(\\d+)(c?)$"));
    QList<progress::Attempt> answers;
    int n = 0;
    for (const QString& event : events) {
        const QRegularExpressionMatch m = form.match(event);
        Q_ASSERT(m.hasMatch());
        progress::Attempt a;
        a.kind = QStringLiteral("choose");
        a.item = QStringLiteral("flag:") + m.captured(1);
        a.direction = QStringLiteral("name");
        a.correct = m.captured(2) == QLatin1String("+");
        a.given = a.correct ? a.item : QStringLiteral("flag:") + m.captured(3);
        a.expected = a.item;
        const qint64 day = kDay0 + m.captured(4).toInt() * kDayMs;
        a.answeredAt = day + (++n) * 60 * 1000;
        if (!m.captured(5).isEmpty()) {
            a.mode = QStringLiteral("drill");
            a.source = study::kContrastSource;
            a.sitting = day;
        } else {
            a.mode = QStringLiteral("practice");
        }
        answers << a;
    }
    return answers;
}

QStringList described(const QList<study::ContrastPair>& pairs)
{
    QStringList list;
    for (const study::ContrastPair& p : pairs)
        list << QStringLiteral("%1%2 %3 %4 r%5%6")
                    .arg(QChar::fromLatin1(kFlagKeys[std::size_t(p.first)]))
                    .arg(QChar::fromLatin1(kFlagKeys[std::size_t(p.second)]))
                    .arg(p.mixUps)
                    .arg(p.retired ? QStringLiteral("retired") : QStringLiteral("live"))
                    .arg(p.rounds)
                    .arg(p.likely ? QStringLiteral(" likely") : QString());
    return list;
}

} // namespace

class TestContrastPairs : public QObject
{
    Q_OBJECT
private slots:
    void pairs_data();
    void pairs();
    void likelyPairsAndItems();
    void roundQuestions();
};

void TestContrastPairs::pairs_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("today");
    QTest::addColumn<QStringList>("expected");
    const QStringList retiring{"b-h@1", "h-b@1", "b+@2", "h+@2", "b+@2", "h+@3", "b+@3"};

    QTest::newRow("one mix-up is no pair") << QStringList{"b-h@1"} << 2 << QStringList{};
    QTest::newRow("twice either way is a pair")
        << QStringList{"b-h@1", "h-b@2"} << 3 << QStringList{"bh 2 live r0"};
    QTest::newRow("other wrong answers are no mix-up")
        << QStringList{"b-h@1", "b-@2", "b-b@2", "b-x@3"} << 4 << QStringList{};
    QTest::newRow("mix-ups older than 30 days are gone")
        << QStringList{"b-h@1", "h-b@2"} << 33 << QStringList{};
    QTest::newRow("the 30 days count back from today")
        << QStringList{"b-h@3", "h-b@4"} << 33 << QStringList{"bh 2 live r0"};
    QTest::newRow("two mix-ups far apart never make a pair")
        << QStringList{"b-h@1", "b-h@50"} << 51 << QStringList{};
    QTest::newRow("most mixed up first, then most recent")
        << QStringList{"b-h@1", "h-b@2", "p-s@3", "s-p@4", "p-s@5", "l-u@6", "u-l@7"} << 8
        << QStringList{"ps 3 live r0", "lu 2 live r0", "bh 2 live r0"};
    QTest::newRow("five right over two days retire it")
        << retiring << 4 << QStringList{"bh 2 retired r0"};
    QTest::newRow("five right on one day do not")
        << QStringList{"b-h@1", "h-b@1", "b+@2", "h+@2", "b+@2", "h+@2", "b+@2"} << 3
        << QStringList{"bh 2 live r0"};
    QTest::newRow("four right over two days do not")
        << QStringList{"b-h@1", "h-b@1", "b+@2", "h+@2", "h+@3", "b+@3"} << 4
        << QStringList{"bh 2 live r0"};
    QTest::newRow("a wrong answer breaks the run")
        << QStringList{"b-h@1", "h-b@1", "b+@2", "h+@2", "b-x@2", "h+@3", "b+@3", "h+@3", "b+@3"}
        << 4 << QStringList{"bh 2 live r0"};
    QTest::newRow("answers to other flags leave the run alone")
        << QStringList{"b-h@1", "h-b@1", "b+@2", "h+@2", "x-y@2", "b+@2", "h+@3", "b+@3"} << 4
        << QStringList{"bh 2 retired r0"};
    QTest::newRow("back after a new mix-up")
        << retiring + QStringList{"h-b@5"} << 6 << QStringList{"bh 3 live r0"};
    QTest::newRow("back after a new mix-up once the first are old")
        << retiring + QStringList{"b-h@40"} << 41 << QStringList{"bh 1 live r0"};
    QTest::newRow("contrast rounds counted once each")
        << QStringList{"b-h@1", "h-b@1", "b+@2c", "h+@2c", "b-h@3c", "p-s@3", "s-p@3"} << 4
        << QStringList{"bh 3 live r2", "ps 2 live r0"};
}

void TestContrastPairs::pairs()
{
    QFETCH(QStringList, events);
    QFETCH(int, today);
    QFETCH(QStringList, expected);
    const qint64 now = kDay0 + today * kDayMs;
    QCOMPARE(described(study::contrastPairs(history(events), now)), expected);
    // The answers' order in the list does not matter.
    QList<progress::Attempt> reversed = history(events);
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(described(study::contrastPairs(reversed, now)), expected);
}

void TestContrastPairs::likelyPairsAndItems()
{
    // A new learner gets the likely pairs, which retire as the learner's own do; mix-ups of
    // their own take their place.
    const std::vector<std::pair<int, int>> likely{{28, 25}, {17, 20}};
    const qint64 now = kDay0 + 5 * kDayMs;
    QCOMPARE(described(study::contrastPairs({}, now, likely)),
             (QStringList{"ps 0 live r0 likely", "hk 0 live r0 likely"}));
    const QStringList told{"p+@2", "s+@2", "p+@3", "s+@3", "p+@3"};
    QCOMPARE(described(study::contrastPairs(history(told), now, likely)),
             (QStringList{"ps 0 retired r0 likely", "hk 0 live r0 likely"}));
    QCOMPARE(described(study::contrastPairs(history({"b-h@1", "h-b@1"}), now, likely)),
             QStringList{"bh 2 live r0"});
    // The partners of a flag, and item ids.
    const auto pairs = study::contrastPairs(history({"b-h@1", "h-b@1", "b-e@2", "e-b@2"}), now);
    QCOMPARE(study::partnersOf(pairs, QStringLiteral("flag:b")), (QStringList{"flag:e", "flag:h"}));
    QCOMPARE(study::partnersOf(pairs, QStringLiteral("flag:e")), QStringList{"flag:b"});
    QCOMPARE(study::flagItemId(11), QStringLiteral("flag:b"));
    QCOMPARE(study::flagOfItem(QStringLiteral("flag:#")), FlagIndex(39));
    QCOMPARE(study::flagOfItem(QStringLiteral("signal:NC")), FlagIndex(-1));
}

void TestContrastPairs::roundQuestions()
{
    // Two pairs, the first with a third flag: each pair's questions take turns, half on each
    // flag, never three in a row on one, choices only the pair's flags and now and then the third.
    study::ContrastPair ps{25, 28};
    study::ContrastPair hk{17, 20};
    for (quint32 seed = 1; seed <= 20; ++seed) {
        QRandomGenerator random(seed);
        const QList<study::Task> tasks = study::contrastTasks({ps, hk}, {35, -1}, random);
        QCOMPARE(tasks.size(), 2 * study::kContrastQuestionsPerPair);
        QList<FlagIndex> asked[2];
        int thirds = 0;
        for (qsizetype i = 0; i < tasks.size(); ++i) {
            const study::Task& t = tasks[i];
            const study::ContrastPair& pair = i % 2 == 0 ? ps : hk;
            const FlagIndex flag = study::flagOfItem(t.item);
            QVERIFY(pair.has(flag));
            QCOMPARE(t.direction, QStringLiteral("name"));
            QVERIFY(t.choices.contains(study::flagItemId(pair.first)) &&
                    t.choices.contains(study::flagItemId(pair.second)));
            if (t.choices.size() == 3) {
                QCOMPARE(i % 2, 0);
                QCOMPARE(t.choices.count(QStringLiteral("flag:z")), 1);
                ++thirds;
            } else {
                QCOMPARE(t.choices.size(), 2);
            }
            asked[i % 2] << flag;
        }
        QCOMPARE(thirds, study::kContrastQuestionsPerPair / study::kThirdChoiceEvery);
        for (const QList<FlagIndex>& flags : asked) {
            QCOMPARE(flags.count(flags.first()), study::kContrastQuestionsPerPair / 2);
            for (qsizetype i = 2; i < flags.size(); ++i)
                QVERIFY(!(flags[i] == flags[i - 1] && flags[i] == flags[i - 2]));
        }
    }
}

QTEST_GUILESS_MAIN(TestContrastPairs)
#include "tst_contrastpairs.moc"
