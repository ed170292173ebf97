#pragma once
// The texts last sent with the key, one row each, oldest at the bottom: when, what was asked,
// what was read, and the figures of the keying (speed, dah to dit, letter spacing, evenness), so
// that the learner sees them change over time. The progress window shows it on a tab.

#include "progress/records.h"

#include <QTreeWidget>

class SendingHistory : public QTreeWidget
{
    Q_OBJECT
public:
    explicit SendingHistory(QWidget* parent = nullptr);

    /** Shows `texts`, newest first. */
    void setTexts(const QList<progress::SentText>& texts);
};
