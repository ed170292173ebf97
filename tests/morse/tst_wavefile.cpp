// Reading wave files: the usual formats decode to the right samples, and damaged or hostile
// files give nothing without crashing; the tones and the wave files the build writes.

#include "morse/morsetiming.h"
#include "morse/tone.h"
#include "morse/wavefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <sys/stat.h>

namespace {

// Largest absolute jump between neighbouring samples; a click shows as a jump steeper than any
// sine of the same pitch and height can make.
int largestStep(const std::vector<std::int16_t>& s)
{
    int step = 0;
    for (size_t i = 1; i < s.size(); ++i)
        step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}

// Largest absolute sample in [from, to), with `to` clamped to the vector's size so a window past
// the end is safe; int(s[i]) keeps abs(-32768) from overflowing int16_t.
int peak(const std::vector<std::int16_t>& s, size_t from, size_t to)
{
    int p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i)
        p = std::max(p, std::abs(int(s[i])));
    return p;
}

// Upward zero crossings: about the frequency times the length.
int cycles(const std::vector<std::int16_t>& s)
{
    // Counts samples where the signal goes from below zero to zero or above; a 440 Hz tone of 100
    // ms gives about 44.
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i)
        n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

// The steepest step a sine of this pitch and height can take between two samples.
double sineSlope(double hz, int rate, int height)
{
    // A sine h·sin(2πft) changes by at most h·2πf/rate per sample; at 700 Hz, 44.1 kHz and height
    // 16384 that is about 1634.
    return height * 2 * std::numbers::pi * hz / rate;
}

Wave toneWave(int rate, int channels, double ms)
{
    // The mono tone is copied into every channel, so frame n of a stereo wave holds the same
    // sample twice.
    const std::vector<std::int16_t> mono = tone::sine({rate, 440, ms, 5, 0.8});
    Wave wave{rate, channels, {}};
    for (std::int16_t s : mono)
        wave.samples.insert(wave.samples.end(), size_t(channels), s);
    return wave;
}

// Writes a little-endian 32-bit value, as RIFF headers store their fields.
void patch32(QByteArray& bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i));
}

void patch16(QByteArray& bytes, qsizetype at, quint16 value)
{
    bytes[at] = char(value);
    bytes[at + 1] = char(value >> 8);
}

} // namespace

class TestWaveFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Raw bytes of valid.wav, kept so the damaged-file rows can patch header fields at known
    // offsets.
    QByteArray m_valid; // a 100 ms 16-bit mono tone at 44.1 kHz, as written to disk

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QString writeBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        // A short write would make a damaged-file row test something other than its bytes, so the
        // run stops.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(f.fileName()));
        return f.fileName();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(writeWave(path("valid.wav"), toneWave(44100, 1, 100)));
        QFile f(path("valid.wav"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        m_valid = f.readAll();
        // The 12-byte RIFF header ("RIFF", size, "WAVE") is followed directly by the fmt chunk;
        // the patch offsets below assume this layout.
        QCOMPARE(m_valid.indexOf("fmt "), 12);
    }

    void readsUsualFormats_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("tolerance"); // in 16-bit steps

        QTest::newRow("16-bit mono 44.1 kHz")
            << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 44100 << 1 << 0;
        // One 8-bit step is 256 in 16-bit units, the rounding the 8-bit format alone can cause.
        QTest::newRow("8-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_U8) << 44100 << 1 << 256;
        QTest::newRow("24-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_24) << 44100 << 1 << 0;
        QTest::newRow("32-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_32) << 44100 << 1 << 0;
        // Float and double may round by one step when converting back to 16 bits.
        QTest::newRow("float") << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 44100 << 1 << 1;
        QTest::newRow("double") << (SF_FORMAT_WAV | SF_FORMAT_DOUBLE) << 44100 << 1 << 1;
        QTest::newRow("stereo") << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 44100 << 2 << 0;
        QTest::newRow("48 kHz stereo float")
            << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 48000 << 2 << 1;
        QTest::newRow("8 kHz") << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 8000 << 1 << 0;
        QTest::newRow("extensible 6 channels")
            << (SF_FORMAT_WAVEX | SF_FORMAT_PCM_16) << 48000 << 6 << 0;
        QTest::newRow("mu-law") << (SF_FORMAT_WAV | SF_FORMAT_ULAW) << 8000 << 1 << 1100;
    }

    void readsUsualFormats()
    {
        QFETCH(int, format);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, tolerance);

        // Each row writes the same 100 ms, 440 Hz tone, so every format is compared against
        // identical samples.
        const Wave written = toneWave(rate, channels, 100);
        const QString file = path(QStringLiteral("format.wav"));
        QVERIFY(writeWave(file, written, format));

        const std::optional<Wave> read = readWave(file);
        QVERIFY(read);
        QCOMPARE(read->rate, rate);
        QCOMPARE(read->channels, channels);
        QCOMPARE(read->frames(), written.frames());
        // Duration follows from frames and rate: 8 kHz gives 800 frames, 48 kHz gives 4800, both
        // 100 000 µs.
        QCOMPARE(read->durationUs(), 100'000);
        int worst = 0;
        // Channels are interleaved, so this compares every channel of every frame.
        for (size_t i = 0; i < written.samples.size(); ++i)
            worst = std::max(worst, std::abs(read->samples[i] - written.samples[i]));
        QVERIFY2(worst <= tolerance, qPrintable(QString::number(worst)));
    }

    void clipsFloatsBeyondFullScale()
    {
        const QString file = path(QStringLiteral("loud.wav"));
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        SNDFILE* out = sf_open(QFile::encodeName(file).constData(), SFM_WRITE, &info);
        QVERIFY(out);
        // Values beyond ±1.0, NaN and a huge value check the clamping; the expected list shows 2.0
        // and 1e30 clipping to 32767, -3.0 to -32767 rather than -32768, and NaN becoming 0.
        const float samples[] = {0.5f, 2.0f, -3.0f, NAN, 1e30f, -0.25f};
        QCOMPARE(sf_writef_float(out, samples, std::size(samples)), sf_count_t(std::size(samples)));
        QCOMPARE(sf_close(out), 0);

        const std::optional<Wave> read = readWave(file);
        QVERIFY(read);
        const std::vector<std::int16_t> expected{16384, 32767, -32767, 0, 32767, -8192};
        QCOMPARE(read->samples, expected);
    }

    void refusesDamagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        // Offset of the fmt chunk's body, past its 4-byte id and 4-byte size: encoding at +0,
        // channels at +2, rate at +4, bits per sample at +14, and the chunk size at -4.
        const qsizetype fmt = m_valid.indexOf("fmt ") + 8;
        const qsizetype data = m_valid.indexOf("data");
        // Each row gets its own copy of the valid bytes with one change, so rows do not affect
        // each other.
        auto patched = [&](auto&& change) {
            QByteArray b = m_valid;
            change(b);
            return b;
        };

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text")
            << QByteArray("Not a wave file at all, just some words.\n").repeated(40);
        QTest::newRow("RIFF but not WAVE")
            << patched([](QByteArray& b) { b.replace(8, 4, "AVI "); });
        QTest::newRow("header cut short") << m_valid.first(30);
        // Keeps the data chunk's id and size field but no samples, while the size still claims 100
        // ms of them.
        QTest::newRow("header only") << m_valid.first(data + 8);
        QTest::newRow("samples cut short") << m_valid.first(m_valid.size() / 2);
        // A data size far beyond the file's length must not make the reader allocate or read that
        // much.
        QTest::newRow("data size of 4 GB")
            << patched([&](QByteArray& b) { patch32(b, data + 4, 0xFFFFFFF0); });
        QTest::newRow("65535 channels")
            << patched([&](QByteArray& b) { patch16(b, fmt + 2, 0xFFFF); });
        QTest::newRow("no channels") << patched([&](QByteArray& b) { patch16(b, fmt + 2, 0); });
        QTest::newRow("rate 0") << patched([&](QByteArray& b) { patch32(b, fmt + 4, 0); });
        QTest::newRow("rate 4 GHz")
            << patched([&](QByteArray& b) { patch32(b, fmt + 4, 0xFFFFFFFF); });
        QTest::newRow("65535 bits a sample")
            << patched([&](QByteArray& b) { patch16(b, fmt + 14, 0xFFFF); });
        QTest::newRow("unknown encoding")
            << patched([&](QByteArray& b) { patch16(b, fmt, 0x7777); });
        QTest::newRow("fmt chunk of 4 GB")
            << patched([&](QByteArray& b) { patch32(b, fmt - 4, 0xFFFFFFF0); });
        // Truncates after the data header and sets its size to 0, giving a well-formed file with
        // zero frames, which is refused too.
        QTest::newRow("no samples") << patched([&](QByteArray& b) {
            b.truncate(data + 8);
            patch32(b, data + 4, 0);
        });
    }

    void refusesDamagedFiles()
    {
        QFETCH(QByteArray, bytes);
        // Reading from disk and decoding from memory must both refuse the same bytes.
        QVERIFY(!readWave(writeBytes(QStringLiteral("damaged.wav"), bytes)));
        QVERIFY(!decodeWave(bytes));
    }

    void refusesOtherSoundFiles()
    {
        // A perfectly good sound, but not a wave file.
        const QString file = path(QStringLiteral("tone.aiff"));
        // writeWave with AIFF flags writes a valid AIFF file; readWave takes only wave files, so
        // this must fail.
        QVERIFY(writeWave(file, toneWave(44100, 1, 100), SF_FORMAT_AIFF | SF_FORMAT_PCM_16));
        QVERIFY(!readWave(file));
    }

    void refusesSoundsTooLongToHold_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("accepted");

        // 60 s at 8 kHz mono is 480 000 samples and is accepted; 61 s is 488 000 and refused.
        QTest::newRow("a minute at 8 kHz") << 8000 << 1 << 60 << true;
        QTest::newRow("61 s at 8 kHz") << 8000 << 1 << 61 << false;
        // Only 10 s long, but 192 000 × 8 × 10 = 15 360 000 samples, so the limit is not by length
        // alone.
        QTest::newRow("10 s of 8 channels at 192 kHz") << 192000 << 8 << 10 << false;
    }

    void refusesSoundsTooLongToHold()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, seconds);
        QFETCH(bool, accepted);

        const QString file = path(QStringLiteral("long.wav"));
        // All-zero samples: only the size matters here.
        Wave wave{rate, channels, std::vector<std::int16_t>(size_t(rate) * channels * seconds, 0)};
        QVERIFY(writeWave(file, wave));
        QCOMPARE(readWave(file).has_value(), accepted);
    }

    void refusesWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << QStringLiteral("missing.wav");
        QTest::newRow("directory") << QStringLiteral("folder.wav");
        QTest::newRow("pipe with no writer") << QStringLiteral("pipe.wav");
    }

    void refusesWhatIsNotAFile()
    {
        QFETCH(QString, name);
        // Both are created on every row; when they already exist the calls fail and their results
        // are ignored.
        QDir(m_dir.path()).mkdir(QStringLiteral("folder.wav"));
        ::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.wav"))).constData(), 0600);
        QVERIFY(!readWave(path(name))); // a pipe would block here if it were opened for reading
    }

    void tonesRiseAndFallWithoutClicks_data()
    {
        QTest::addColumn<double>("hz");
        QTest::addColumn<double>("ms");
        QTest::addColumn<int>("samples");

        // Sample counts are rate times length rounded to the nearest: 44100 × 0.07 = 3087, 44100 ×
        // 0.0333 = 1468.53 gives 1469, and 44100 × 0.004 = 176.4 gives 176.
        QTest::newRow("700 Hz 70 ms") << 700.0 << 70.0 << 3087;
        QTest::newRow("700 Hz 210 ms") << 700.0 << 210.0 << 9261;
        QTest::newRow("3 kHz 33.3 ms") << 3000.0 << 33.3 << 1469;
        QTest::newRow("shorter than its ramps") << 700.0 << 4.0 << 176;
    }

    void tonesRiseAndFallWithoutClicks()
    {
        QFETCH(double, hz);
        QFETCH(double, ms);
        QFETCH(int, samples);

        const int rate = 44100;
        // The tone is made at level 0.5 below, and the checks treat 16384 as its full height.
        const int height = 16384;
        const std::vector<std::int16_t> s = tone::sine({rate, hz, ms, 5, 0.5});
        QCOMPARE(int(s.size()), samples);
        QCOMPARE(s.front(), 0);
        QCOMPARE(s.back(), 0);
        // The 1% margin allows for rounding to whole samples; a ramp with a step above this bound
        // would click.
        QVERIFY(largestStep(s) <= sineSlope(hz, rate, height) * 1.01);

        // A tone shorter than 15 ms has no stretch between its 5 ms ramps long enough for the
        // height checks.
        if (ms < 15)
            return; // too short for full height
        const size_t ms1 = tone::sampleCount(rate, 1);
        const size_t ms5 = tone::sampleCount(rate, 5);
        QVERIFY(peak(s, 0, ms1) < height / 8);                   // still rising
        QVERIFY(peak(s, s.size() - ms1, s.size()) < height / 8); // already falling
        // Two milliseconds starting at 5 ms hold at least one and a half cycles even at 700 Hz, so
        // a peak near full height shows the ramp has ended.
        QVERIFY(peak(s, ms5, ms5 + ms1 * 2) > height * 0.97);    // full height between the ramps
    }

    void buildWritesTheMorseFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("cycles"); // of the Morse pitch

        using namespace morsetiming;
        // Integer division: kRate × ms / 1000 frames, the count the files are expected to hold.
        const auto frames = [](int ms) { return kRate * ms / 1000; };
        const auto cycles = [](int ms) { return int(kPitchHz * ms / 1000); };
        QTest::newRow("dit") << QStringLiteral("Dit.wav") << frames(kDitMs) << cycles(kDitMs);
        QTest::newRow("dah") << QStringLiteral("Dah.wav") << frames(kDahMs) << cycles(kDahMs);
        QTest::newRow("silence") << QStringLiteral("Silence.wav") << frames(kSilenceMs) << 0;
    }

    void buildWritesTheMorseFiles()
    {
        QFETCH(QString, name);
        QFETCH(int, frames);
        QFETCH(int, cycles);

        const QString file = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
        SF_INFO info{};
        // Opened directly with libsndfile to check the format on disk, which readWave's conversion
        // to 16 bits would hide.
        SNDFILE* raw = sf_open(QFile::encodeName(file).constData(), SFM_READ, &info);
        QVERIFY2(raw, qPrintable(file));
        sf_close(raw);
        QCOMPARE(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);

        const std::optional<Wave> wave = readWave(file);
        QVERIFY(wave);
        QCOMPARE(wave->rate, morsetiming::kRate);
        QCOMPARE(wave->channels, 1);
        QCOMPARE(wave->frames(), frames);
        // ::cycles picks the helper function, since the local int of the same name hides it; one
        // cycle of slack allows for where the tone starts.
        QVERIFY(std::abs(::cycles(wave->samples) - cycles) <= 1);
        QVERIFY(std::abs(wave->samples.front()) <= 1);
        QVERIFY(std::abs(wave->samples.back()) <= 1);
        QVERIFY(largestStep(wave->samples) <=
                sineSlope(morsetiming::kPitchHz, morsetiming::kRate, INT16_MAX));
        // Silence must be all zeros, not a quiet tone.
        if (cycles == 0)
            QCOMPARE(peak(wave->samples, 0, wave->samples.size()), 0);
    }

    void defaultSoundIsItsOwnTone()
    {
        const Wave& wave = defaultWave();
        QCOMPARE(wave.channels, 1);
        QCOMPARE(wave.durationUs(), 150'000);
        // 880 Hz for 150 ms gives 132 upward crossings.
        QVERIFY(std::abs(cycles(wave.samples) - 132) <= 1); // 880 Hz, not the Morse pitch
        QCOMPARE(wave.samples.front(), 0);
        QCOMPARE(wave.samples.back(), 0);
    }

    void soundThatCannotBePlayedIsNamedOnce()
    {
        // Each file that fails is named once a run, however often it is played.
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("Dit.wav"));
        const QString broken = dir.filePath(QStringLiteral("Dah.wav"));
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a sound");
        f.close();
        // One expected warning per path, matched by the escaped full path; the failOnWarning then
        // fails the test on any further warning for either.
        for (const QString& path : {missing, broken})
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QRegularExpression::escape(path)));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("cannot be played")));
        // Three rounds of both paths: the warnings come only in the first, and every call still
        // returns the default sound.
        for (int i = 0; i < 3; ++i) {
            for (const QString& path : {missing, broken})
                QCOMPARE(readSoundOrDefault(path).samples, defaultWave().samples);
        }
    }

    void volumeScalesWithoutGrowing_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("silent") << 0;
        QTest::newRow("a third") << 33;
        QTest::newRow("full") << 100;
        QTest::newRow("beyond full") << 150;
    }

    void volumeScalesWithoutGrowing()
    {
        QFETCH(int, percent);
        // Includes both extremes, where abs(-32768) × 100 would not fit in int16_t, plus small
        // values where rounding matters.
        const Wave loud{44100, 1, {32767, -32768, 1000, -3, 0}};
        const Wave scaled = withVolume(loud, percent);
        QCOMPARE(scaled.samples.size(), loud.samples.size());
        // Volumes above 100% are expected to act as 100%, so "beyond full" must not make any
        // sample louder.
        const int p = std::min(percent, 100);
        for (size_t i = 0; i < loud.samples.size(); ++i) {
            // Each sample must lie within one step below |x| × p / 100; at 33% the sample -32768
            // must give a magnitude of 10812 or 10813.
            QVERIFY(std::abs(scaled.samples[i]) <= std::abs(loud.samples[i]) * p / 100);
            QVERIFY(std::abs(scaled.samples[i]) >= std::abs(loud.samples[i]) * p / 100 - 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestWaveFile)
#include "tst_wavefile.moc"
