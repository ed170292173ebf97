#pragma once
// The pairs of flags the learner mixes up (or, before any mix-up, the pairs likely to be mixed
// up): both pictures, how often they were mixed up in the last 30 days, the contrast rounds done,
// live or retired, and "Practise this pair". The progress window owns it.

#include "study/contrastpairs.h"

#include <QWidget>

class QVBoxLayout;

class PairList : public QWidget
{
    Q_OBJECT
public:
    explicit PairList(QWidget* parent = nullptr);

    /** Shows these pairs in their order; a line saying so when there are none. */
    void setPairs(const QList<study::ContrastPair>& pairs);
    const QList<study::ContrastPair>& pairs() const { return m_pairs; }

    /** The sentence shown for a pair ("Mixed up 3 times in 30 days; 1 contrast round; live"). */
    static QString sentence(const study::ContrastPair& pair);

signals:
    /** The learner asked for a contrast round on this pair. */
    void contrastRequested(const study::ContrastPair& pair);

private:
    QList<study::ContrastPair> m_pairs;
    QVBoxLayout* m_rows = nullptr;
};
