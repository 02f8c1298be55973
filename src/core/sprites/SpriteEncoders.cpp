/*
 * Packs indexed pixels by scanning for runs from left to right and writing through a raw pointer
 * into a buffer sized for the worst case. The writes are therefore unchecked and depend on the
 * size bounds in the header; the buffer is cut to the bytes used at the end. The LZ5 test is a
 * separate scan of the values.
 */
#include "core/sprites/SpriteEncoders.h"

#include "core/sprites/PixelRuns.h"

#include <algorithm>

namespace tessaron {

Bytes encodeRle8(std::span<const std::uint8_t> pixels) {
    Bytes out(rle8MaxBytes(pixels.size()));
    std::uint8_t* o = out.data();
    const std::uint8_t* p = pixels.data();
    const std::size_t n = pixels.size();
    for (std::size_t i = 0; i < n;) {
        const std::uint8_t v = p[i];
        // The count has six bits in the header byte, hence 63. Five pixels of 7 become 0x45, 0x07;
        // a run of 70 becomes 63 and then 7.
        const std::size_t r = runLength(p + i, std::min<std::size_t>(n - i, 63));
        if (r == 1 && (v & 0xC0) != 0x40) {
            *o++ = v;
        } else {
            *o++ = std::uint8_t(0x40 | r);
            *o++ = v;
        }
        i += r;
    }
    out.resize(std::size_t(o - out.data()));
    out.shrink_to_fit();
    return out;
}

// A run of an index below 32 goes into the current packet as runs of up to
// 8 pixels, one byte each, unless a packet of its own takes fewer bytes: 2
// for index 0, which needs no colour byte, 3 for any other.
Bytes encodeRle5(std::span<const std::uint8_t> pixels) {
    Bytes out(rle5MaxBytes(pixels.size()));
    std::uint8_t* o = out.data();
    const std::uint8_t* p = pixels.data();
    const std::size_t n = pixels.size();
    for (std::size_t i = 0; i < n;) {
        const std::uint8_t lead = p[i];
        const std::size_t r = runLength(p + i, std::min<std::size_t>(n - i, 256));
        *o++ = std::uint8_t(r - 1);
        std::uint8_t* lengthByte = o++;
        if (lead != 0) *o++ = lead;
        i += r;
        unsigned count = 0;
        while (i < n && count < 127) {
            const std::uint8_t v = p[i];
            if (v >= 32) break;
            // Looking at 25 pixels is enough to tell a run of 24, which fits three bytes here,
            // from a longer one.
            std::size_t run = runLength(p + i, std::min<std::size_t>(n - i, 25));
            if (run > (v == 0 ? 16u : 24u)) break;
            // The packet may fill up in mid-run; i has moved only past the pixels written, so the
            // rest leads the next packet.
            for (; run > 0 && count < 127; ++count) {
                const std::size_t k = std::min<std::size_t>(run, 8);
                *o++ = std::uint8_t(((k - 1) << 5) | v);
                run -= k;
                i += k;
            }
        }
        *lengthByte = std::uint8_t(count | (lead != 0 ? 0x80 : 0));
    }
    out.resize(std::size_t(o - out.data()));
    out.shrink_to_fit();
    return out;
}

bool fitsLz5(std::span<const std::uint8_t> pixels) {
    // 32 is a power of two, so the combined bits stay below it exactly when each value does.
    std::uint8_t all = 0;
    for (const std::uint8_t v : pixels) all |= v;
    return all < 32;
}

}  // namespace tessaron
