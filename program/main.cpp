#include "flagboard/mmflags.h"
#include "morse/pulsewaveplayer.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>

#include <memory>
#include <thread>

int main(int argc, char* argv[])
{
    // Reading the font configuration takes as long as connecting to the display: do both at once.
    std::thread fonts([] { FcInit(); });
    QApplication app(argc, argv);
    fonts.join();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Pennolo"));
    MMFlags window(std::make_unique<PulseWavePlayer>());
    window.show();
    return app.exec();
}
