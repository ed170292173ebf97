// The main window with the real wave player and no sound server to be found: every flag is still
// presented in full, its lamp lighting once for each element of its Morse and its Morse written
// out, and broken wave files in the program's directory change nothing of that either.

#include "../support/virtualtime.h"
#include "codes/appdir.h"
#include "flagboard/mmflags.h"
#include "morse/morsesounder.h"
#include "morse/pulsewaveplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

const QRegularExpression kNoSound(QStringLiteral("no sound from the sound server"));

int elements(std::string_view pattern)
{
    return int(
        std::count_if(pattern.begin(), pattern.end(), [](char c) { return c == '0' || c == '1'; }));
}

QString morseText(std::string_view pattern)
{
    QStringList parts;
    for (char c : pattern)
        if (c == '0' || c == '1')
            parts << QString::fromLatin1(c == '0' ? "dah" : "dit");
    return parts.join(u'-').replace(QStringLiteral("dit-"), QStringLiteral("di-"));
}

} // namespace

class TestNoServer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void cleanup() { appdir::overrideDirectory({}); }

    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Nowhere to find a server: no address given, no display to publish one, an empty
        // runtime directory and no starting one on demand.
        qunsetenv("PULSE_SERVER");
        qunsetenv("DISPLAY");
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.path()));
        qputenv("PULSE_RUNTIME_PATH", QFile::encodeName(m_home.filePath(QStringLiteral("pulse"))));
        QFile conf(m_home.filePath(QStringLiteral("client.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("autospawn = no\n");
        qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(conf.fileName()));
    }

    void everyPresentationCompletes_data()
    {
        QTest::addColumn<QString>("server");   // PULSE_SERVER, or empty for none at all
        QTest::addColumn<QString>("keys");     // flags presented, by key; empty for all forty
        QTest::addColumn<bool>("brokenWaves"); // the three wave files broken

        QTest::newRow("no server anywhere, every flag") << QString() << QString() << false;
        QTest::newRow("the named server is gone")
            << QStringLiteral("unix:/nonexistent/pulse/native") << QStringLiteral("b0,5") << false;
        QTest::newRow("no server and broken wave files")
            << QString() << QStringLiteral("b0,5") << true;
    }

    void everyPresentationCompletes()
    {
        QFETCH(QString, server);
        QFETCH(QString, keys);
        QFETCH(bool, brokenWaves);

        if (server.isEmpty() && (QFileInfo::exists(QStringLiteral("/run/pulse/native")) ||
                                 QFileInfo::exists(QStringLiteral("/var/run/pulse/native"))))
            QSKIP("a system-wide sound server runs on this machine");
        if (!server.isEmpty())
            qputenv("PULSE_SERVER", server.toUtf8());
        else
            qunsetenv("PULSE_SERVER");

        QTemporaryDir dir;
        if (brokenWaves) {
            // A pipe that would block a reader, a folder, and a header promising 65535 channels.
            QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("Dit.wav"))).constData(),
                             0600) == 0);
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Dah.wav")));
            QFile silence(QCoreApplication::applicationDirPath() + QStringLiteral("/Silence.wav"));
            QVERIFY(silence.open(QIODevice::ReadOnly));
            QByteArray bytes = silence.readAll();
            const qsizetype channels = bytes.indexOf("fmt ") + 10;
            bytes[channels] = bytes[channels + 1] = char(0xFF);
            QFile out(dir.filePath(QStringLiteral("Silence.wav")));
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
            for (const QFileInfo& bitmap : QDir(QCoreApplication::applicationDirPath())
                                               .entryInfoList({QStringLiteral("*.bmp")}))
                QVERIFY(QFile::link(bitmap.filePath(), dir.filePath(bitmap.fileName())));
            appdir::overrideDirectory(dir.path());
        }

        QTest::ignoreMessage(QtWarningMsg, kNoSound);
        useVirtualTime();
        MMFlags window(std::make_unique<PulseWavePlayer>());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* morse = window.findChild<QLabel*>(QStringLiteral("Morse"));
        QVERIFY(morse);
        int flashes = 0;
        // Ends before flashes does; the window, which signals once more as it goes, ends after.
        QObject watching;
        connect(&window.sounder(), &MorseSounder::lampChanged, &watching,
                [&](bool lit) { flashes += lit; });

        QList<FlagIndex> flags;
        for (QChar key : keys)
            flags << flagForKey(std::string_view(QString(key).toLatin1().constData(), 1));
        if (keys.isEmpty())
            for (FlagIndex i = 0; i < kFlagCount; ++i)
                flags << i;
        for (FlagIndex i : flags) {
            const FlagRow& row = FlagTable[std::size_t(i)];
            flashes = 0;
            window.ShowFlag(i);
            runMorse();
            runMorse();
            QCOMPARE(flashes, elements(row.pattern));
            QCOMPARE(morse->text(), morseText(row.pattern));
            QCOMPARE(window.currentFlag(), i);
            QVERIFY(!window.sounder().lampLit());
            QCOMPARE(window.presentationDepth(), 0);
        }
    }
};

QTEST_MAIN(TestNoServer)
#include "tst_noserver.moc"
