// Prints what the practice window costs a learner: opening it over a progress file of 100,000
// answers (until its start page is painted), and the time from the key that goes on to the next
// question until that question is painted, over a session. Figures, not a test.
//   pennolo_practice_bench      (offscreen; a temporary folder)

#include "bench/progressfixture.h"
#include "morse/waveplayer.h"
#include "practice/practicewindow.h"
#include "progress/store.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kReviews = 100000;
constexpr int kQuestions = 20;
constexpr int kOpenings = 5;

// Plays nothing, at once: the bench measures the window, not the sound.
class SilentPlayer : public WavePlayer
{
public:
    void play(const QString&) override {}
    void play(const Wave&) override {}
};

// Notes when a widget has been painted.
// Notes when a widget is first painted: a Morse question sounds right after, inside the event
// loop, so the time is taken at the paint itself.
class PaintWatch : public QObject
{
public:
    PaintWatch() { clock.start(); }
    bool painted = false;
    double paintedAtMs = 0;
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            paintedAtMs = double(clock.nsecsElapsed()) / 1e6;
        }
        return false;
    }
};

void waitForPaint(PaintWatch& watch)
{
    QElapsedTimer limit;
    limit.start();
    while (!watch.painted && limit.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!fillProgressFile(path, now, kReviews)) {
        std::fputs("could not fill the progress file\n", stderr);
        return 1;
    }

    std::vector<double> openings;
    for (int i = 0; i < kOpenings; ++i) {
        PaintWatch watch;
        progress::Store store(path);
        PracticeWindow window(store, std::make_unique<SilentPlayer>());
        window.findChild<QLabel*>(QStringLiteral("startSummary"))->installEventFilter(&watch);
        window.show();
        waitForPaint(watch);
        openings.push_back(watch.paintedAtMs);
    }

    progress::Store store(path);
    PracticeWindow window(store, std::make_unique<SilentPlayer>());
    window.show();
    // A new item is introduced before its first question: Enter goes on to the question, and the
    // figures are of questions only.
    auto toQuestion = [&window] {
        for (int n = 0; n < 2 && !window.question() && window.currentSession() &&
                        !window.currentSession()->finished();
             ++n)
            QTest::keyClick(&window, Qt::Key_Return);
    };
    window.startSession();
    toQuestion();
    auto* header = window.findChild<QLabel*>(QStringLiteral("header"));
    std::vector<double> steps;
    for (int i = 0; i < kQuestions && window.question(); ++i) {
        const quiz::Question& q = *window.question();
        QTest::keyClicks(&window, q.mode == quiz::AnswerMode::Typed
                                      ? QStringLiteral("a")
                                      : QString::number(q.correctIndex + 1));
        PaintWatch watch;
        header->installEventFilter(&watch);
        watch.clock.start();
        QTest::keyClick(&window, Qt::Key_Return);
        waitForPaint(watch);
        steps.push_back(watch.paintedAtMs);
        if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
            std::printf("%s %.1f\n", qPrintable(header->text()), steps.back());
        header->removeEventFilter(&watch);
        toQuestion();
    }

    std::printf("practice window over %d answers: open to painted start page median %.1f ms, "
                "worst %.1f ms (target under 100 ms)\n",
                kReviews, median(openings), *std::max_element(openings.begin(), openings.end()));
    if (!steps.empty())
        std::printf("key press to the next question painted, %zu questions: median %.1f ms, "
                    "worst %.1f ms (target within a 16 ms frame)\n",
                    steps.size(), median(steps), *std::max_element(steps.begin(), steps.end()));
    return 0;
}
