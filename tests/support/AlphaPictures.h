#pragma once

#include "core/common/Bytes.h"

#include <QImage>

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

}  // namespace tessaron::testing
