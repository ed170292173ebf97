#include "bench/progressfixture.h"

#include "codes/deck.h"
#include "progress/store.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <utility>
#include <vector>

namespace {
constexpr qint64 kDay = 24 * 3600 * 1000LL;
} // namespace

// A year of answers over every item in every direction, written directly in one transaction.
bool fillProgressFile(const QString& path, qint64 now, int reviews)
{
    {
        progress::Store create(path);
    }
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        ok = ok && query.exec("BEGIN");
        QStringList items;
        for (const deck::Item& item : deck::items())
            items << item.id;
        std::vector<std::pair<QString, QString>> cards;
        for (const deck::Card& card : deck::cardsInTeachingOrder())
            cards.emplace_back(card.item.id, deck::directionWord(card.direction));
        QRandomGenerator random(42);
        query.prepare("INSERT INTO cards(item, direction, state, learning_steps, due, stability, "
                      "difficulty, reps, lapses, last_review) VALUES(?, ?, 2, 0, ?, 10, 5, ?, 0, "
                      "?)");
        for (const auto& [item, direction] : cards) {
            query.addBindValue(item);
            query.addBindValue(direction);
            query.addBindValue(now + qint64(random.bounded(60)) * kDay - 30 * kDay);
            query.addBindValue(reviews / int(cards.size()));
            query.addBindValue(now - kDay);
            ok = ok && query.exec();
        }
        query.prepare("INSERT INTO attempts(kind, item, direction, expected, card_id, "
                      "answered_at, rating, correct, given, elapsed_ms, source, mode, "
                      "prev_state, prev_learning_steps, prev_due, prev_stability, "
                      "prev_difficulty, prev_reps, prev_lapses, prev_last_review) "
                      "VALUES('choose', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 2, 0, 0, 10, 5, 1, 0, "
                      "0)");
        for (int i = 0; i < reviews && ok; ++i) {
            const int card = int(random.bounded(int(cards.size())));
            const bool right = random.bounded(100) < 80;
            const QString answer =
                right ? cards[std::size_t(card)].first : items[random.bounded(int(items.size()))];
            query.addBindValue(cards[std::size_t(card)].first);
            query.addBindValue(cards[std::size_t(card)].second);
            query.addBindValue(cards[std::size_t(card)].first);
            query.addBindValue(card + 1);
            query.addBindValue(now - 365 * kDay + qint64(i) * (365 * kDay / reviews));
            query.addBindValue(right ? 3 : 1);
            query.addBindValue(right ? 1 : 0);
            query.addBindValue(answer);
            query.addBindValue(500 + int(random.bounded(4000)));
            const bool exam = i % 1000 >= 980;
            query.addBindValue(exam ? QVariant(QStringLiteral("Letters")) : QVariant());
            query.addBindValue(exam ? QStringLiteral("exam") : QStringLiteral("practice"));
            ok = query.exec();
        }
        ok = ok && query.exec("COMMIT");
    }
    QSqlDatabase::removeDatabase("fill");
    return ok;
}
