// Prints how long writing the flashcards and the reference sheet takes and how large the PDFs
// are: the whole deck (forty flags and the two-flag signals) on each paper and layout. Figures,
// not a test: run `cmake --build BUILD --target printbench`.

#include "printing/cards.h"
#include "printing/sheet.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRounds = 5; // the first and the best of these are reported

template <class Write> void measure(const char* what, const QString& path, Write write)
{
    qint64 best = -1;
    qint64 first = -1;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        QString error;
        if (!write(path, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return;
        }
        const qint64 ns = timer.nsecsElapsed();
        best = best < 0 ? ns : std::min(best, ns);
        first = first < 0 ? ns : first;
    }
    std::printf("%-32s %8.1f ms %8.1f ms %9lld bytes\n", what, double(first) / 1e6,
                double(best) / 1e6, static_cast<long long>(QFileInfo(path).size()));
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pdf"));
    using printing::Deck;
    const struct
    {
        const char* name;
        QPageSize::PageSizeId paper;
        int perPage;
    } decks[] = {{"whole deck, A4, 8 a page", QPageSize::A4, 8},
                 {"whole deck, A4, 10 a page", QPageSize::A4, 10},
                 {"whole deck, Letter, 8 a page", QPageSize::Letter, 8},
                 {"whole deck, Letter, 10 a page", QPageSize::Letter, 10}};
    // The first round of the program loads the fonts; the first writing of all pays for it.
    std::printf("%-32s %11s %11s %15s\n", "PDF", "first", "best", "size");
    for (const auto& d : decks)
        measure(d.name, path, [&d](const QString& p, QString* error) {
            return printing::writeCards(p, Deck::All, d.paper, d.perPage, error);
        });
    measure("reference sheet, A4", path, [](const QString& p, QString* error) {
        return printing::writeSheet(p, QPageSize::A4, error);
    });
    return 0;
}
