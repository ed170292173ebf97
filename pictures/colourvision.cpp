#include "pictures/colourvision.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace colourvision {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Full dichromacy (severity 1.0) in linear RGB, rows giving the red, green and blue seen.
constexpr Matrix kProtanopia{{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
constexpr Matrix kDeuteranopia{{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};
constexpr Matrix kTritanopia{{
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
}};

Matrix matrixOf(Deficiency deficiency, double severity)
{
    Matrix full{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    switch (deficiency) {
    case Deficiency::None:
        return full;
    case Deficiency::Protan:
        full = kProtanopia;
        break;
    case Deficiency::Deutan:
        full = kDeuteranopia;
        break;
    case Deficiency::Tritan:
        full = kTritanopia;
        break;
    }
    const double s = std::clamp(severity, 0.0, 1.0);
    Matrix m{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m[r][c] = s * full[r][c] + (1 - s) * (r == c ? 1.0 : 0.0);
    return m;
}

Rgb transformed(const Matrix& m, const Rgb& srgb)
{
    const Rgb linear{decode(srgb[0]), decode(srgb[1]), decode(srgb[2])};
    Rgb out{};
    for (int r = 0; r < 3; ++r) {
        const double v = m[r][0] * linear[0] + m[r][1] * linear[1] + m[r][2] * linear[2];
        out[r] = encode(std::clamp(v, 0.0, 1.0));
    }
    return out;
}

int toByte(double channel)
{
    return int(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
}

QRgb transformed(const Matrix& m, QRgb colour)
{
    const Rgb seen =
        transformed(m, Rgb{qRed(colour) / 255.0, qGreen(colour) / 255.0, qBlue(colour) / 255.0});
    return qRgba(toByte(seen[0]), toByte(seen[1]), toByte(seen[2]), qAlpha(colour));
}

} // namespace

double decode(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double encode(double linear)
{
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

Rgb simulate(const Rgb& srgb, Deficiency deficiency, double severity)
{
    return transformed(matrixOf(deficiency, severity), srgb);
}

QRgb simulate(QRgb colour, Deficiency deficiency, double severity)
{
    return transformed(matrixOf(deficiency, severity), colour);
}

QImage simulate(const QImage& image, Deficiency deficiency)
{
    if (deficiency == Deficiency::None)
        return image;
    // Flag pictures hold few colours: each is worked out once.
    const Matrix m = matrixOf(deficiency, 1.0);
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    QRgb lastIn = 0, lastOut = transformed(m, QRgb(0));
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (line[x] != lastIn) {
                lastIn = line[x];
                lastOut = transformed(m, lastIn);
            }
            line[x] = lastOut;
        }
    }
    return image.hasAlphaChannel() ? out : out.convertToFormat(QImage::Format_RGB32);
}

const char* keyOf(Deficiency deficiency)
{
    switch (deficiency) {
    case Deficiency::None:
        return "";
    case Deficiency::Protan:
        return "protan";
    case Deficiency::Deutan:
        return "deutan";
    case Deficiency::Tritan:
        return "tritan";
    }
    return "";
}

Deficiency fromKey(QStringView key)
{
    for (Deficiency d : kDeficiencies)
        if (key == QLatin1String(keyOf(d)))
            return d;
    return Deficiency::None;
}

} // namespace colourvision
