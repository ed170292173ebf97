// The real wave player against a sound server of the test's own (PulseAudio with a null sink),
// and with no server at all. The tests that need the server skip when it cannot be started.

#include "morse/morsetiming.h"
#include "morse/pulsewaveplayer.h"
#include "morse/tone.h"
#include "morse/wavefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <utility>

#include <sndfile.h>
#include <sys/stat.h>

namespace {

const QRegularExpression kNoSound(QStringLiteral("no sound from the sound server"));

QString dataFile(const char* name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

qint64 msToPlay(PulseWavePlayer& player, const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    player.play(path);
    return timer.elapsed();
}

// Whether the server takes the sounds played so far in full, within `ms`.
bool takenWithin(const PulseWavePlayer& player, int count, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (player.taken() < count && timer.elapsed() < ms)
        QTest::qSleep(5);
    return player.taken() >= count;
}

} // namespace

class TestPulseWavePlayer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_socket;

    bool startServer()
    {
        const QString exe = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (exe.isEmpty())
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        env.insert(QStringLiteral("HOME"), m_dir.path());
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_socket = m_dir.filePath(QStringLiteral("native"));
        m_server.start(
            exe, {QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
                  QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                  QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"),
                  QStringLiteral("--load=module-null-sink sink_name=nullsink norewinds=1"),
                  QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") +
                      m_socket});
        if (!m_server.waitForStarted(5000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(m_socket) && m_server.state() == QProcess::Running &&
               waited.elapsed() < 5000)
            QTest::qWait(20);
        return QFileInfo::exists(m_socket) && m_server.state() == QProcess::Running;
    }

    /** Points the players at the test's server; false when there is none. */
    bool useServer()
    {
        if (m_server.state() != QProcess::Running || m_server.processId() <= 0)
            return false;
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(m_socket));
        QTest::failOnWarning(kNoSound);
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(writeWave(m_dir.filePath(QStringLiteral("stereo48.wav")),
                          Wave{48000, 2, tone::silence(48000, 2 * 100)}));
        // Unusual but sound wave files, and broken ones that must give the default sound.
        const std::vector<std::int16_t> tone100 = tone::sine({44100, 700, 100, 5, 0.5});
        QVERIFY(writeWave(m_dir.filePath(QStringLiteral("8bit.wav")), Wave{44100, 1, tone100},
                          SF_FORMAT_WAV | SF_FORMAT_PCM_U8));
        QVERIFY(writeWave(m_dir.filePath(QStringLiteral("float.wav")), Wave{44100, 1, tone100},
                          SF_FORMAT_WAV | SF_FORMAT_FLOAT));
        QFile dah(dataFile("Dah.wav"));
        QVERIFY(dah.open(QIODevice::ReadOnly));
        const QByteArray bytes = dah.readAll();
        QByteArray channels = bytes;
        const qsizetype at = channels.indexOf("fmt ") + 10;
        channels[at] = channels[at + 1] = char(0xFF);
        const std::pair<const char*, QByteArray> broken[] = {
            {"empty.wav", QByteArray()},
            {"text.wav", QByteArray("not a sound\n")},
            {"cut.wav", bytes.first(bytes.size() / 2)},
            {"channels.wav", channels},
        };
        for (const auto& [name, content] : broken) {
            QFile f(m_dir.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.wav")));
        QCOMPARE(::mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("pipe.wav"))).constData(),
                          0600),
                 0);
        if (!startServer())
            qWarning("no PulseAudio server: the tests that need one skip");
    }

    void cleanupTestCase()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(m_server.processId()), SIGCONT);
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
    }

    void withoutServerCallsReturnAtOnceAndWarnOnce()
    {
        qputenv("PULSE_SERVER",
                "unix:" + QFile::encodeName(m_dir.filePath(QStringLiteral("none"))));
        QTest::ignoreMessage(QtWarningMsg, kNoSound);
        QTest::failOnWarning(kNoSound);

        PulseWavePlayer player;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 5; ++i)
            player.play(dataFile("Dah.wav"));
        QVERIFY2(timer.elapsed() < 50, qPrintable(QString::number(timer.elapsed())));
        // The player's thread finds no server at once and says so once.
        QTRY_VERIFY_WITH_TIMEOUT(player.idle(), 2000);
        QCOMPARE(player.taken(), 0);
    }

    void queuesAndReturnsAtOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("ms");

        QTest::newRow("dit") << dataFile("Dit.wav") << morsetiming::kDitMs;
        QTest::newRow("dah") << dataFile("Dah.wav") << morsetiming::kDahMs;
        QTest::newRow("silence") << dataFile("Silence.wav") << morsetiming::kSilenceMs;
        QTest::newRow("missing file: default sound") << dataFile("Missing.wav") << 150;
        QTest::newRow("48 kHz stereo") << m_dir.filePath(QStringLiteral("stereo48.wav")) << 100;
        QTest::newRow("8-bit") << m_dir.filePath(QStringLiteral("8bit.wav")) << 100;
        QTest::newRow("floating point") << m_dir.filePath(QStringLiteral("float.wav")) << 100;
        // A file that cannot be played gives the default sound, not silence.
        QTest::newRow("empty file: default sound")
            << m_dir.filePath(QStringLiteral("empty.wav")) << 150;
        QTest::newRow("text: default sound") << m_dir.filePath(QStringLiteral("text.wav")) << 150;
        QTest::newRow("cut short: default sound")
            << m_dir.filePath(QStringLiteral("cut.wav")) << 150;
        QTest::newRow("65535 channels: default sound")
            << m_dir.filePath(QStringLiteral("channels.wav")) << 150;
        QTest::newRow("a folder: default sound")
            << m_dir.filePath(QStringLiteral("folder.wav")) << 150;
        QTest::newRow("a pipe: default sound") << m_dir.filePath(QStringLiteral("pipe.wav")) << 150;
        QTest::newRow("dit again") << dataFile("Dit.wav") << morsetiming::kDitMs;
    }

    void queuesAndReturnsAtOnce()
    {
        // The call returns at once; the player's thread hands the whole sound to the server.
        QFETCH(QString, path);
        QFETCH(int, ms);
        if (!useServer())
            QSKIP("no PulseAudio server could be started here");

        static PulseWavePlayer player; // one connection for all the rows, as in the program
        const int before = player.taken();
        const qint64 took = msToPlay(player, path);
        QVERIFY2(took < 50, qPrintable(QStringLiteral("%1 ms").arg(took)));
        QVERIFY(takenWithin(player, before + 1, ms + 1000));
    }

    void stalledServerRecoversAtOnce()
    {
        // A server that stops answering for a while holds no call, and the first sound after it
        // answers again is heard: no seconds of silence after the outage.
        if (!useServer())
            QSKIP("no PulseAudio server could be started here");
        PulseWavePlayer player;
        player.play(dataFile("Dit.wav"));
        QVERIFY(takenWithin(player, 1, 2000));

        QTest::ignoreMessage(QtWarningMsg, kNoSound);
        const auto pid = pid_t(m_server.processId());
        ::kill(pid, SIGSTOP);
        // Larger than the stream's buffer and what is written ahead: the writes must wait.
        const Wave long2s{44100, 1, tone::sine({44100, 700, 2000, 5, 0.5})};
        QElapsedTimer timer;
        timer.start();
        player.play(long2s);
        player.play(dataFile("Dit.wav"));
        QVERIFY2(timer.elapsed() < 50, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
        QTest::qSleep(3500); // the player's thread gives up on the stalled server meanwhile
        ::kill(pid, SIGCONT);

        const int before = player.taken();
        player.play(dataFile("Dah.wav"));
        QVERIFY2(takenWithin(player, before + 1, 1000), "the sound after the stall was not heard");
    }
};

QTEST_GUILESS_MAIN(TestPulseWavePlayer)
#include "tst_pulsewaveplayer.moc"
