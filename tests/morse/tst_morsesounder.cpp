// The Morse sounder with a recording player, in virtual time: the recorded sounds by default,
// synthesised tones at the chosen speed, pitch and volume, one sound at a time across sounders,
// and the settings it reads (clamped when out of range).

#include "../support/recordingplayer.h"
#include "../support/virtualtime.h"
#include "morse/morsesettings.h"
#include "morse/morsesounder.h"
#include "morse/morsetiming.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

const QString kDit = QStringLiteral("Dit.wav");
const QString kDah = QStringLiteral("Dah.wav");
const QString kSilence = QStringLiteral("Silence.wav");

// "PARIS", the word that defines the speed: "0" a dah, "1" a dit.
const morse::Word kParis{"1001", "10", "101", "11", "111"};

MorseSettings synthesised(int wpm, int effectiveWpm, int toneHz = 700, int volume = 100)
{
    return {.recorded = false,
            .wpm = wpm,
            .effectiveWpm = effectiveWpm,
            .toneHz = toneHz,
            .volume = volume};
}

double lengthMs(const Wave& wave)
{
    return 1000.0 * double(wave.frames()) / wave.rate;
}

// The pitch from the zero crossings between the ramps.
double pitchHz(const Wave& wave)
{
    const auto& s = wave.samples;
    const size_t ramp = size_t(wave.rate * morsetiming::kRampMs / 1000);
    int crossings = 0;
    size_t first = 0, last = 0;
    for (size_t i = ramp + 1; i + ramp < s.size(); ++i) {
        if ((s[i - 1] < 0) != (s[i] < 0)) {
            if (crossings++ == 0)
                first = i;
            last = i;
        }
    }
    return crossings < 3 ? 0 : (crossings - 1) / 2.0 * wave.rate / double(last - first);
}

qint64 now()
{
    return MorseEngine::shared().timer().now();
}

int peak(const Wave& wave)
{
    int p = 0;
    for (const std::int16_t s : wave.samples)
        p = std::max(p, std::abs(int(s)));
    return p;
}

} // namespace

class TestMorseSounder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useVirtualTime(); }
    void standardTimingFitsParis_data();
    void standardTimingFitsParis();
    void recordedByDefault();
    void synthesisedElementTiming_data();
    void synthesisedElementTiming();
    void synthesisedPitchAndVolume_data();
    void synthesisedPitchAndVolume();
    void recordedVolumeScalesTheFiles();
    void oneSoundAtATime();
    void cutWordPlaysNoFurtherCharacter();
    void twoAskedInOnePause();
    void settingsClamped_data();
    void settingsClamped();
    void settingsRoundTrip();
};

void TestMorseSounder::standardTimingFitsParis_data()
{
    QTest::addColumn<int>("wpm");
    QTest::addColumn<int>("effective");
    for (const auto& [c, s] : {std::pair{5, 5},
                               {13, 13},
                               {20, 20},
                               {40, 40},
                               {20, 10},
                               {13, 5},
                               {40, 15},
                               {5, 4},
                               {18, 30}})
        QTest::addRow("%d at %d", c, s) << c << s;
}

void TestMorseSounder::standardTimingFitsParis()
{
    // PARIS and the gap after it take one minute divided by the effective speed: 31 dit lengths
    // of elements and the gaps inside characters, four character gaps and a word gap.
    QFETCH(int, wpm);
    QFETCH(int, effective);
    const morsetiming::Timing t = morsetiming::standard(wpm, effective);
    const double overall = std::min(wpm, effective);
    QCOMPARE(t.ditMs, 1200.0 / wpm);
    QCOMPARE(t.dahMs, 3 * t.ditMs);
    QCOMPARE(t.elementGapMs, t.ditMs);
    QVERIFY(std::abs(31 * t.ditMs + 4 * t.characterGapMs + t.wordGapMs - 60000 / overall) < 1e-6);
    QVERIFY(std::abs(7 * t.characterGapMs - 3 * t.wordGapMs) < 1e-6);
    QVERIFY(t.characterGapMs >= 3 * t.ditMs - 1e-6);
}

void TestMorseSounder::recordedByDefault()
{
    // Nothing changes at a first start: the wave files and their pauses, no samples made.
    RecordingPlayer player(now);
    MorseSounder sounder(player);
    QCOMPARE(sounder.settings(), MorseSettings{});
    sounder.DoMorse("01");
    runMorse();
    QCOMPARE(player.files, (QStringList{kDah, kSilence, kDit, kSilence}));
    QVERIFY(player.times[1] - player.times[0] >= morsetiming::kDahMs - 1);
    QVERIFY(player.times[3] - player.times[2] >= morsetiming::kDitMs - 1);
    QCOMPARE(sounder.text(), QStringLiteral("dah-dit"));

    // Settings apply from the next element on.
    player.files.clear();
    player.during = [&](int n) {
        if (n == 0)
            sounder.setSettings(synthesised(20, 20));
    };
    sounder.DoMorse("11");
    runMorse();
    QCOMPARE(player.files, (QStringList{kDit, kSilence, RecordingPlayer::kSamples}));
}

void TestMorseSounder::synthesisedElementTiming_data()
{
    QTest::addColumn<int>("wpm");
    QTest::addColumn<int>("effective");
    for (const auto& [c, s] :
         {std::pair{5, 5}, {13, 13}, {20, 20}, {40, 40}, {5, 4}, {13, 5}, {20, 10}, {40, 15}})
        QTest::addRow("%d wpm at %d", c, s) << c << s;
}

void TestMorseSounder::synthesisedElementTiming()
{
    // A ("10") then E ("1"). In virtual time every wait is exact: each tone starts and the lamp
    // lights and darkens on the whole millisecond nearest its exact time from the start, so
    // that rounding never adds up, and each tone lasts from one such boundary to the next.
    QFETCH(int, wpm);
    QFETCH(int, effective);
    RecordingPlayer player(now);
    MorseSounder sounder(player);
    bool lampLitWhileSounding = true;
    player.during = [&](int) { lampLitWhileSounding &= sounder.lampLit(); };
    QList<qint64> edges;
    connect(&sounder, &MorseSounder::lampChanged, this, [&] { edges << now(); });
    sounder.setSettings(synthesised(wpm, effective));
    const qint64 start = now();
    sounder.playWord({"10", "1"});
    runMorse();
    const qint64 end = now();

    QCOMPARE(player.files, QStringList(3, RecordingPlayer::kSamples));
    QVERIFY(lampLitWhileSounding);
    QVERIFY(!sounder.lampLit());

    // The exact times, from the PARIS definition worked out here: a dit of 1.2 s over the speed;
    // at a lower effective speed a word's 19 dits of letter and word gaps take what is left of
    // its minute share after the 31 dits of elements and element gaps at the character speed.
    const double dit = 1200.0 / wpm;
    const double gapDit = (60'000.0 / effective - 31 * dit) / 19;
    const double letterGap = 3 * std::max(gapDit, dit);
    // Lit from, lit to, for each tone; then the end after a letter gap.
    const std::vector<std::pair<double, double>> tones{
        {0, dit}, {2 * dit, 5 * dit}, {5 * dit + letterGap, 6 * dit + letterGap}};
    const double exactEnd = 6 * dit + 2 * letterGap;
    QCOMPARE(edges.size(), qsizetype(6));
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const qint64 on = std::llround(tones[i].first), off = std::llround(tones[i].second);
        QCOMPARE(player.times[qsizetype(i)] - start, on);
        QCOMPARE(edges[qsizetype(2 * i)] - start, on);
        QCOMPARE(edges[qsizetype(2 * i + 1)] - start, off);
        QVERIFY2(std::abs(lengthMs(player.waves[i]) - double(off - on)) < 0.1,
                 qPrintable(QString::number(lengthMs(player.waves[i]))));
    }
    QCOMPARE(end - start, std::llround(exactEnd));
}

void TestMorseSounder::synthesisedPitchAndVolume_data()
{
    QTest::addColumn<int>("toneHz");
    QTest::addColumn<int>("volume");
    QTest::newRow("400 Hz full") << 400 << 100;
    QTest::newRow("700 Hz half") << 700 << 50;
    QTest::newRow("1000 Hz quiet") << 1000 << 7;
    QTest::newRow("600 Hz silent") << 600 << 0;
}

void TestMorseSounder::synthesisedPitchAndVolume()
{
    QFETCH(int, toneHz);
    QFETCH(int, volume);
    RecordingPlayer player(now);
    MorseSounder sounder(player);
    sounder.setSettings(synthesised(40, 40, toneHz, volume));
    sounder.DoMorse("01");
    runMorse();
    QCOMPARE(player.waves.size(), size_t(2));
    const int scale = int(std::lround(morsetiming::kAmplitude * INT16_MAX * volume / 100.0));
    for (const Wave& wave : player.waves) {
        QVERIFY(peak(wave) <= scale);
        QCOMPARE(wave.samples.front(), 0);
        if (volume == 0)
            continue;
        QVERIFY(peak(wave) >= scale * 0.99);
        QVERIFY2(std::abs(pitchHz(wave) - toneHz) < toneHz * 0.01,
                 qPrintable(QString::number(pitchHz(wave))));
    }
}

void TestMorseSounder::recordedVolumeScalesTheFiles()
{
    // Played as recorded but quieter: the same files' samples, scaled.
    RecordingPlayer player(now);
    MorseSounder sounder(player);
    MorseSettings quieter;
    quieter.volume = 40;
    sounder.setSettings(quieter);
    sounder.DoMorse("1");
    runMorse();
    QCOMPARE(player.waves.size(), size_t(2));
    const Wave dit = readSoundOrDefault(QCoreApplication::applicationDirPath() + u'/' + kDit);
    QCOMPARE(player.waves[0].samples.size(), dit.samples.size());
    QVERIFY(peak(player.waves[0]) <= peak(dit) * 40 / 100);
    QVERIFY(peak(player.waves[0]) >= peak(dit) * 40 / 100 - 1);
    QCOMPARE(lengthMs(player.waves[1]), double(morsetiming::kSilenceMs));
}

void TestMorseSounder::oneSoundAtATime()
{
    // A plays B ("0111"); during its first dah another sounder starts E: E plays in full, and A
    // stops after its element as if E had been nested in it, but may play again later.
    RecordingPlayer player(now);
    MorseSounder a(player);
    MorseSounder b(player);
    player.during = [&](int n) {
        if (n == 0)
            QTimer::singleShot(0, &b, [&] { b.DoMorse("1"); });
    };
    a.DoMorse("0111");
    runMorse();
    QCOMPARE(player.files, (QStringList{kDah, kDit, kSilence, kSilence}));
    QCOMPARE(a.text(), QStringLiteral("dah-"));
    QCOMPARE(b.text(), QStringLiteral("dit"));
    QVERIFY(!a.isPlaying() && !b.isPlaying());

    player.files.clear();
    player.during = nullptr;
    a.DoMorse("01");
    runMorse();
    QCOMPARE(player.files, (QStringList{kDah, kSilence, kDit, kSilence}));
}

void TestMorseSounder::cutWordPlaysNoFurtherCharacter()
{
    // A word cut short by another sounder ends with the element it was in.
    RecordingPlayer player(now);
    MorseSounder word(player);
    MorseSounder other(player);
    word.setSettings(synthesised(40, 40));
    player.during = [&](int n) {
        if (n == 1)
            QTimer::singleShot(0, &other, [&] { other.DoMorse("0"); });
    };
    word.playWord(kParis);
    runMorse();
    QCOMPARE(player.files,
             (QStringList{RecordingPlayer::kSamples, RecordingPlayer::kSamples, kDah, kSilence}));
}

void TestMorseSounder::twoAskedInOnePause()
{
    // Two presentations asked for while A's dah sounds are taken in its pause, in order: the last
    // plays in full, the one before it was cut before it began and plays nothing, and A ends with
    // the silence of its element.
    RecordingPlayer player(now);
    MorseSounder a(player), b(player), c(player);
    QStringList finished;
    for (auto [sounder, name] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}}) {
        const QString word = name;
        connect(sounder, &MorseSounder::finished, this, [&, word] { finished << word; });
    }
    player.during = [&](int n) {
        if (n == 0) {
            b.DoMorse("1");
            c.DoMorse("11");
        }
    };
    a.DoMorse("00");
    runMorse();
    QCOMPARE(player.files, (QStringList{kDah, kDit, kSilence, kDit, kSilence, kSilence}));
    QCOMPARE(b.text(), QString());
    QCOMPARE(c.text(), QStringLiteral("di-dit"));
    QCOMPARE(finished, (QStringList{"c", "b", "a"}));
}

void TestMorseSounder::settingsClamped_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("warning"); // empty: none
    QTest::addColumn<MorseSettings>("expected");
    const MorseSettings d;
    const auto with = [&](auto change) {
        MorseSettings s = d;
        change(s);
        return s;
    };
    QTest::newRow("absent") << "other/key"
                            << "1"
                            << "" << d;
    QTest::newRow("synthesised") << "morse/recorded"
                                 << "false"
                                 << "" << with([](auto& s) { s.recorded = false; });
    QTest::newRow("recorded unreadable") << "morse/recorded"
                                         << "maybe"
                                         << "cannot be read" << d;
    QTest::newRow("speed too high") << "morse/wpm"
                                    << "99"
                                    << "out of range" << with([](auto& s) { s.wpm = 40; });
    QTest::newRow("speed too low")
        << "morse/wpm"
        << "-3"
        << "out of range" << with([](auto& s) { s.wpm = 4, s.effectiveWpm = 4; });
    QTest::newRow("speed huge") << "morse/wpm"
                                << "99999999999"
                                << "out of range" << with([](auto& s) { s.wpm = 40; });
    QTest::newRow("speed unreadable") << "morse/wpm"
                                      << "fast"
                                      << "cannot be read" << d;
    QTest::newRow("speed a fraction") << "morse/wpm"
                                      << "12.5"
                                      << "cannot be read" << d;
    QTest::newRow("effective above speed") << "morse/effectiveWpm"
                                           << "35"
                                           << "out of range" << d;
    QTest::newRow("effective below 4")
        << "morse/effectiveWpm"
        << "1"
        << "out of range" << with([](auto& s) { s.effectiveWpm = 4; });
    QTest::newRow("effective lower") << "morse/effectiveWpm"
                                     << "12"
                                     << "" << with([](auto& s) { s.effectiveWpm = 12; });
    QTest::newRow("pitch too low") << "morse/toneHz"
                                   << "50"
                                   << "out of range" << with([](auto& s) { s.toneHz = 400; });
    QTest::newRow("pitch too high") << "morse/toneHz"
                                    << "5000"
                                    << "out of range" << with([](auto& s) { s.toneHz = 1000; });
    QTest::newRow("volume negative") << "morse/volume"
                                     << "-5"
                                     << "out of range" << with([](auto& s) { s.volume = 0; });
    QTest::newRow("volume too loud") << "morse/volume"
                                     << "150"
                                     << "out of range" << with([](auto& s) { s.volume = 100; });
    QTest::newRow("volume empty") << "morse/volume"
                                  << ""
                                  << "cannot be read" << d;
}

void TestMorseSounder::settingsClamped()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, warning);
    QFETCH(MorseSettings, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pennolo.conf"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QStringList parts = key.split(u'/');
        file.write(QStringLiteral("[%1]\n%2=%3\n").arg(parts[0], parts[1], value).toUtf8());
    }
    QSettings settings(path, QSettings::IniFormat);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(key) +
                                                              QStringLiteral(".*") + warning));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QCOMPARE(MorseSettings::load(settings), expected);
}

void TestMorseSounder::settingsRoundTrip()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("pennolo.conf")), QSettings::IniFormat);
    const MorseSettings chosen = synthesised(25, 9, 612, 33);
    chosen.save(settings);
    QCOMPARE(MorseSettings::load(settings), chosen);
    // What is saved is always valid.
    synthesised(80, 90, 20, 300).save(settings);
    QCOMPARE(MorseSettings::load(settings), synthesised(40, 40, 400, 100));
}

QTEST_GUILESS_MAIN(TestMorseSounder)
#include "tst_morsesounder.moc"
