#include "core/sprites/Image.h"

#include "core/palettes/SystemPalette.h"

#include <cstdlib>
#include <cstring>

namespace tessaron {

void TImage::allocate(std::int32_t width, std::int32_t height, std::int32_t bitCount) {
    Width = std::abs(width);
    Height = std::abs(height);
    BitCount = bitCount;
    RowSize = std::uint32_t(((std::uint64_t(Width) * std::uint32_t(bitCount) + 31) / 32) * 4);
    ImageSize = RowSize * std::uint32_t(Height);
    ColorCount = bitCount <= 8 ? (1 << bitCount) : 0;
    PaletteSize = ColorCount * 4;
    Bits.assign(ImageSize, 0);
    Palette.assign(std::size_t(PaletteSize), 0);
}

void TImage::freeImage() { *this = TImage{}; }

void TImage::setColor(int index, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::uint8_t* e = Palette.data() + 4 * index;
    e[0] = b;
    e[1] = g;
    e[2] = r;
    e[3] = 0;
}

QRgb TImage::color(int index) const {
    const std::uint8_t* e = Palette.data() + 4 * index;
    return qRgb(e[2], e[1], e[0]);
}

QImage TImage::toQImage() const {
    if (empty()) return {};
    QImage out;
    if (BitCount == 24) {
        out = QImage(Width, Height, QImage::Format_RGB888);
        for (int y = 0; y < Height; ++y) {
            const std::uint8_t* src = line(y);
            std::uint8_t* dst = out.scanLine(y);
            for (int x = 0; x < Width; ++x) {
                dst[3 * x] = src[3 * x + 2];
                dst[3 * x + 1] = src[3 * x + 1];
                dst[3 * x + 2] = src[3 * x];
            }
        }
        return out;
    }
    QList<QRgb> table;
    for (int i = 0; i < ColorCount; ++i) table.push_back(color(i));
    if (BitCount == 1) {
        out = QImage(Width, Height, QImage::Format_Mono);
        const int bytes = (Width + 7) / 8;
        for (int y = 0; y < Height; ++y) std::memcpy(out.scanLine(y), line(y), std::size_t(bytes));
    } else {
        out = QImage(Width, Height, QImage::Format_Indexed8);
        for (int y = 0; y < Height; ++y) {
            const std::uint8_t* src = line(y);
            std::uint8_t* dst = out.scanLine(y);
            if (BitCount == 8) {
                std::memcpy(dst, src, std::size_t(Width));
            } else {
                for (int x = 0; x < Width; ++x) dst[x] = (x & 1) ? (src[x / 2] & 0x0F) : (src[x / 2] >> 4);
            }
        }
    }
    out.setColorTable(table);
    return out;
}

TImage TImage::fromQImage(const QImage& image, int bitCount) {
    TImage out;
    if (image.isNull()) return out;
    if (bitCount == 0) {
        if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB) bitCount = 1;
        else if (image.format() == QImage::Format_Indexed8) bitCount = 8;
        else bitCount = 24;
    }
    if (bitCount != 1 && bitCount != 4 && bitCount != 8) bitCount = 24;
    out.allocate(image.width(), image.height(), bitCount);
    if (bitCount == 24) {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        for (int y = 0; y < out.Height; ++y) {
            const std::uint8_t* src = rgb.constScanLine(y);
            std::uint8_t* dst = out.line(y);
            for (int x = 0; x < out.Width; ++x) {
                dst[3 * x] = src[3 * x + 2];
                dst[3 * x + 1] = src[3 * x + 1];
                dst[3 * x + 2] = src[3 * x];
            }
        }
        return out;
    }
    const QImage indexed = image.format() == QImage::Format_Indexed8
                               ? image
                               : image.convertToFormat(QImage::Format_Indexed8);
    const QList<QRgb> table = indexed.colorTable();
    for (int i = 0; i < out.ColorCount; ++i) {
        QRgb c = qRgb(0, 0, 0);
        if (table.isEmpty()) c = builtInColor(bitCount, i);
        else if (i < table.size()) c = table[i];
        out.setColor(i, std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c)));
    }
    const int mask = out.ColorCount - 1;
    for (int y = 0; y < out.Height; ++y) {
        const std::uint8_t* src = indexed.constScanLine(y);
        std::uint8_t* dst = out.line(y);
        for (int x = 0; x < out.Width; ++x) {
            const int v = src[x] & mask;
            if (bitCount == 8) dst[x] = std::uint8_t(v);
            else if (bitCount == 4) dst[x / 2] |= std::uint8_t((x & 1) ? v : v << 4);
            else if (v) dst[x / 8] |= std::uint8_t(0x80 >> (x & 7));
        }
    }
    return out;
}

QRgb builtInColor(int bitCount, int index) {
    if (bitCount == 1) return index == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    const auto& sys = palette::DefaultPaletteColours();
    if (index >= int(sys.size())) return qRgb(0, 0, 0);
    const palette::Colour& c = sys[std::size_t(index)];
    return qRgb(c.r, c.g, c.b);
}

QRgb missingPaletteColor(int index) { return qRgb(index, index, index); }

}  // namespace tessaron
