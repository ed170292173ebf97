// The installed program: `cmake --install` into a temporary prefix (and under DESTDIR) lays out
// the program with its data files, the launcher, the metadata and the icons, and the program
// started through the binary directory's link finds its flag bitmaps in a real X server.

#include "codes/flagtable.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <optional>

namespace {

const QString kAppId = QStringLiteral("org.example.Pennolo");
const QString kLibDir = QStringLiteral(PENNOLO_LIBDIR);
const QString kBinDir = QStringLiteral(PENNOLO_BINDIR);
const QString kDataDir = QStringLiteral(PENNOLO_DATADIR);

// The main window's large picture, in client pixels, inside its border. Flag B fills about
// three fifths of it with red, the starting flag Z about a fifth, a message why a bitmap could
// not be read none.
const QRect kBigFlagInside(212, 52, 237, 197);
constexpr double kFlagBRedShare = 0.4;

QString appDir(const QString& root)
{
    return root + QLatin1Char('/') + kLibDir + QStringLiteral("/pennolo");
}

// Runs a command to its end; its standard output, or nothing if it failed.
std::optional<QByteArray>
run(const QString& program, const QStringList& args,
    const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
    int timeoutMs = 60000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        qWarning("%s timed out", qPrintable(program));
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s %s failed: %s", qPrintable(program), qPrintable(args.join(u' ')),
                 p.readAllStandardError().constData());
        return std::nullopt;
    }
    return p.readAllStandardOutput();
}

bool install(const QString& prefix, const QString& destDir = {})
{
    auto env = QProcessEnvironment::systemEnvironment();
    if (!destDir.isEmpty())
        env.insert(QStringLiteral("DESTDIR"), destDir);
    const QStringList args{QStringLiteral("--install"), QStringLiteral(PENNOLO_BUILD_DIR),
                           QStringLiteral("--prefix"), prefix};
    return run(QStringLiteral(PENNOLO_CMAKE), args, env).has_value();
}

// The share of pixels in `area` that are clearly red.
double redShare(const QImage& image, const QRect& area)
{
    if (!image.rect().contains(area))
        return 0;
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 90 && c.blue() < 90;
        }
    return double(red) / (area.width() * area.height());
}

// A process that is ended when the test ends, passing or not.
struct Running
{
    QProcess process;
    ~Running()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(3000)) {
                process.kill();
                process.waitForFinished();
            }
        }
    }
};

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void launcherAndMetadata();
    void icons_data();
    void icons();
    void startsThroughTheLink();

private:
    QTemporaryDir m_prefix;
};

void TestInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QVERIFY(install(m_prefix.path()));
}

void TestInstall::layout_data()
{
    QTest::addColumn<bool>("underDestDir");
    QTest::newRow("prefix") << false;
    QTest::newRow("DESTDIR") << true;
}

// The program with exactly the files it reads, and a relative link to it that stays inside
// the installed tree.
void TestInstall::layout()
{
    QFETCH(bool, underDestDir);
    QTemporaryDir destDir;
    QString root = m_prefix.path();
    if (underDestDir) {
        QVERIFY(install(QStringLiteral("/usr"), destDir.path()));
        root = destDir.path() + QStringLiteral("/usr");
    }

    const QString link = root + QLatin1Char('/') + kBinDir + QStringLiteral("/pennolo");
    QVERIFY2(QFileInfo(link).isSymLink(), qPrintable(link));
    QVERIFY(std::filesystem::read_symlink(link.toStdString()).is_relative());
    const QFileInfo program(appDir(root) + QStringLiteral("/pennolo"));
    QVERIFY(program.isExecutable());
    QCOMPARE(QFileInfo(link).canonicalFilePath(), program.canonicalFilePath());

    QSet<QString> expected{QStringLiteral("pennolo"), QStringLiteral("Dit.wav"),
                           QStringLiteral("Dah.wav"), QStringLiteral("Silence.wav")};
    for (const FlagRow& row : FlagTable)
        expected.insert(
            QString::fromLatin1(row.pictureName.data(), qsizetype(row.pictureName.size())) +
            QStringLiteral(".bmp"));
    const QStringList present =
        QDir(appDir(root)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(QSet<QString>(present.begin(), present.end()), expected);
}

// The launcher starts the linked program and names an installed icon; the metadata names the
// launcher and carries this version's release.
void TestInstall::launcherAndMetadata()
{
    const QString share = m_prefix.path() + QLatin1Char('/') + kDataDir;
    // The flag board's launcher and the practice home's.
    for (const QString& launcher : {QString(), QStringLiteral(".Practice")}) {
        QFile desktop(share + QStringLiteral("/applications/") + kAppId + launcher +
                      QStringLiteral(".desktop"));
        QVERIFY2(desktop.open(QIODevice::ReadOnly), qPrintable(desktop.fileName()));
        const QString entry = QString::fromUtf8(desktop.readAll());
        const QRegularExpressionMatch exec =
            QRegularExpression(QStringLiteral("^Exec=(\\S+)( .*)?$"),
                               QRegularExpression::MultilineOption)
                .match(entry);
        const QString icon =
            QRegularExpression(QStringLiteral("^Icon=(\\S+)$"), QRegularExpression::MultilineOption)
                .match(entry)
                .captured(1);
        QVERIFY(QFileInfo(m_prefix.path() + QLatin1Char('/') + kBinDir + QLatin1Char('/') +
                          exec.captured(1))
                    .isExecutable());
        QCOMPARE(exec.captured(2).trimmed(),
                 launcher.isEmpty() ? QString() : QStringLiteral("--practice"));
        QCOMPARE(icon, kAppId);
        QVERIFY(QFileInfo::exists(share + QStringLiteral("/icons/hicolor/scalable/apps/") + icon +
                                  QStringLiteral(".svg")));
    }

    QFile metainfo(share + QStringLiteral("/metainfo/") + kAppId + QStringLiteral(".metainfo.xml"));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(metainfo.readAll());
    QVERIFY(xml.contains(QStringLiteral("<id>%1</id>").arg(kAppId)));
    QVERIFY(xml.contains(QStringLiteral(">%1.desktop</launchable>").arg(kAppId)));
    const QString newest =
        QRegularExpression(QStringLiteral("<release version=\"([^\"]+)\"")).match(xml).captured(1);
    QCOMPARE(newest, QStringLiteral(PENNOLO_VERSION));
}

void TestInstall::icons_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

// Each theme size holds the emblem drawn at that size: square, transparent round it, with the
// red of the boat's hull in it.
void TestInstall::icons()
{
    QFETCH(int, size);
    const QString path = QStringLiteral("%1/%2/icons/hicolor/%3x%3/apps/%4.png")
                             .arg(m_prefix.path(), kDataDir)
                             .arg(size)
                             .arg(kAppId);
    const QImage icon(path);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
    QVERIFY(redShare(icon, icon.rect()) > 0.05);
}

// Started through the link in a real X server, the program presents flag B from its bitmap
// file: the large picture turns red rather than showing why the file could not be read.
void TestInstall::startsThroughTheLink()
{
    Running xvfb;
    xvfb.process.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
    QVERIFY2(xvfb.process.waitForStarted(), "Xvfb is needed: run scripts/deps.sh");
    QTRY_VERIFY_WITH_TIMEOUT(xvfb.process.canReadLine(), 15000);
    const QString display =
        QLatin1Char(':') + QString::fromLatin1(xvfb.process.readLine().trimmed());

    QTemporaryDir elsewhere;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // No sound server: the program says so and stays silent, which is all this test needs.
    env.insert(QStringLiteral("PULSE_SERVER"),
               QStringLiteral("unix:") + elsewhere.filePath("none"));

    Running pennolo;
    pennolo.process.setProcessEnvironment(env);
    pennolo.process.setWorkingDirectory(elsewhere.path());
    pennolo.process.start(m_prefix.path() + QLatin1Char('/') + kBinDir + QStringLiteral("/pennolo"),
                          QStringList());
    QVERIFY(pennolo.process.waitForStarted());

    const QString xdotool = QStringLiteral("xdotool");
    const QString window = QString::fromLatin1(
        run(xdotool,
            {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--name"), QStringLiteral("^Tarnwick Pennolo$")},
            env, 20000)
            .value_or(QByteArray())
            .split('\n')
            .value(0));
    QVERIFY2(!window.isEmpty(), pennolo.process.readAllStandardError().constData());
    QVERIFY(run(xdotool, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, env));
    QVERIFY(run(xdotool, {QStringLiteral("type"), QStringLiteral("b")}, env));

    const auto screenshot = [&] {
        const QStringList args{QStringLiteral("-window"), window, QStringLiteral("png:-")};
        return QImage::fromData(run(QStringLiteral("import"), args, env).value_or(QByteArray()));
    };
    QImage shot;
    QTRY_VERIFY_WITH_TIMEOUT(redShare(shot = screenshot(), kBigFlagInside) > kFlagBRedShare, 15000);
    QCOMPARE(shot.size(), QSize(468, 449));
    QVERIFY2(pennolo.process.state() == QProcess::Running, "the program ended");
    const QByteArray errors = pennolo.process.readAllStandardError();
    QVERIFY2(!errors.contains("could not be read"), errors.constData());
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
