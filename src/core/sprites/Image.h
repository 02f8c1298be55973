#pragma once

#include "core/common/Bytes.h"

#include <QImage>

#include <array>
#include <cstdint>

namespace tessaron {

// A picture in memory as a device-independent bitmap: rows padded to 4
// bytes, stored bottom-up (the last row of Bits is the top line), palette
// entries of blue, green, red, 0.
struct TImage {
    std::uint32_t ImageSize = 0;
    std::int32_t PaletteSize = 0;
    std::uint32_t RowSize = 0;
    std::int32_t ColorCount = 0;
    Bytes Palette;
    Bytes Bits;
    std::int32_t BitCount = 0;
    std::int32_t Height = 0;
    std::int32_t Width = 0;

    // Zeroed pixels and palette for a picture of that size and depth.
    void allocate(std::int32_t width, std::int32_t height, std::int32_t bitCount);
    void freeImage();
    bool empty() const { return ImageSize == 0; }

    // Row y counted from the top line.
    std::uint8_t* line(int y) { return Bits.data() + std::size_t(Height - 1 - y) * RowSize; }
    const std::uint8_t* line(int y) const { return Bits.data() + std::size_t(Height - 1 - y) * RowSize; }
    void setColor(int index, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    QRgb color(int index) const;

    // 1-bit pictures become Format_Mono, 4- and 8-bit ones Format_Indexed8
    // with their ColorCount colours, 24-bit ones Format_RGB888. An empty
    // picture gives a null image.
    QImage toQImage() const;
    // bitCount 0 takes the depth from the image's format: Mono 1, indexed 8,
    // everything else 24. An indexed image without colours gets the default
    // palette of its depth (black and white for 2 colours).
    static TImage fromQImage(const QImage& image, int bitCount = 0);
};

using RgbPalette = std::array<QRgb, 256>;

// Colours of a picture of at most 16 colours that carries none: black and
// white for 1 bit, else the platform's default colours.
QRgb builtInColor(int bitCount, int index);
// Colours of an 8-bit picture whose data carries no palette: a grey ramp, so
// that the picture stays readable.
QRgb missingPaletteColor(int index);

}  // namespace tessaron
