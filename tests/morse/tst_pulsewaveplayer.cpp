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
#include <memory>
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
    // A server whose null sink does not rewind, as the end-to-end checks start theirs, and one
    // with the sink's default options, which plays two seconds ahead and rewinds.
    QProcess m_server;
    QString m_socket;
    QProcess m_rewinding;
    QString m_rewindingSocket;

    bool startServer(QProcess& server, const QString& name, const QString& sinkOptions)
    {
        const QString exe = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (exe.isEmpty())
            return false;
        const QString runtime = m_dir.filePath(name);
        QDir().mkpath(runtime);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("HOME"), runtime);
        server.setProcessEnvironment(env);
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString socket = runtime + QStringLiteral("/native");
        server.start(
            exe, {QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
                  QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                  QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"),
                  QStringLiteral("--load=module-null-sink sink_name=nullsink ") + sinkOptions,
                  QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") +
                      socket});
        if (!server.waitForStarted(5000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(socket) && server.state() == QProcess::Running &&
               waited.elapsed() < 5000)
            QTest::qWait(20);
        return QFileInfo::exists(socket) && server.state() == QProcess::Running;
    }

    /** Points the players at one of the test's servers; false when it is not running. */
    bool useServer(const QProcess& server, const QString& socket)
    {
        if (server.state() != QProcess::Running || server.processId() <= 0)
            return false;
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket));
        QTest::failOnWarning(kNoSound);
        return true;
    }
    bool useServer() { return useServer(m_server, m_socket); }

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
        m_socket = m_dir.filePath(QStringLiteral("still/native"));
        m_rewindingSocket = m_dir.filePath(QStringLiteral("rewinding/native"));
        if (!startServer(m_server, QStringLiteral("still"), QStringLiteral("norewinds=1")) ||
            !startServer(m_rewinding, QStringLiteral("rewinding"), QString()))
            qWarning("no PulseAudio server: the tests that need one skip");
    }

    void cleanupTestCase()
    {
        for (QProcess* server : {&m_server, &m_rewinding}) {
            if (server->state() == QProcess::NotRunning)
                continue;
            ::kill(pid_t(server->processId()), SIGCONT);
            server->terminate();
            if (!server->waitForFinished(5000))
                server->kill();
        }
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
        // Queuing returns at once: a play that waited for the stalled server would take the two
        // seconds of the long sound at least, well past this generous bound on a busy machine.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
        QTest::qSleep(3500); // the player's thread gives up on the stalled server meanwhile
        ::kill(pid, SIGCONT);

        const int before = player.taken();
        player.play(dataFile("Dah.wav"));
        QVERIFY2(takenWithin(player, before + 1, 1000), "the sound after the stall was not heard");
    }

    void slowServerIsNoOutage()
    {
        // A sink that plays ahead and rewinds says a sound is played up to two seconds after it
        // is: the player neither gives up on it nor drops the sounds queued behind.
        if (!useServer(m_rewinding, m_rewindingSocket))
            QSKIP("no PulseAudio server could be started here");
        {
            // Once a first program has played and gone, the sink plays two seconds ahead.
            PulseWavePlayer first;
            first.play(dataFile("Dit.wav"));
            QVERIFY(takenWithin(first, 1, morsetiming::kDitMs + 1000));
        }
        PulseWavePlayer player;
        for (int i = 1; i <= 3; ++i) {
            player.play(dataFile("Dit.wav"));
            QVERIFY(takenWithin(player, i, morsetiming::kDitMs + 1000));
        }
        // Elements queued as the engine queues them, each after the one before and its gap:
        // none waits behind a slow answer until it is too late to play.
        constexpr int kElements = 8;
        for (int i = 0; i < kElements; ++i) {
            const bool dah = i % 2;
            player.play(dataFile(dah ? "Dah.wav" : "Dit.wav"));
            QTest::qSleep((dah ? morsetiming::kDahMs : morsetiming::kDitMs) + morsetiming::kDitMs);
        }
        QVERIFY(takenWithin(player, 3 + kElements, 1000));
        QTRY_VERIFY_WITH_TIMEOUT(player.idle(), 1000);
    }

    void goesAtOnceMidSound_data()
    {
        QTest::addColumn<bool>("rewinding");
        QTest::newRow("a sink that does not rewind") << false;
        QTest::newRow("a sink that rewinds") << true;
    }

    void goesAtOnceMidSound()
    {
        // A player that goes (the program ends) while a long sound plays cuts it off, without a
        // word of a server that stopped answering.
        QFETCH(bool, rewinding);
        if (!(rewinding ? useServer(m_rewinding, m_rewindingSocket) : useServer()))
            QSKIP("no PulseAudio server could be started here");
        auto player = std::make_unique<PulseWavePlayer>();
        player->play(Wave{44100, 1, tone::sine({44100, 700, 3000, 5, 0.5})});
        QTest::qSleep(300);
        QElapsedTimer timer;
        timer.start();
        player.reset();
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestPulseWavePlayer)
#include "tst_pulsewaveplayer.moc"
