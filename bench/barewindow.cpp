// The yardstick for the benchmark: a bare Qt window of the main window's size showing forty
// 32 x 32 pictures in the same grid, with nothing else behind it (no table, no sound, no
// resources).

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
    window.show();
    return app.exec();
}
