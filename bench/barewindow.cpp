// The yardstick for the benchmark: a bare Qt window of the main window's size showing forty
// 32 x 32 pictures in the same grid, with nothing else behind it (no table, no sound, no
// resources). Built a second time with BARE_WITH_TEXT, it also shows the main window's six
// texts in their fonts, to tell how much of the start-up goes to text alone.

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace {

constexpr int kPictures = 40;
constexpr int kRows = 10;
constexpr int kSide = 32;
constexpr QSize kClient{468, 449};

QPixmap picture(int i)
{
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(QColor::fromHsv(i * 9 % 360, 200, 230));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(QColor::fromHsv((i * 9 + 180) % 360, 200, 200));
    painter.drawRect(4, 4, kSide - 9, kSide / 2);
    painter.drawRect(0, 0, kSide - 1, kSide - 1);
    return pixmap;
}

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
    for (int i = 0; i < kPictures; ++i) {
        auto* label = new QLabel(&window);
        label->setPixmap(picture(i));
        label->setGeometry(10 + 50 * (i / kRows), 50 + 40 * (i % kRows), kSide, kSide);
    }
#ifdef BARE_WITH_TEXT
    struct Text
    {
        const char* text;
        int pixels;
        bool bold, italic;
        QRect place;
    };
    const Text texts[] = {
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
    for (const Text& t : texts) {
        auto* label = new QLabel(QString::fromLatin1(t.text), &window);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(t.pixels);
        font.setBold(t.bold);
        font.setItalic(t.italic);
        label->setFont(font);
        label->setWordWrap(true);
        label->setGeometry(t.place);
    }
#endif
    window.show();
    return app.exec();
}
