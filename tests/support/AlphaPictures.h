#pragma once

#include "Sff2Builder.h"

#include "core/common/Bytes.h"
#include "core/sprites/PngEncoders.h"

#include <QColor>
#include <QImage>

#include <cmath>

// Pictures with alpha, for the tests of true colour.
namespace tessaron::testing {

// 7 x 5, every alpha from none to full (0, 1, 128, 254, 255), each pixel its own colour.
inline QImage variedAlpha() {
    static const int alphas[] = {0, 1, 128, 254, 255};
    QImage image(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) image.setPixel(x, y, qRgba(30 * x, 40 * y, 200 - 9 * (x + y), alphas[(x + y) % 5]));
    return image;
}

// The picture's pixels as red, green, blue and alpha (not premultiplied), rows top first.
inline Bytes rgbaOf(const QImage& image) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    Bytes out;
    for (int y = 0; y < rgba.height(); ++y)
        out.insert(out.end(), rgba.constScanLine(y), rgba.constScanLine(y) + 4 * std::size_t(rgba.width()));
    return out;
}

// A 2.01 file: sprite 5,0 palettised, 4 x 1 showing colours 0 to 3 (colour
// 0 transparent, the others opaque), and, when given, a true-colour one,
// 6,0, as PNG32; their axes keep the SFF cross off them.
inline Bytes alphaFile201(const QImage& trueColour = {}) {
    using B = Sff2Builder;
    B b;
    b.palettes = {B::ramp(4, 9)};
    for (int k = 1; k < 4; ++k) b.palettes[0].data[std::size_t(4 * k + 3)] = 255;
    b.sprites = {B::sprite(Sff2Format::Raw, 4, 1, {0, 1, 2, 3}, 0, 5, 0)};
    if (!trueColour.isNull()) {
        const int w = trueColour.width(), h = trueColour.height();
        b.sprites.push_back(
            B::sprite(Sff2Format::Png32, w, h, B::sized(encodePng32(rgbaOf(trueColour), w, h), 0), 0, 6, 0));
    }
    for (B::Sprite& s : b.sprites) s.node.AxisX = s.node.AxisY = -30;
    return b.build();
}

// Qt's blend of a colour with alpha over an opaque one, give or take 1.
inline bool blendsTo(QRgb over, QColor under, QRgb seen) {
    const double a = qAlpha(over) / 255.0;
    const auto near = [a](int top, int bottom, int got) { return std::abs(top * a + bottom * (1 - a) - got) <= 1.01; };
    return near(qRed(over), under.red(), qRed(seen)) && near(qGreen(over), under.green(), qGreen(seen)) &&
           near(qBlue(over), under.blue(), qBlue(seen));
}

}  // namespace tessaron::testing
