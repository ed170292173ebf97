// The lamp sender: at 4 words a minute the lamp is lit and dark for the standard element and
// gap lengths, with no sample for the sound server when the light goes alone; with sound, one
// tone of the element's length for each lamp flash, synthesised whatever the main window plays;
// and a group that other Morse cuts short is reported as not sent.

#include "../support/recordingplayer.h"
#include "../support/virtualtime.h"
#include "drill/lampsender.h"
#include "morse/morsesettings.h"
#include "morse/morsesounder.h"
#include "morse/morsetiming.h"

#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The engine's clock is virtual here: every wait is exact, to the millisecond.

qint64 now()
{
    return MorseEngine::shared().timer().now();
}

struct Edge
{
    bool lit = false;
    qint64 atUs = 0;
};

} // namespace

class TestLampSender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useVirtualTime(); }
    void lightOnlyTimelineAtExamSpeed();
    void soundTonesMatchTheFlashes();
    void groupCutShortIsNotSent();
    void letterSpacingStretchesTheGapAlone();
    void priorityKeepsTheSound();
};

// Sent with priority, the lamp's message goes whole with every tone, while another voice's Morse,
// asked for in the middle of it, shows, writes and flashes its lamp but sounds nothing; once the
// message has gone, that voice sounds again.
void TestLampSender::priorityKeepsTheSound()
{
    RecordingPlayer examSound(now);
    RecordingPlayer otherSound(now);
    LampSender sender(examSound);
    sender.setSpeed(20);
    sender.setLightOnly(false);
    MorseSounder other(otherSound);
    int otherFlashes = 0;
    connect(&other, &MorseSounder::lampChanged, this, [&](bool lit) { otherFlashes += lit; });
    QList<bool> sent;
    connect(&sender, &LampSender::sent, this, [&](bool whole) { sent << whole; });
    QList<int> words;
    connect(&sender, &LampSender::wordStarted, this, [&](int word) { words << word; });
    examSound.during = [&](int n) {
        if (n == 1)
            other.DoMorse("11"); // I, recorded, well within the message
    };
    const QList<morse::Word> message{{"0", "1"}, {"1", "1"}, {"0"}}; // TE II T
    QVERIFY(sender.sendWithPriority(message, std::nullopt));
    runMorse();
    QCOMPARE(sent, QList<bool>{true});
    QCOMPARE(words, (QList<int>{0, 1, 2}));
    QCOMPARE(examSound.files.size(), 5);
    QVERIFY2(otherSound.files.isEmpty(), qPrintable(otherSound.files.join(" ")));
    QCOMPARE(otherFlashes, 2);
    QCOMPARE(other.text(), QStringLiteral("di-dit"));

    other.DoMorse("1");
    runMorse();
    QCOMPARE(otherSound.files, (QStringList{"Dit.wav", "Silence.wav"}));
}

// Letters spaced as at 5 words a minute, sent at 20: the dits keep their 60 ms. A word of PARIS
// takes 12 s at 5; its elements and the gaps inside its letters, 31 dits at 20, take 1.86 s; the
// other 10.14 s make its 19 dits of letter and word gaps, 3 of them a letter gap: 1601 ms.
void TestLampSender::letterSpacingStretchesTheGapAlone()
{
    RecordingPlayer player(now);
    LampSender sender(player);
    sender.setSpeed(20);
    sender.setLetterSpacing(5);
    QList<qint64> edges;
    connect(&sender, &LampSender::lampChanged, this, [&](bool) { edges << now(); });
    QVERIFY(sender.send(QStringLiteral("EE")));
    runMorse();
    QCOMPARE(edges.size(), 4);
    QCOMPARE(edges[1] - edges[0], 60);
    QCOMPARE(edges[2] - edges[1], 1601);
    QCOMPARE(edges[3] - edges[2], 60);
}

void TestLampSender::lightOnlyTimelineAtExamSpeed()
{
    RecordingPlayer player(now);
    LampSender sender(player);
    sender.setSpeed(4);
    sender.setLightOnly(true);
    QList<Edge> edges;
    connect(&sender, &LampSender::lampChanged, this, [&](bool lit) {
        edges << Edge{lit, now() * 1000};
    });
    QList<bool> sent;
    connect(&sender, &LampSender::sent, this, [&](bool whole) { sent << whole; });

    // E T E: a dit, a dah, a dit, each character followed by a character gap.
    const qint64 startUs = now() * 1000;
    QVERIFY(sender.send(QStringLiteral("ETE")));
    QVERIFY(sent.isEmpty()); // it returns at once
    runMorse();
    QCOMPARE(sent, QList<bool>{true});
    const qint64 totalUs = now() * 1000;
    QCOMPARE(edges.value(0).atUs, startUs);
    QVERIFY(player.files.isEmpty()); // nothing for the sound server
    QVERIFY(!sender.lampLit());

    // The standard lengths from the PARIS definition, worked out here: 50 dits a word.
    const double dit = 60'000.0 / (50 * 4);
    const QList<double> lit{dit, 3 * dit, dit};
    const QList<double> dark{3 * dit, 3 * dit, 3 * dit};
    QCOMPARE(edges.size(), 6);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(edges[2 * i].lit && !edges[2 * i + 1].lit);
        const double on = (edges[2 * i + 1].atUs - edges[2 * i].atUs) / 1000.0;
        QCOMPARE(on, lit[i]);
        const qint64 next = i < 2 ? edges[2 * i + 2].atUs : totalUs;
        QCOMPARE((next - edges[2 * i + 1].atUs) / 1000.0, dark[i]);
    }
}

void TestLampSender::soundTonesMatchTheFlashes()
{
    RecordingPlayer player(now);
    LampSender sender(player);
    sender.setSpeed(4);
    sender.setLightOnly(false);
    sender.setTone(600, 50);
    bool litWhilePlaying = true;
    player.during = [&](int) { litWhilePlaying = litWhilePlaying && sender.lampLit(); };
    int flashes = 0;
    connect(&sender, &LampSender::lampChanged, this, [&](bool lit) { flashes += lit ? 1 : 0; });

    // A (dit dah) and 5 (five dits): seven elements.
    QVERIFY(sender.send(QStringLiteral("A5")));
    runMorse();
    QCOMPARE(flashes, 7);
    QCOMPARE(player.waves.size(), std::size_t(7));
    QVERIFY(litWhilePlaying);
    QVERIFY(!player.files.contains(QStringLiteral("Dit.wav"))); // never the recorded sounds
    const std::vector<double> expectedMs{300, 900, 300, 300, 300, 300, 300};
    for (std::size_t i = 0; i < expectedMs.size(); ++i) {
        const Wave& w = player.waves[i];
        const double ms = 1000.0 * double(w.frames()) / w.rate;
        QVERIFY2(std::abs(ms - expectedMs[i]) < 1, qPrintable(QString::number(ms)));
    }
}

void TestLampSender::groupCutShortIsNotSent()
{
    RecordingPlayer player(now);
    LampSender sender(player);
    sender.setSpeed(40);
    sender.setLightOnly(false);
    // Another window's sounder plays during the group's second element.
    MorseSounder other(player);
    other.setSettings({.recorded = false, .wpm = 40, .effectiveWpm = 40});
    player.during = [&](int n) {
        if (n == 1)
            other.DoMorse("1");
    };
    QList<bool> sent;
    connect(&sender, &LampSender::sent, this, [&](bool whole) { sent << whole; });
    QVERIFY(sender.send(QStringLiteral("HHH")));
    QVERIFY(!sender.send(QStringLiteral("HHH"))); // one group at a time
    runMorse();
    QCOMPARE(sent, QList<bool>{false});
    // The group stopped after the element it was in; the other sounder's dit played meanwhile.
    QCOMPARE(player.waves.size(), std::size_t(3));
    player.during = nullptr;
    // Sent again, it goes whole.
    QVERIFY(sender.send(QStringLiteral("HHH")));
    runMorse();
    QCOMPARE(sent, (QList<bool>{false, true}));
    QCOMPARE(player.waves.size(), std::size_t(3 + 12));

    // Stopped in its first element, it goes no further and says so.
    player.during = [&](int) { sender.stop(); };
    QVERIFY(sender.send(QStringLiteral("HHH")));
    runMorse();
    QCOMPARE(sent, (QList<bool>{false, true, false}));
    QCOMPARE(player.waves.size(), std::size_t(16));
}

QTEST_MAIN(TestLampSender)
#include "tst_lampsender.moc"
