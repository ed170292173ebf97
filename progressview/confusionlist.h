#pragma once
// The pairs of items the learner mixes up most: both pictures side by side and how often one
// was given for the other. The progress window owns it.

#include "progress/records.h"

#include <QWidget>

class QVBoxLayout;

class ConfusionList : public QWidget
{
    Q_OBJECT
public:
    explicit ConfusionList(QWidget* parent = nullptr);

    /** Shows these pairs, most frequent first; a line saying so when there are none. */
    void setConfusions(const QList<progress::Confusion>& confusions);
    const QList<progress::Confusion>& confusions() const { return m_confusions; }

    /** The sentence shown for a pair ("Asked H Hotel, answered K Kilo, 4 times"). */
    static QString sentence(const progress::Confusion& confusion);

private:
    QList<progress::Confusion> m_confusions;
    QVBoxLayout* m_rows = nullptr;
};
