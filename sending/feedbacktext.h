#pragma once
// What the sending page writes about a text keyed and a round sent, in the learner's language:
// each character asked against what was read, the figures of the keying beside the standard, and
// the round's result. Kept apart from the page so that the page holds only its widgets and flow.

#include "keying/keyreading.h"
#include "study/round.h"

#include <QCoreApplication>
#include <QString>

/** The check mark and the cross that go with each result, beside its colour. */
inline constexpr QChar kRight(0x2713);
inline constexpr QChar kWrong(0x2717);

class SendingFeedback
{
    Q_DECLARE_TR_FUNCTIONS(SendingPage)
public:
    /** What was asked and read, then each character asked marked right, not read or read as
     *  another. */
    static QString comparison(const study::Answer& answer);
    /** The figures of one keying, each beside its standard value, one a line; `askedWpm` the
     *  speed asked for. */
    static QString figures(const keying::KeyingFigures& figures, int askedWpm);
    /** A round's result: the characters read right, each text against what was read, and the
     *  figures on average. `test` says whether it was the sending test. */
    static QString result(const study::Round& round, bool test,
                          const QList<keying::KeyingFigures>& keyed, int askedWpm);
};
