#include "language/language.h"
#include "program/commandline.h"
#include "program/launcher.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QSettings>

#include <cstdio>
#include <optional>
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

    // The language is known before anything is said, the command line's help included.
    // Translators work through a running application, and the windows' one needs a display:
    // the command line is read in a plain one, which ends before any display is opened.
    const QString code = language::resolve(language::chosen(QSettings()));
    // Its name is the program's, as the help names it in English.
    char coreName[] = "pennolo";
    char* coreArgv[] = {coreName, nullptr};
    int coreArgc = 1;
    std::optional<QCoreApplication> core;
    if (code != QStringLiteral("en")) {
        core.emplace(coreArgc, coreArgv);
        language::install(code);
    }
    const commandline::Options options = commandline::parse(arguments(argc, argv));
    if (options.exit) {
        std::fputs(qUtf8Printable(options.output), options.exitCode == 0 ? stdout : stderr);
        return options.exitCode;
    }
    if (!haveDisplay()) {
        if (commandline::needsDisplay(options.mode)) {
            std::fputs(qUtf8Printable(commandline::noDisplayMessage()), stderr);
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    core.reset();

    // Reading the font configuration takes as long as connecting to the display: do both at once.
    std::thread fonts([] { FcInit(); });
    QApplication app(argc, argv);
    fonts.join();
    language::install(code);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Pennolo"));
    return Launcher::run(options);
}
