// Renders the program's emblem, an SVG file, into the PNG icons of the desktop's icon theme:
//   makeicons EMBLEM.svg DIRECTORY NAME SIZE...
// writes DIRECTORY/<size>x<size>/apps/NAME.png for each size, the layout of the hicolor theme.
// The picture keeps its proportions and is centred on a transparent square.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int kMinSize = 8;
constexpr int kMaxSize = 1024;

QImage render(QSvgRenderer& svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSizeF picture = svg.viewBoxF().size();
    if (picture.isEmpty())
        picture = svg.defaultSize();
    picture.scale(size, size, Qt::KeepAspectRatio);
    const QRectF box((size - picture.width()) / 2, (size - picture.height()) / 2, picture.width(),
                     picture.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, box);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Runs at build time, where there may be no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc < 5) {
        std::fprintf(stderr, "usage: %s EMBLEM.svg DIRECTORY NAME SIZE...\n", argv[0]);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "makeicons: cannot read %s as SVG\n", argv[1]);
        return 1;
    }
    const QDir dir(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLatin1(argv[i]).toInt(&ok);
        if (!ok || size < kMinSize || size > kMaxSize) {
            std::fprintf(stderr, "makeicons: %s is not an icon size\n", argv[i]);
            return 2;
        }
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path =
            dir.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!dir.mkpath(folder) || !render(svg, size).save(path, "PNG")) {
            std::fprintf(stderr, "makeicons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
