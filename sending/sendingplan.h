#pragma once
// What the sending drills and the sending test ask, without widgets: single letters and figures,
// five-character groups as exams send them, procedure signals (AR, SOS, the answering signal, DE
// with a call sign, single-letter signals whose meaning is asked after), and the test: DE and an
// identity, five groups and AR, as the flashing-light exam sends them, passed at 70 % of the
// characters. Also the key itself: its presses, key repeat and a second press ignored.

#include "keying/keyreading.h"
#include "morse/timeline.h"
#include "study/task.h"

#include <QList>
#include <QString>

class QRandomGenerator;

namespace sending {

/** The names the answers are kept under. */
inline constexpr const char* kDrillName = "Sending drill";
inline constexpr const char* kTestName = "Sending test";

inline constexpr int kMinWpm = 4;
inline constexpr int kMaxWpm = 20;
inline constexpr int kDefaultWpm = 8;
inline constexpr int kGroupLength = 5;
inline constexpr int kTestGroups = 5;
inline constexpr int kDefaultCount = 10;
inline constexpr int kPassPercent = 70;
/** Where the settings keep the key that keys besides the space bar (a key sequence's text). */
inline constexpr const char* kKeySetting = "sending/key";

/** What a drill asks to send. */
enum class SendSet { Characters, Groups, Procedure, Test };

/** The tasks of a drill of `set` (not the test): `count` texts to send; in the procedure set a
 *  single-letter signal is followed by the question of its meaning. */
QList<study::Task> drillTasks(SendSet set, QRandomGenerator& random, int count = kDefaultCount);

/** The sending test of number `number` (as the flashing-light exam of that number draws its
 *  identity and groups): DE and the identity, each group, AR. */
QList<study::Task> testTasks(quint32 number);

/** Whether a test scoring `points` of `outOf` characters passes: at least 70 %. */
constexpr bool testPassed(int points, int outOf)
{
    return outOf > 0 && points * 100 >= kPassPercent * outOf;
}

/** `text` (sign text) as the Morse engine sends it, a procedure sign one character. */
QList<morse::Word> words(const QString& text);

/** The key: its presses as the key went down and up, from the events' own times. */
class Key
{
public:
    /** The key went down at `ms`; false (ignored) while it is down already (key repeat). */
    bool press(qint64 ms);
    /** The key came up at `ms`; false when it was not down. */
    bool release(qint64 ms);
    bool isDown() const { return m_downAt >= 0; }
    /** Forgets the press under way, if any (its release will not come to the page). */
    void cancel() { m_downAt = -1; }
    const QList<keying::Press>& presses() const { return m_presses; }
    /** From the first press to the last release, in ms; 0 without a whole press. */
    qint64 keyedMs() const;
    void clear();

private:
    QList<keying::Press> m_presses;
    qint64 m_downAt = -1;
};

} // namespace sending
