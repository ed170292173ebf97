// Writes a progress file as a learner's first month would leave it, through the program's own
// store: each day the cards that are due, then a few new ones in teaching order, most answered
// right and the rest with one of the choices a question would offer; the last day ends with an
// exam. Fixed seed, so the same file each time but for the dates: practice ends a few days
// before now, the exam just before now.
//
//   progress_fixture PATH

#include "../support/cardanswers.h"
#include "codes/deck.h"
#include "practice/quiz.h"
#include "progress/store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>

#include <cstdio>

namespace {

constexpr qint64 kMinute = 60 * 1000;
constexpr qint64 kDay = 24 * 60 * kMinute;
constexpr int kDays = 30;
constexpr int kNewPerDay = 7;
constexpr int kDuePerDay = 25;
constexpr int kRightInHundred = 82;
constexpr int kDaysOff = 4;

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: progress_fixture PATH\n", stderr);
        return 2;
    }
    progress::Store store(QString::fromLocal8Bit(argv[1]));
    if (!store.saving()) {
        std::fprintf(stderr, "progress_fixture: %s\n", qPrintable(store.problem()));
        return 1;
    }
    QRandomGenerator random(20240607);
    // Practice stops a few days before now, so that some flags are already fading.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 end = now - kDaysOff * kDay;
    const QList<deck::Card>& teaching = deck::cardsInTeachingOrder();
    qsizetype nextNew = 0;
    int answers = 0;

    auto give = [&](const deck::Card& card, qint64 at, const QString& exam = {}) {
        const bool right = int(random.bounded(100)) < kRightInHundred;
        QString given = card.item.id;
        if (!right) {
            const quiz::Question q = quiz::makeQuestion(card, false, random);
            given = q.choices[(q.correctIndex + 1 + int(random.bounded(3))) % q.choices.size()].id;
        }
        answerCard(store, card.item.id, deck::directionWord(card.direction),
                   right ? fsrs::Rating::Good : fsrs::Rating::Again, right, given, 4000, at, exam);
        ++answers;
    };

    for (int day = kDays - 1; day >= 0; --day) {
        qint64 at = end - day * kDay - 40 * kMinute;
        if (day % 6 == 5)
            continue; // a day off now and then
        for (const progress::CardRow& row : store.dueCards(at, kDuePerDay)) {
            const std::optional<deck::Item> item = deck::item(row.item);
            const std::optional<deck::Direction> d = deck::directionFromWord(row.direction);
            if (item && d)
                give({*item, *d}, at += 20'000);
        }
        for (int i = 0; i < kNewPerDay && nextNew < teaching.size(); ++i)
            give(teaching[nextNew++], at += 20'000);
    }
    // A short exam of the first ten letters by name, just before the end.
    qint64 at = now - 5 * kMinute;
    for (FlagIndex f = 10; f < 20; ++f)
        give({deck::flagItem(f), deck::Direction::Name}, at += 10'000, QStringLiteral("flags"));
    std::printf("progress_fixture: %d answers in %s\n", answers, argv[1]);
    return 0;
}
