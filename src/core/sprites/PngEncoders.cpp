#include "core/sprites/PngEncoders.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace tessaron {

namespace {

void putU32Big(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

void chunk(Bytes& out, const char (&type)[5], std::span<const std::uint8_t> data) {
    putU32Big(out, std::uint32_t(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, nullptr, 0);
    crc = crc32_z(crc, out.data() + start, out.size() - start);
    putU32Big(out, std::uint32_t(crc));
}

// zlib's settings for the rows, against its highest level on the pictures
// of bench_sprite_encoders: indices, unfiltered, at level 6 (1.4 % more
// bytes, 3 times faster); filtered colours at level 5 with the strategy made
// for filtered data (3 % more bytes on a 1280 x 720 stage, 8 % on sprites
// three times their size, 11 % on a very smooth sky; 6 to 20 times faster:
// that stage in 0.16 s instead of 1.4 s). Level 6 would keep within 1 to 7 %
// but take twice the time.
struct Deflate {
    int level;
    int strategy;
};
constexpr Deflate kIndexRows{6, Z_DEFAULT_STRATEGY};
constexpr Deflate kColourRows{5, Z_FILTERED};

Bytes deflated(const Bytes& raw, Deflate settings) {
    z_stream z{};
    if (deflateInit2(&z, settings.level, Z_DEFLATED, 15, 9, settings.strategy) != Z_OK) throw std::bad_alloc();
    Bytes out(deflateBound(&z, uLong(raw.size())));
    z.next_in = const_cast<Bytef*>(raw.data());
    z.next_out = out.data();
    // zlib counts in 32 bits: the rows go in pieces.
    constexpr std::size_t kPiece = std::size_t(1) << 30;
    std::size_t left = raw.size();
    int result = Z_OK;
    while (result == Z_OK) {
        const std::size_t piece = std::min(left, kPiece);
        z.avail_in = uInt(piece);
        z.avail_out = uInt(std::min<std::size_t>(out.size() - std::size_t(z.next_out - out.data()), kPiece));
        result = deflate(&z, piece == left ? Z_FINISH : Z_NO_FLUSH);
        left -= piece - z.avail_in;
    }
    out.resize(std::size_t(z.next_out - out.data()));
    deflateEnd(&z);
    if (result != Z_STREAM_END) throw std::bad_alloc();
    return out;
}

void checkSize(std::size_t bytes, int width, int height, std::size_t perPixel) {
    if (width < 1 || height < 1 || bytes != std::size_t(width) * std::size_t(height) * perPixel)
        throw std::invalid_argument("PNG picture of a wrong size");
}

Bytes png(int width, int height, std::uint8_t colourType, std::span<const std::uint8_t> palette,
          std::span<const std::uint8_t> alphas, const Bytes& rows, Deflate settings) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    putU32Big(header, std::uint32_t(width));
    putU32Big(header, std::uint32_t(height));
    header.insert(header.end(), {8, colourType, 0, 0, 0});
    chunk(out, "IHDR", header);
    if (!palette.empty()) chunk(out, "PLTE", palette);
    if (!alphas.empty()) chunk(out, "tRNS", alphas);
    chunk(out, "IDAT", deflated(rows, settings));
    chunk(out, "IEND", {});
    out.shrink_to_fit();
    return out;
}

std::uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return std::uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Each row after the filter of the five that gives the least sum of its
// bytes taken as signed: the choice of most PNG writers.
Bytes filteredRows(std::span<const std::uint8_t> pixels, int width, int height, std::size_t bpp) {
    const std::size_t stride = std::size_t(width) * bpp;
    Bytes rows;
    rows.reserve((stride + 1) * std::size_t(height));
    Bytes trial(stride), best(stride);
    const Bytes zeros(stride, 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* cur = pixels.data() + std::size_t(y) * stride;
        const std::uint8_t* up = y > 0 ? cur - stride : zeros.data();
        std::uint64_t bestSum = ~0ull;
        std::uint8_t bestFilter = 0;
        for (std::uint8_t f = 0; f < 5; ++f) {
            std::uint64_t sum = 0;
            for (std::size_t x = 0; x < stride; ++x) {
                const int a = x >= bpp ? cur[x - bpp] : 0, b = up[x], c = x >= bpp ? up[x - bpp] : 0;
                const int predicted = f == 0 ? 0 : f == 1 ? a : f == 2 ? b : f == 3 ? (a + b) / 2 : paeth(a, b, c);
                trial[x] = std::uint8_t(cur[x] - predicted);
                sum += std::uint64_t(std::abs(int(std::int8_t(trial[x]))));
            }
            if (sum < bestSum) {
                bestSum = sum;
                bestFilter = f;
                best.swap(trial);
            }
        }
        rows.push_back(bestFilter);
        rows.insert(rows.end(), best.begin(), best.end());
    }
    return rows;
}

}  // namespace

Bytes encodePng8(std::span<const std::uint8_t> pixels, int width, int height, std::span<const std::uint8_t> rgbaColours) {
    checkSize(pixels.size(), width, height, 1);
    if (rgbaColours.size() % 4 != 0 || rgbaColours.size() > 4 * 256)
        throw std::invalid_argument("PNG palette of a wrong size");
    const std::size_t given = rgbaColours.size() / 4;
    const std::size_t count = std::max<std::size_t>(given, std::size_t(*std::max_element(pixels.begin(), pixels.end())) + 1);
    Bytes palette(3 * count, 0), alphas(count, 255);
    for (std::size_t i = 0; i < given; ++i) {
        std::copy_n(rgbaColours.data() + 4 * i, 3, palette.data() + 3 * i);
        alphas[i] = rgbaColours[4 * i + 3];
    }
    while (!alphas.empty() && alphas.back() == 255) alphas.pop_back();
    Bytes rows;
    rows.reserve((std::size_t(width) + 1) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);
        const auto row = pixels.subspan(std::size_t(y) * std::size_t(width), std::size_t(width));
        rows.insert(rows.end(), row.begin(), row.end());
    }
    return png(width, height, 3, palette, alphas, rows, kIndexRows);
}

Bytes encodePng24(std::span<const std::uint8_t> rgb, int width, int height) {
    checkSize(rgb.size(), width, height, 3);
    return png(width, height, 2, {}, {}, filteredRows(rgb, width, height, 3), kColourRows);
}

Bytes encodePng32(std::span<const std::uint8_t> rgba, int width, int height) {
    checkSize(rgba.size(), width, height, 4);
    return png(width, height, 6, {}, {}, filteredRows(rgba, width, height, 4), kColourRows);
}

}  // namespace tessaron
