#include "pictures/flagart.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace flagart {

namespace {

// Colours of the code flags, written as one letter each in the design table.
constexpr QRgb kRed = 0xFFC8102E;
constexpr QRgb kYellow = 0xFFFFD100;
constexpr QRgb kBlue = 0xFF005EB8;
constexpr QRgb kBlack = 0xFF2D2926;
constexpr QRgb kWhite = 0xFFF5F5F5;
// Colours of the flags that only racing uses.
constexpr QRgb kOrange = 0xFFFF6A13;
constexpr QRgb kGreen = 0xFF00843D;
constexpr QRgb kOutline = 0xFF1C1A19;

constexpr QRgb colourOf(char letter)
{
    switch (letter) {
    case 'R':
        return kRed;
    case 'Y':
        return kYellow;
    case 'B':
        return kBlue;
    case 'K':
        return kBlack;
    case 'W':
        return kWhite;
    case 'O':
        return kOrange;
    case 'G':
        return kGreen;
    }
    return 0;
}

// How the colours of a flag are laid out on its full L x H rectangle. The first colour is the
// field; the others are painted over it in order.
enum class Design : std::uint8_t {
    VerticalBands,   // equal bands across the fly, from the hoist (one colour: plain)
    HorizontalBands, // equal bands from the top
    Disc,            // disc of diameter H/2 at (at·L, H/2)
    Cross,           // arms H/5 wide: one along y = H/2, one upright along x = at·L
    Saltire,         // bands H/5 wide along both diagonals
    Checks,          // 4 x 4 checks, the field colour at the upper hoist corner
    Quarters,        // upper hoist, upper fly, lower hoist, lower fly
    Lozenge,         // lozenge with its corners at the midpoints of the edges
    DiagonalSplit,   // lower hoist triangle, upper fly triangle, split from (0,0) to (L,H)
    Nested,          // rectangles inside one another, equally spaced, the innermost L/3 x H/3
    DiagonalBands,   // equal bands of x/L + y/H, from the upper hoist corner
    Triangles,       // four triangles meeting at the centre: hoist (field), top, fly, bottom
    HoistTriangle,   // triangle (0,H/6) (2L/3,H/2) (0,5H/6)
};

struct FlagDesign
{
    Shape shape;
    Design design;
    std::string_view colours; // R red, Y yellow, B blue, K black, W white, O orange, G green
    double at = 0.5;          // Disc and Cross: where the disc or the upright stands, as x/L
};

// On a numeral pennant (L = 2H) the disc and the upright stand at x = 2H/3, a third of L.
constexpr double kHoistThird = 1.0 / 3.0;

constexpr Shape Rect = Shape::Rectangle;
constexpr Shape Tail = Shape::Swallowtail;
constexpr Shape Pennant = Shape::TaperedPennant;
constexpr Shape Triangle = Shape::TriangularPennant;

// clang-format off
constexpr auto kDesigns = std::to_array<FlagDesign>({
    // shape    design                   colours        at
    {Pennant,  Design::VerticalBands,   "YRY"},                       // 0
    {Pennant,  Design::Disc,            "WR",          kHoistThird},  // 1
    {Pennant,  Design::Disc,            "BW",          kHoistThird},  // 2
    {Pennant,  Design::VerticalBands,   "RWB"},                       // 3
    {Pennant,  Design::Cross,           "RW",          kHoistThird},  // 4
    {Pennant,  Design::VerticalBands,   "YB"},                        // 5
    {Pennant,  Design::HorizontalBands, "KW"},                        // 6
    {Pennant,  Design::HorizontalBands, "YR"},                        // 7
    {Pennant,  Design::Cross,           "WR",          kHoistThird},  // 8
    {Pennant,  Design::Quarters,        "WKRY"},                      // 9
    {Tail,     Design::VerticalBands,   "WB"},                        // A
    {Tail,     Design::VerticalBands,   "R"},                         // B
    {Rect,     Design::HorizontalBands, "BWRWB"},                     // C
    {Rect,     Design::HorizontalBands, "YBBY"},                      // D: blue H/2 between
    {Rect,     Design::HorizontalBands, "BR"},                        // E
    {Rect,     Design::Lozenge,         "WR"},                        // F
    {Rect,     Design::VerticalBands,   "YBYBYB"},                    // G
    {Rect,     Design::VerticalBands,   "WR"},                        // H
    {Rect,     Design::Disc,            "YK"},                        // I
    {Rect,     Design::HorizontalBands, "BWB"},                       // J
    {Rect,     Design::VerticalBands,   "YB"},                        // K
    {Rect,     Design::Quarters,        "YKKY"},                      // L
    {Rect,     Design::Saltire,         "BW"},                        // M
    {Rect,     Design::Checks,          "BW"},                        // N
    {Rect,     Design::DiagonalSplit,   "YR"},                        // O
    {Rect,     Design::Nested,          "BW"},                        // P
    {Rect,     Design::VerticalBands,   "Y"},                         // Q
    {Rect,     Design::Cross,           "RY"},                        // R
    {Rect,     Design::Nested,          "WB"},                        // S
    {Rect,     Design::VerticalBands,   "RWB"},                       // T
    {Rect,     Design::Quarters,        "RWWR"},                      // U
    {Rect,     Design::Saltire,         "WR"},                        // V
    {Rect,     Design::Nested,          "BWR"},                       // W
    {Rect,     Design::Cross,           "WB"},                        // X
    {Rect,     Design::DiagonalBands,   "YRYRYRYRYR"},                // Y
    {Rect,     Design::Triangles,       "KYBR"},                      // Z
    {Triangle, Design::HoistTriangle,   "BY"},                        // first substitute
    {Triangle, Design::VerticalBands,   "BW"},                        // second substitute
    {Triangle, Design::HorizontalBands, "WKW"},                       // third substitute
    {Pennant,  Design::VerticalBands,   "RWRWR"},                     // code and answering
    {Rect,     Design::VerticalBands,   "K"},                         // black flag (racing)
    {Rect,     Design::VerticalBands,   "O"},                         // orange flag (racing)
    {Rect,     Design::VerticalBands,   "B"},                         // blue flag (racing)
    {Rect,     Design::HorizontalBands, "GWG"},                       // a class flag (racing)
});
// clang-format on
// The forty flags of the Code, then the four that only racing uses.
static_assert(kDesigns.size() == 44);

constexpr bool hasRightColourCount(const FlagDesign& d)
{
    switch (d.design) {
    case Design::VerticalBands:
    case Design::HorizontalBands:
    case Design::DiagonalBands:
        return !d.colours.empty();
    case Design::Nested:
        return d.colours.size() >= 2;
    case Design::Quarters:
    case Design::Triangles:
        return d.colours.size() == 4;
    default:
        return d.colours.size() == 2;
    }
}

constexpr bool designsAreWellFormed()
{
    for (const FlagDesign& d : kDesigns) {
        if (!hasRightColourCount(d))
            return false;
        for (char c : d.colours)
            if (colourOf(c) == 0)
                return false;
    }
    return true;
}
static_assert(designsAreWellFormed());

// Proportions: length along the fly over height at the hoist.
constexpr qreal kRectangleAspect = 4.0 / 3.0;
constexpr qreal kPennantAspect = 2.0;
constexpr qreal kTriangleAspect = 1.5;

// The tapered pennant's fly end is cut square, H/3 high; the swallowtail's notch reaches 3L/4.
constexpr qreal kPennantFlyTop = 1.0 / 3.0;
constexpr qreal kSwallowtailNotch = 0.75;

constexpr qreal kArmWidth = 1.0 / 5.0;     // of H: cross arms and saltire bands
constexpr qreal kDiscDiameter = 0.5;       // of H
constexpr int kCheckCount = 4;             // checks along each edge
constexpr qreal kNestedCentre = 1.0 / 3.0; // innermost rectangle of a nested design, of L and H

// The outline: about one device pixel at thumbnail size, one more for every kOutlineStep pixels
// of height.
constexpr qreal kOutlineStep = 128.0;

/**
 * The flag's L x H rectangle on the painter. When the painter maps straight onto device pixels
 * (no rotation), edges are moved to whole device pixels, so that straight edges stay crisp at
 * thumbnail size; otherwise positions are left as they are.
 */
class Frame
{
public:
    Frame(const QRectF& box, const QTransform& device)
        : m_device(device), m_snap(device.type() <= QTransform::TxScale)
    {
        const QPointF topLeft = snap(box.topLeft());
        const QPointF bottomRight = snap(box.bottomRight());
        m_rect = QRectF(topLeft, bottomRight);
        m_scale = m_snap ? std::abs(device.m22()) : std::sqrt(std::abs(device.determinant()));
    }

    /** The point at fractions (fx of L, fy of H) of the flag, snapped. */
    QPointF at(qreal fx, qreal fy) const { return snap(exact(fx, fy)); }
    /** The point at fractions of the flag, not snapped (for slanted and round edges). */
    QPointF exact(qreal fx, qreal fy) const
    {
        return {m_rect.left() + fx * m_rect.width(), m_rect.top() + fy * m_rect.height()};
    }
    /** The rectangle between two points given as fractions of the flag. */
    QRectF rect(qreal fx0, qreal fy0, qreal fx1, qreal fy1) const
    {
        return QRectF(at(fx0, fy0), at(fx1, fy1));
    }
    QPointF snap(QPointF p) const
    {
        if (!m_snap)
            return p;
        const QPointF d = m_device.map(p);
        return m_device.inverted().map(QPointF(std::round(d.x()), std::round(d.y())));
    }
    qreal height() const { return m_rect.height(); }

    /** Width of the dark outline, in the painter's units. */
    qreal outlineWidth() const
    {
        const qreal devicePixels = std::max(1.0, height() * m_scale / kOutlineStep);
        return (m_snap ? std::round(devicePixels) : devicePixels) / m_scale;
    }

private:
    QTransform m_device;
    bool m_snap;
    QRectF m_rect;
    qreal m_scale = 1.0;
};

QPolygonF outlineOf(Shape shape, const Frame& f)
{
    switch (shape) {
    case Shape::Rectangle:
        return QPolygonF({f.at(0, 0), f.at(1, 0), f.at(1, 1), f.at(0, 1)});
    case Shape::Swallowtail:
        return QPolygonF(
            {f.at(0, 0), f.at(1, 0), f.at(kSwallowtailNotch, 0.5), f.at(1, 1), f.at(0, 1)});
    case Shape::TaperedPennant:
        return QPolygonF(
            {f.at(0, 0), f.at(1, kPennantFlyTop), f.at(1, 1 - kPennantFlyTop), f.at(0, 1)});
    case Shape::TriangularPennant:
        return QPolygonF({f.at(0, 0), f.at(1, 0.5), f.at(0, 1)});
    }
    return {};
}

/** The polygon moved inwards by `width` on every edge (corners mitred). Clockwise on screen. */
QPolygonF inset(const QPolygonF& polygon, qreal width)
{
    const qsizetype n = polygon.size();
    std::vector<QLineF> edges;
    for (qsizetype i = 0; i < n; ++i) {
        const QLineF edge(polygon[i], polygon[(i + 1) % n]);
        const QLineF normal = edge.normalVector().unitVector(); // points out of the shape
        const QPointF shift = (normal.p1() - normal.p2()) * width;
        edges.push_back(edge.translated(shift));
    }
    QPolygonF inner;
    for (qsizetype i = 0; i < n; ++i) {
        QPointF corner;
        edges[(i + n - 1) % n].intersects(edges[i], &corner);
        inner << corner;
    }
    return inner;
}

QPainterPath pathOf(const QPolygonF& polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath pathOf(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

/** A band `width` wide centred on the line through a and b, running past both ends. */
QPainterPath bandAlong(QPointF a, QPointF b, qreal width)
{
    const QLineF line(a, b);
    const QPointF along = (line.unitVector().p2() - line.unitVector().p1()) * line.length();
    const QLineF normal = line.normalVector().unitVector();
    const QPointF side = (normal.p2() - normal.p1()) * (width / 2);
    return pathOf(
        QPolygonF({a - along + side, b + along + side, b + along - side, a - along - side}));
}

/** Where x/L + y/H >= s, over the whole flag. */
QPainterPath beyondDiagonal(const Frame& f, qreal s)
{
    // A convex region bounded by the line x/L + y/H = s and reaching well past the flag.
    return pathOf(QPolygonF(
        {f.exact(s + 2, -2), f.exact(6, -2), f.exact(6, 6), f.exact(-2, 6), f.exact(-2, s + 2)}));
}

/** Paints the design's regions, each clipped to the inside of the outline. */
class Canvas
{
public:
    Canvas(QPainter& painter, const QPainterPath& inside) : m_painter(painter), m_inside(inside) {}

    void fill(char colour, const QPainterPath& region)
    {
        m_painter.fillPath(region.intersected(m_inside), QColor::fromRgb(colourOf(colour)));
    }
    void fill(char colour, const QRectF& rect) { fill(colour, pathOf(rect)); }
    void fill(char colour, const QPolygonF& polygon) { fill(colour, pathOf(polygon)); }
    /** For a region that lies inside the outline on every flag that has it. */
    void fillInside(char colour, const QPainterPath& region)
    {
        m_painter.fillPath(region, QColor::fromRgb(colourOf(colour)));
    }

private:
    QPainter& m_painter;
    QPainterPath m_inside;
};

void paintDesign(Canvas& canvas, const Frame& f, const FlagDesign& d)
{
    const std::string_view c = d.colours;
    const qsizetype n = qsizetype(c.size());
    const qreal h = f.height();
    canvas.fill(c[0], f.rect(0, 0, 1, 1));
    switch (d.design) {
    case Design::VerticalBands: // each band runs to the fly, so neighbours meet without seams
        for (qsizetype k = 1; k < n; ++k)
            canvas.fill(c[k], f.rect(qreal(k) / n, 0, 1, 1));
        break;
    case Design::HorizontalBands:
        for (qsizetype k = 1; k < n; ++k)
            canvas.fill(c[k], f.rect(0, qreal(k) / n, 1, 1));
        break;
    case Design::Disc: {
        QPainterPath disc;
        disc.addEllipse(f.exact(d.at, 0.5), kDiscDiameter * h / 2, kDiscDiameter * h / 2);
        canvas.fillInside(c[1], disc);
        break;
    }
    case Design::Cross: {
        const QPointF halfArm(kArmWidth * h / 2, kArmWidth * h / 2);
        const QPointF centre = f.exact(d.at, 0.5);
        const QRectF across(f.snap(QPointF(f.exact(0, 0).x(), centre.y() - halfArm.y())),
                            f.snap(QPointF(f.exact(1, 0).x(), centre.y() + halfArm.y())));
        const QRectF upright(f.snap(QPointF(centre.x() - halfArm.x(), f.exact(0, 0).y())),
                             f.snap(QPointF(centre.x() + halfArm.x(), f.exact(0, 1).y())));
        canvas.fill(c[1], pathOf(across).united(pathOf(upright)));
        break;
    }
    case Design::Saltire: {
        const qreal width = kArmWidth * h;
        canvas.fill(c[1], bandAlong(f.exact(0, 0), f.exact(1, 1), width)
                              .united(bandAlong(f.exact(0, 1), f.exact(1, 0), width)));
        break;
    }
    case Design::Checks: {
        QPainterPath checks;
        for (int row = 0; row < kCheckCount; ++row)
            for (int col = 0; col < kCheckCount; ++col)
                if ((row + col) % 2 == 1)
                    checks.addRect(f.rect(qreal(col) / kCheckCount, qreal(row) / kCheckCount,
                                          qreal(col + 1) / kCheckCount,
                                          qreal(row + 1) / kCheckCount));
        canvas.fill(c[1], checks);
        break;
    }
    case Design::Quarters:
        canvas.fill(c[1], f.rect(0.5, 0, 1, 0.5));
        canvas.fill(c[2], f.rect(0, 0.5, 0.5, 1));
        canvas.fill(c[3], f.rect(0.5, 0.5, 1, 1));
        break;
    case Design::Lozenge:
        canvas.fill(
            c[1], QPolygonF({f.exact(0.5, 0), f.exact(1, 0.5), f.exact(0.5, 1), f.exact(0, 0.5)}));
        break;
    case Design::DiagonalSplit:
        canvas.fill(c[1], QPolygonF({f.exact(0, 0), f.exact(1, 0), f.exact(1, 1)}));
        break;
    case Design::Nested: {
        const qreal step = (1 - kNestedCentre) / 2 / qreal(n - 1);
        for (qsizetype k = 1; k < n; ++k)
            canvas.fill(c[k], f.rect(k * step, k * step, 1 - k * step, 1 - k * step));
        break;
    }
    case Design::DiagonalBands: // x/L + y/H runs from 0 to 2 across the flag
        for (qsizetype k = 1; k < n; ++k)
            canvas.fill(c[k], beyondDiagonal(f, 2.0 * k / n));
        break;
    case Design::Triangles: {
        const QPointF centre = f.exact(0.5, 0.5);
        canvas.fill(c[1], QPolygonF({f.exact(0, 0), f.exact(1, 0), centre}));
        canvas.fill(c[2], QPolygonF({f.exact(1, 0), f.exact(1, 1), centre}));
        canvas.fill(c[3], QPolygonF({f.exact(0, 1), f.exact(1, 1), centre}));
        break;
    }
    case Design::HoistTriangle:
        canvas.fill(c[1],
                    QPolygonF({f.exact(0, 1.0 / 6), f.exact(2.0 / 3, 0.5), f.exact(0, 5.0 / 6)}));
        break;
    }
}

const FlagDesign& designOf(int index)
{
    return kDesigns.at(std::size_t(index));
}

} // namespace

Shape shapeOf(int index)
{
    return designOf(index).shape;
}

qreal aspect(int index)
{
    switch (shapeOf(index)) {
    case Shape::Rectangle:
    case Shape::Swallowtail:
        return kRectangleAspect;
    case Shape::TaperedPennant:
        return kPennantAspect;
    case Shape::TriangularPennant:
        return kTriangleAspect;
    }
    return kRectangleAspect;
}

QRectF fitted(int index, const QRectF& box)
{
    const qreal a = aspect(index);
    QSizeF s(box.width(), box.width() / a);
    if (s.height() > box.height())
        s = QSizeF(box.height() * a, box.height());
    return QRectF(box.center() - QPointF(s.width() / 2, s.height() / 2), s);
}

void paint(QPainter& painter, int index, const QRectF& box)
{
    const FlagDesign& design = designOf(index);
    const Frame frame(fitted(index, box), painter.deviceTransform());
    const QPolygonF outline = outlineOf(design.shape, frame);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The design stops halfway under the outline, and the outline, a ring along the inside of
    // the shape, is painted over it: so neither the background nor a colour painted over by
    // the design shows through along a slanting edge.
    const qreal width = frame.outlineWidth();
    Canvas canvas(painter, pathOf(inset(outline, width / 2)));
    paintDesign(canvas, frame, design);
    QPainterPath ring = pathOf(outline);
    ring.addPolygon(inset(outline, width));
    ring.setFillRule(Qt::OddEvenFill);
    painter.fillPath(ring, QColor::fromRgb(kOutline));
    painter.restore();
}

QImage render(int index, QSize size, const QColor& background)
{
    const bool opaque = background.alpha() == 255;
    QImage image(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter p(&image);
    paint(p, index, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

void paintPicture(QPainter& painter, int index, const QRectF& box)
{
    constexpr QRgb kSky = 0xFFD8E6F5;
    // Sky around the largest flag, as a share of the picture's size.
    const qreal mx = box.width() * 28 / kPictureSize.width();
    const qreal my = box.height() * 28 / kPictureSize.height();
    painter.fillRect(box, QColor::fromRgb(kSky));
    paint(painter, index, box.adjusted(mx, my, -mx, -my));
}

QImage picture(int index)
{
    QImage image(kPictureSize, QImage::Format_RGB32);
    QPainter p(&image);
    paintPicture(p, index, QRectF(QPointF(0, 0), QSizeF(kPictureSize)));
    return image;
}

qreal likeness(int a, int b)
{
    const FlagDesign& x = designOf(a);
    const FlagDesign& y = designOf(b);
    // Shared colours count most (a learner confuses a red-white flag with another red-white
    // one), then the layout of the colours, then the outline.
    auto colourSet = [](std::string_view colours) {
        unsigned set = 0;
        for (char c : colours)
            set |= 1u << unsigned(c - 'A');
        return set;
    };
    const unsigned cx = colourSet(x.colours), cy = colourSet(y.colours);
    const qreal shared = qreal(std::popcount(cx & cy)) / qreal(std::popcount(cx | cy));
    const qreal layout = x.design == y.design ? 1.0 : 0.0;
    const qreal outline = x.shape == y.shape ? 1.0 : 0.0;
    return 0.5 * shared + 0.3 * layout + 0.2 * outline;
}

bool sameLayout(int a, int b)
{
    const FlagDesign& x = designOf(a);
    const FlagDesign& y = designOf(b);
    return x.shape == y.shape && x.design == y.design && x.colours.size() == y.colours.size();
}

bool differsOnlyByShape(int a, int b)
{
    const FlagDesign& x = designOf(a);
    const FlagDesign& y = designOf(b);
    return x.shape != y.shape && x.design == y.design && x.colours == y.colours;
}

QIcon icon(int index)
{
    static constexpr std::array kIconSizes{16, 24, 32, 48, 64, 128, 256};
    QIcon result;
    for (int side : kIconSizes)
        result.addPixmap(QPixmap::fromImage(render(index, QSize(side, side), Qt::transparent)));
    return result;
}

QPixmap onHalyard(int index, int height, qreal ratio)
{
    qreal longest = 0;
    for (int i = 0; i < int(kDesigns.size()); ++i)
        longest = std::max(longest, aspect(i));
    QPixmap pixmap(QSize(qCeil(height * longest * ratio), qCeil(height * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    paint(p, index, QRectF(0, 0, height * aspect(index), height));
    return pixmap;
}

} // namespace flagart
