// A second Pennolo for the tests: answers cards of a progress file in a loop and prints the id
// of each answer as soon as it is committed.
//   progress_answerer FILE COUNT SEED    (COUNT -1: until killed)

#include "../support/cardanswers.h"
#include "progress/store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fputs("usage: progress_answerer FILE COUNT SEED\n", stderr);
        return 2;
    }
    progress::Store store(args[1]);
    if (!store.saving()) {
        std::fprintf(stderr, "not saving: %s\n", qPrintable(store.problem()));
        return 1;
    }
    const int count = args[2].toInt();
    QRandomGenerator random(args[3].toUInt());
    const QStringList items = {"flag:a", "flag:b", "signal:NC"};
    for (int i = 0; count < 0 || i < count; ++i) {
        const QString item = items[random.bounded(int(items.size()))];
        const auto rating = fsrs::Rating(1 + random.bounded(4));
        const progress::AnswerResult result =
            answerCard(store, item, "name", rating, rating != fsrs::Rating::Again, item, 500,
                       QDateTime::currentMSecsSinceEpoch());
        if (!result.saved) {
            std::fprintf(stderr, "not saved: %s\n", qPrintable(store.problem()));
            return 1;
        }
        std::printf("%lld\n", static_cast<long long>(result.reviewId));
        std::fflush(stdout);
    }
    return 0;
}
