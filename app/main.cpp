/*
 * Starts the Qt application and shows the flag window, which is given a pulse-wave player for its
 * sound.
 */
#include "flagboard/mmflags.h"
#include "morse/pulsewaveplayer.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Pennolo"));
    MMFlags window(std::make_unique<PulseWavePlayer>());
    window.show();
    return app.exec();
}
