// Writes the pictures of flags as they are really seen: for each way of seeing them, flags A, B,
// H and N and the hoist "N over C" side by side ("seen-flying.png", ...), and with --all a
// contact sheet of all forty flags in each way beside the clear drawing ("sheet-flying.png",
// ...), to look at every flag. It prints how long drawing a flag takes in each way, at the size
// of a practice question's picture on a dense screen. Pictures and figures, not a test.
//   pennolo_sight_sheet FOLDER [--all]

#include "codes/flagtable.h"
#include "pictures/sight.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

constexpr QRgb kSky = sight::kDaySky;
constexpr QSize kCell(240, 180);
constexpr QSize kHoistCell(240, 300);
constexpr QSize kSheetCell(120, 90);
constexpr int kSheetColumns = 10;
constexpr int kLabel = 18;
constexpr int kMargin = 8; // the page between the pictures
constexpr QRgb kPage = 0xFFC8C8C8;

QString label(int index)
{
    const QChar key = QChar::fromLatin1(kFlagKeys[std::size_t(index)]);
    return key.toUpper();
}

bool save(const QImage& image, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(path));
        return false;
    }
    std::printf("%s\n", qUtf8Printable(path));
    return true;
}

/** Flags A, B, H and N, then the hoist N over C, seen in `condition`. */
QImage examples(sight::Condition condition)
{
    const QList<int> flags{flagForKey("a"), flagForKey("b"), flagForKey("h"), flagForKey("n")};
    QImage image(
        QSize(kCell.width() * int(flags.size()) + kHoistCell.width(), kHoistCell.height() + kLabel),
        QImage::Format_RGB32);
    image.fill(kPage);
    QPainter p(&image);
    const QColor sky = QColor::fromRgb(kSky);
    for (int i = 0; i < flags.size(); ++i) {
        const QPoint at(i * kCell.width(), (kHoistCell.height() - kCell.height()) / 2);
        p.drawImage(at + QPoint(kMargin, kMargin),
                    sight::render(flags[i], condition, quint32(41 + i),
                                  kCell.shrunkBy(QMargins(kMargin, kMargin, kMargin, kMargin)),
                                  sky));
        p.drawText(QRect(at.x(), kHoistCell.height(), kCell.width(), kLabel), Qt::AlignCenter,
                   label(flags[i]));
    }
    const int x = kCell.width() * int(flags.size());
    p.drawImage(
        QPoint(x + kMargin, kMargin),
        sight::renderHoist({flagForKey("n"), flagForKey("c")}, condition, 47,
                           kHoistCell.shrunkBy(QMargins(kMargin, kMargin, kMargin, kMargin)), sky));
    p.drawText(QRect(x, kHoistCell.height(), kHoistCell.width(), kLabel), Qt::AlignCenter,
               QStringLiteral("N C"));
    return image;
}

/** The forty flags, each clear and in `condition`, one pair of rows after another. */
QImage sheet(sight::Condition condition)
{
    const int rows = (kFlagCount + kSheetColumns - 1) / kSheetColumns;
    const int rowHeight = 2 * kSheetCell.height() + kLabel;
    QImage image(QSize(kSheetColumns * kSheetCell.width(), rows * rowHeight), QImage::Format_RGB32);
    image.fill(kPage);
    QPainter p(&image);
    const QColor sky = QColor::fromRgb(kSky);
    for (int index = 0; index < kFlagCount; ++index) {
        const QPoint at((index % kSheetColumns) * kSheetCell.width(),
                        (index / kSheetColumns) * rowHeight);
        p.drawImage(at, sight::render(index, sight::Condition::Clear, 0, kSheetCell, sky));
        p.drawImage(at + QPoint(0, kSheetCell.height()),
                    sight::render(index, condition, quint32(index * 13 + 5), kSheetCell, sky));
        p.drawText(QRect(at.x(), at.y() + 2 * kSheetCell.height(), kSheetCell.width(), kLabel),
                   Qt::AlignCenter, label(index));
    }
    return image;
}

/** Prints the mean time of drawing flag N in `condition`, at a practice picture's size. */
void time(sight::Condition condition)
{
    constexpr QSize kPractice(1032, 688); // 516 x 344 points at two pixels a point
    constexpr int kRounds = 5;
    const QColor sky = QColor::fromRgb(kSky);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kRounds; ++i)
        sight::render(flagForKey("n"), condition, quint32(i), kPractice, sky);
    std::printf("%-8s %dx%d: %.1f ms a flag\n", sight::keyOf(condition), kPractice.width(),
                kPractice.height(), double(clock.nsecsElapsed()) / 1e6 / kRounds);
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: pennolo_sight_sheet FOLDER [--all]\n");
        return 2;
    }
    const QDir folder(args[1]);
    const bool all = args.contains(QStringLiteral("--all"));
    bool ok = true;
    for (sight::Condition condition : sight::kConditions)
        time(condition);
    for (sight::Condition condition : sight::kConditions) {
        const QString key = QString::fromLatin1(sight::keyOf(condition));
        ok = save(examples(condition), folder, QStringLiteral("seen-%1.png").arg(key)) && ok;
        if (all)
            ok = save(sheet(condition), folder, QStringLiteral("sheet-%1.png").arg(key)) && ok;
    }
    return ok ? 0 : 1;
}
