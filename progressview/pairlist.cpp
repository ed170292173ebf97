#include "progressview/pairlist.h"

#include "codes/deck.h"
#include "practice/flagpicture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kPicture(42, 28);

FlagPicture* picture(FlagIndex flag, QWidget* parent)
{
    auto* picture = new FlagPicture(parent);
    picture->setFlags({flag});
    picture->setFixedSize(kPicture);
    picture->setAccessibleName(flagDescription(flag));
    return picture;
}

} // namespace

PairList::PairList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("contrastPairs"));
    setAccessibleName(tr("Pairs of flags to tell apart"));
    m_rows = new QVBoxLayout(this);
    m_rows->setContentsMargins(0, 0, 0, 0);
    setPairs({});
}

QString PairList::sentence(const study::ContrastPair& pair)
{
    const QString names =
        tr("%1 and %2")
            .arg(deck::name(deck::flagItem(pair.first)), deck::name(deck::flagItem(pair.second)));
    QString mixed = tr("often mixed up by learners");
    if (!pair.likely)
        mixed = pair.mixUps == 1
                    ? tr("mixed up once in the last 30 days")
                    : tr("mixed up %n times in the last 30 days", nullptr, pair.mixUps);
    const QString rounds = pair.rounds == 1 ? tr("one contrast round")
                                            : tr("%n contrast rounds", nullptr, pair.rounds);
    const QString state = pair.retired ? tr("retired: told apart") : tr("live");
    return tr("%1: %2; %3; %4.").arg(names, mixed, rounds, state);
}

void PairList::setPairs(const QList<study::ContrastPair>& pairs)
{
    m_pairs = pairs;
    while (QLayoutItem* row = m_rows->takeAt(0)) {
        delete row->widget();
        delete row;
    }
    if (pairs.isEmpty()) {
        auto* none = new QLabel(tr("No pairs to tell apart."), this);
        none->setObjectName(QStringLiteral("noPairs"));
        m_rows->addWidget(none);
        return;
    }
    for (int i = 0; i < pairs.size(); ++i) {
        const study::ContrastPair pair = pairs[i];
        auto* row = new QWidget(this);
        row->setObjectName(QStringLiteral("pair%1").arg(i + 1));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(picture(pair.first, row));
        layout->addWidget(picture(pair.second, row));
        auto* text = new QLabel(sentence(pair), row);
        text->setObjectName(QStringLiteral("text"));
        text->setWordWrap(true);
        layout->addWidget(text, 1);
        auto* practise = new QPushButton(tr("Practise this pair"), row);
        practise->setObjectName(QStringLiteral("practisePair"));
        practise->setAccessibleName(tr("Practise %1 and %2")
                                        .arg(deck::name(deck::flagItem(pair.first)),
                                             deck::name(deck::flagItem(pair.second))));
        connect(practise, &QPushButton::clicked, this,
                [this, pair] { emit contrastRequested(pair); });
        layout->addWidget(practise);
        m_rows->addWidget(row);
    }
}
