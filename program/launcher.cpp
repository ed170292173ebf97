#include "program/launcher.h"

#include "flagboard/mmflags.h"
#include "morse/morsesettings.h"
#include "morse/morsesounder.h"
#include "morse/pulsewaveplayer.h"
#include "settings/morsesettingsdialog.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <cstdio>
#include <memory>

namespace Launcher {

int run(const commandline::Options& options)
{
    switch (options.mode) {
    case commandline::Mode::MainWindow:
        break;
    default:
        std::fputs("pennolo: this option is not available yet\n", stderr);
        return 1;
    }
    MMFlags window(std::make_unique<PulseWavePlayer>());
    window.sounder().setSettings(MorseSettings::load());
    QMenu* menu = window.contextMenu();
    auto* morseSettings = new QAction(QObject::tr("&Morse settings…"), menu);
    morseSettings->setObjectName(QStringLiteral("morseSettingsAction"));
    menu->insertAction(menu->actions().value(0), morseSettings);
    QObject::connect(morseSettings, &QAction::triggered, &window, [&window] {
        MorseSettingsDialog* dialog = MorseSettingsDialog::open(window.player(), &window);
        QObject::connect(dialog, &MorseSettingsDialog::settingsChanged, &window.sounder(),
                         &MorseSounder::setSettings, Qt::UniqueConnection);
    });
    window.show();
    return QApplication::exec();
}

} // namespace Launcher
