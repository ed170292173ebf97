#include "program/commandline.h"
#include "program/launcher.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>

#include <cstdio>
#include <thread>

namespace {

QStringList arguments(int argc, char* argv[])
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

bool haveDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char* argv[])
{
    // One name for the settings file and the data folder: pennolo/pennolo.conf, pennolo/.
    QCoreApplication::setOrganizationName(QStringLiteral("pennolo"));
    QCoreApplication::setApplicationName(QStringLiteral("pennolo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PENNOLO_VERSION));

    const commandline::Options options = commandline::parse(arguments(argc, argv));
    if (options.exit) {
        std::fputs(qUtf8Printable(options.output), options.exitCode == 0 ? stdout : stderr);
        return options.exitCode;
    }
    if (!haveDisplay()) {
        if (commandline::needsDisplay(options.mode)) {
            std::fputs("pennolo: a display is needed to open a window (DISPLAY or "
                       "WAYLAND_DISPLAY is not set)\n",
                       stderr);
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    // Reading the font configuration takes as long as connecting to the display: do both at once.
    std::thread fonts([] { FcInit(); });
    QApplication app(argc, argv);
    fonts.join();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Pennolo"));
    return Launcher::run(options);
}
