#include "printing/drawing.h"

#include "codes/morsetext.h"

#include "codes/flagtable.h"
#include "pictures/flagart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>

#include <memory>

namespace printing::drawing {

namespace {

constexpr qreal kMillimetresPerInch = 25.4;
constexpr QRgb kInk = 0xFF1C1A19; // the flags' outline colour
constexpr qreal kDahLength = 3;   // in dots; the gap between elements is one dot
constexpr qreal kFontStep = 0.5;  // points taken off a text that does not fit

} // namespace

QString textFamily()
{
    return QStringLiteral("Liberation Sans");
}

QString headingFamily()
{
    static const QString family = [] {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Quicksand-Bold.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? textFamily() : families.first();
    }();
    return family;
}

QFont font(const QString& family, qreal points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    // Paper has no pixels to fit glyphs to: keep the outlines and advances as designed.
    f.setHintingPreference(QFont::PreferNoHinting);
    // Without ligatures, so that "fl" in a heading is found by a search for "flags".
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

bool beginMillimetres(QPainter& painter, QPagedPaintDevice& device)
{
    if (!painter.begin(&device))
        return false;
    const qreal perMillimetre = device.logicalDpiX() / kMillimetresPerInch;
    painter.scale(perMillimetre, device.logicalDpiY() / kMillimetresPerInch);
    painter.setRenderHint(QPainter::Antialiasing);
    return true;
}

QSizeF paperSize(const QPagedPaintDevice& device)
{
    return device.pageLayout().fullRect(QPageLayout::Millimeter).size();
}

qreal drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text, QFont font,
               qreal minPoints)
{
    // Texts are set in device units, where the font's point size means points on paper.
    painter.save();
    const QTransform toDevice = painter.transform();
    const QRectF box = toDevice.mapRect(rect);
    painter.resetTransform();
    painter.setFont(font);
    QRectF needed = painter.boundingRect(box, flags, text);
    while (needed.height() > box.height() && font.pointSizeF() - kFontStep >= minPoints) {
        font.setPointSizeF(font.pointSizeF() - kFontStep);
        painter.setFont(font);
        needed = painter.boundingRect(box, flags, text);
    }
    painter.setPen(QColor::fromRgb(kInk));
    painter.drawText(box, flags, text);
    painter.restore();
    return needed.height() / toDevice.m22();
}

bool hasMorse(std::string_view pattern)
{
    return morsetext::isPattern(pattern);
}

qreal morseWidth(std::string_view pattern, qreal dot)
{
    if (!hasMorse(pattern))
        return 0;
    qreal width = dot * qreal(pattern.size() - 1); // the gaps
    for (char c : pattern)
        width += c == '0' ? kDahLength * dot : dot;
    return width;
}

qreal paintMorse(QPainter& painter, std::string_view pattern, qreal left, qreal middle, qreal dot)
{
    if (!hasMorse(pattern))
        return 0;
    QPainterPath path;
    qreal x = left;
    for (char c : pattern) {
        const qreal length = c == '0' ? kDahLength * dot : dot;
        path.addRoundedRect(QRectF(x, middle - dot / 2, length, dot), dot / 2, dot / 2);
        x += length + dot;
    }
    painter.fillPath(path, QColor::fromRgb(kInk));
    return x - dot - left;
}

void paintHoist(QPainter& painter, const QList<FlagIndex>& flags, QPointF topLeft, QSizeF box,
                qreal step, Qt::Orientation direction)
{
    const QPointF along = direction == Qt::Vertical ? QPointF(0, step) : QPointF(step, 0);
    QPointF at = topLeft;
    for (FlagIndex flag : flags) {
        if (flag >= 0)
            flagart::paint(painter, flag, QRectF(at, box));
        at += along;
    }
}

void paintHoist(QPainter& painter, std::string_view code, QPointF topLeft, QSizeF box, qreal step,
                Qt::Orientation direction)
{
    QList<FlagIndex> flags;
    for (char c : code)
        flags.append(flagForCodeChar(c));
    paintHoist(painter, flags, topLeft, box, step, direction);
}

bool writePdf(const QString& path, QPageSize::PageSizeId paper, const QString& title,
              const std::function<bool(QPagedPaintDevice&)>& paint, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = QCoreApplication::translate("printing", "Cannot write %1: %2")
                         .arg(QDir::toNativeSeparators(path), why);
        return false;
    };
    if (path.isEmpty())
        return fail(QCoreApplication::translate("printing", "no file name was given"));

    // A regular file (or none yet) is written through a temporary file beside it, which
    // replaces it only once every page is written: a failure leaves no half-written file and
    // keeps an older one. Anything else (a device, a pipe) cannot be replaced by a rename
    // without destroying it, and is written directly.
    const QFileInfo target(path);
    const bool replaceable = !target.exists() || target.isFile();
    std::unique_ptr<QFileDevice> file;
    if (replaceable)
        file = std::make_unique<QSaveFile>(path);
    else
        file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        return fail(file->errorString());
    bool painted = false;
    {
        QPdfWriter writer(file.get());
        writer.setPageSize(QPageSize(paper));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Pennolo"));
        painted = paint(writer);
    }
    if (auto* saveFile = dynamic_cast<QSaveFile*>(file.get())) {
        if (!painted) {
            saveFile->cancelWriting();
            return fail(QCoreApplication::translate("printing", "the pages could not be drawn"));
        }
        if (!saveFile->commit())
            return fail(saveFile->errorString());
        return true;
    }
    // What a device refuses (no space left) shows when the last buffered pages reach it.
    const bool flushed = file->flush() && file->error() == QFileDevice::NoError;
    const QString flushError = file->errorString();
    file->close();
    if (!flushed || file->error() != QFileDevice::NoError)
        return fail(flushed ? file->errorString() : flushError);
    if (!painted)
        return fail(QCoreApplication::translate("printing", "the pages could not be drawn"));
    return true;
}

} // namespace printing::drawing
