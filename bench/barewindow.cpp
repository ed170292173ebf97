// The yardstick for the benchmark: a bare Qt Widgets window of the main window's size that loads
// the forty flag bitmaps lying beside it (the files the program reads) into labels in the same
// grid and shows the main window's six texts in their fonts, with nothing else behind it (no
// table, no sound, no settings, no translations, no resources).

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace {

constexpr int kRows = 10;
constexpr int kSide = 32;
constexpr QSize kClient{468, 449};

struct Text
{
    const char* text;
    int pixels;
    bool bold, italic;
    QRect place;
};

const Text kTexts[] = {
    {"International Code of Signals", 27, true, false, {10, 10, 391, 51}},
    {"B Bravo", 20, false, false, {210, 260, 241, 31}},
    {"Special meanings", 15, true, false, {210, 290, 201, 21}},
    {"I am taking in, or discharging, or carrying dangerous goods.",
     13,
     true,
     false,
     {210, 310, 241, 51}},
    {"dah-di-di-dit", 20, true, true, {210, 370, 201, 31}},
    {"Help", 17, true, false, {250, 420, 41, 21}},
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(kClient);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0xff));
    window.setPalette(palette);

    const QDir folder(QCoreApplication::applicationDirPath());
    const QStringList bitmaps =
        folder.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
    if (bitmaps.isEmpty())
        qWarning("bare_window: no bitmaps in %s", qUtf8Printable(folder.path()));
    for (int i = 0; i < bitmaps.size(); ++i) {
        // Each picture is read whole and made a thumbnail once, as a plain program would.
        auto* label = new QLabel(&window);
        label->setAlignment(Qt::AlignCenter);
        label->setPixmap(QPixmap(folder.filePath(bitmaps[i]))
                             .scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        label->setGeometry(10 + 50 * (i / kRows), 50 + 40 * (i % kRows), kSide, kSide);
    }
    for (const Text& t : kTexts) {
        auto* label = new QLabel(QString::fromLatin1(t.text), &window);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(t.pixels);
        font.setBold(t.bold);
        font.setItalic(t.italic);
        label->setFont(font);
        label->setWordWrap(true);
        label->setGeometry(t.place);
    }
    window.show();
    return app.exec();
}
