#include "core/sprites/PCXEncoder.h"

#include "core/sprites/PCX.h"
#include "core/sprites/PcxHeader.h"

#include <algorithm>

namespace tessaron {

void TPCXEncoder::Encode(const TImage& bitmap) {
    Output.clear();
    RunLength = 0;
    if (bitmap.empty()) return;
    BitCount = bitmap.BitCount;
    if (BitCount != 1 && BitCount != 4 && BitCount != 8 && BitCount != 24) throw EUnsupportedImage();
    // Larger pictures would not fit the header's fields, nor be read back.
    if (bitmap.Width > kMaxPcxSide || bitmap.Height > kMaxPcxSide) throw EUnsupportedImage();
    RowSize = bitmap.RowSize;
    ColorCount = 1 << std::min(BitCount, 8);
    const int planes = BitCount == 24 ? 3 : 1;

    PcxHeader h;
    h.BitsPerPixel = std::uint8_t(BitCount == 24 ? 8 : BitCount);
    h.XMax = std::uint16_t(bitmap.Width - 1);
    h.YMax = std::uint16_t(bitmap.Height - 1);
    h.Planes = std::uint8_t(planes);
    // A plane line holds the row's pixels, rounded up to an even length: other
    // programs' readers take that length whatever the header says.
    const std::size_t lineBytes = ((std::size_t(bitmap.Width) * h.BitsPerPixel + 7) / 8 + 1) & ~std::size_t(1);
    h.BytesPerLine = std::uint16_t(lineBytes);
    if (BitCount <= 4) {
        for (int i = 0; i < ColorCount && i < bitmap.ColorCount; ++i) {
            const QRgb c = bitmap.color(i);
            h.Palette16[3 * i] = std::uint8_t(qRed(c));
            h.Palette16[3 * i + 1] = std::uint8_t(qGreen(c));
            h.Palette16[3 * i + 2] = std::uint8_t(qBlue(c));
        }
    }
    const auto header = h.bytes();
    Output.reserve(kPcxHeaderSize + bitmap.ImageSize / 2 + 769);
    Output.insert(Output.end(), header.begin(), header.end());

    // Each row of each plane is coded on its own: other programs' readers
    // refuse runs that go on into the next line.

    Bytes plane(BitCount == 24 ? lineBytes : 0, 0);  // past the pixels: zeros
    for (int y = 0; y < bitmap.Height; ++y) {
        const std::uint8_t* row = bitmap.line(y);
        if (BitCount != 24) {
            feed(row, lineBytes);  // the stored row is at least as long
            flush();
            continue;
        }
        for (int component = 2; component >= 0; --component) {  // red, green, blue
            for (std::size_t k = 0; k < std::size_t(bitmap.Width); ++k) plane[k] = row[3 * k + component];
            feed(plane.data(), plane.size());
            flush();
        }
    }

    if (BitCount == 8) {
        Output.push_back(kPcxPaletteMarker);
        for (int i = 0; i < 256; ++i) {
            const QRgb c = i < bitmap.ColorCount ? bitmap.color(i) : qRgb(0, 0, 0);
            Output.push_back(std::uint8_t(qRed(c)));
            Output.push_back(std::uint8_t(qGreen(c)));
            Output.push_back(std::uint8_t(qBlue(c)));
        }
    }
    // The data is kept as long as its sprite: it holds no more than it needs.
    Output.shrink_to_fit();
}

void TPCXEncoder::feed(const std::uint8_t* bytes, std::size_t n) {
    // A full run of 63 is written at once and leaves length 0 with the same
    // byte, so that a further equal byte opens the next run. Equal bytes are
    // counted in one tight loop, up to what the run can still take.
    for (std::size_t i = 0; i < n;) {
        const std::uint8_t v = bytes[i];
        if (v != RunByte) {
            flush();
            RunByte = v;
        }
        const std::size_t limit = std::min(n, i + std::size_t(63 - RunLength));
        std::size_t j = i + 1;
        while (j < limit && bytes[j] == v) ++j;
        RunLength = std::uint8_t(RunLength + (j - i));
        i = j;
        if (RunLength == 63) flush();
    }
}

void TPCXEncoder::flush() {
    if (RunLength > 1 || (RunLength == 1 && RunByte >= 0xC0)) {
        Output.push_back(std::uint8_t(0xC0 + RunLength));
        Output.push_back(RunByte);
    } else if (RunLength == 1) {
        Output.push_back(RunByte);
    }
    RunLength = 0;
}

}  // namespace tessaron
