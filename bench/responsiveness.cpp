// Prints how late the windows' thread answers while Morse plays: a 5 ms timer ticks throughout,
// and the worst and mean lateness of its ticks are the longest the thread was held. Measured over
// the main window presenting flags one after another (recorded Morse), and over the lamp drill's
// sender at 4 words a minute with sound (a dah lasts 900 ms). Figures, not a test.
//   pennolo_responsiveness_bench      (offscreen; a few seconds; sound goes to the sound server
//                                      if there is one, and is silent otherwise)

#include "codes/appdir.h"
#include "drill/lampsender.h"
#include "flagboard/mmflags.h"
#include "morse/morseengine.h"
#include "morse/pulsewaveplayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kTickMs = 5;

// Watches the thread's timer ticks from start() until report().
struct Watch
{
    QTimer tick;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worst = 0;
    qint64 sum = 0;
    int count = 0;

    Watch()
    {
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(kTickMs);
        QObject::connect(&tick, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed() / 1000;
            const qint64 late = now - last - kTickMs * 1000;
            worst = std::max(worst, late);
            sum += std::max<qint64>(0, late);
            ++count;
            last = now;
        });
    }
    void start()
    {
        worst = sum = count = 0;
        clock.start();
        last = 0;
        tick.start();
    }
    void report(const char* what)
    {
        tick.stop();
        std::printf("%-44s %8d %14.2f %14.2f\n", what, count,
                    count ? double(sum) / count / 1000.0 : 0.0, double(worst) / 1000.0);
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    appdir::overrideDirectory(QStringLiteral(PENNOLO_DATA_DIR)); // the pictures and sounds
    MMFlags window(std::make_unique<PulseWavePlayer>());
    window.show();
    PulseWavePlayer drillPlayer;
    LampSender sender(drillPlayer);
    sender.setSpeed(4);
    sender.setLightOnly(false);

    std::printf("%-44s %8s %14s %14s\n", "while", "ticks", "mean late ms", "worst late ms");
    Watch watch;
    std::function<void()> next;
    int flag = 0;
    const QList<FlagIndex> flags{11, 9, 5, 16, 29};
    next = [&] {
        if (flag < flags.size()) {
            window.ShowFlag(flags[flag++]);
            return;
        }
        watch.report("the main window presents five flags");
        QObject::disconnect(&MorseEngine::shared(), &MorseEngine::idle, nullptr, nullptr);
        watch.start();
        sender.send(QStringLiteral("TOT")); // dahs of 900 ms
    };
    QObject::connect(&MorseEngine::shared(), &MorseEngine::idle, &app,
                     [&] { QTimer::singleShot(0, &app, next); });
    QObject::connect(&sender, &LampSender::sent, &app, [&] {
        watch.report("the lamp drill sends T O T at 4 wpm with sound");
        QCoreApplication::quit();
    });
    watch.start();
    next();
    return QApplication::exec();
}
