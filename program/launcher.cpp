#include "program/launcher.h"

#include "flagboard/mmflags.h"
#include "morse/morsesettings.h"
#include "morse/morsesounder.h"
#include "morse/pulsewaveplayer.h"

#include <QApplication>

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
    window.show();
    return QApplication::exec();
}

} // namespace Launcher
