/*
 * Runs each sprite decoder over hand-built streams and compares both the reported ending and the
 * exact pixels written. One stream is decoded into pictures of its own size, a larger and a
 * smaller one, which must end as Complete, Short and Overrun. The output is filled with 0xEE
 * first, so a pixel the decoder should have left alone shows up.
 */
#include "core/sprites/SpriteCodecs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace tessaron;

namespace {

using Bytes8 = std::vector<std::uint8_t>;
using Decoder = std::function<StreamEnd(std::span<const std::uint8_t>, std::span<std::uint8_t>)>;

struct Case {
    const char* what;
    Decoder decode;
    Bytes8 stream;
    std::size_t pixels;
    StreamEnd end;
    Bytes8 expected;  // the first pixels; the rest must stay 0xEE
};

Bytes8 repeat(std::size_t n, std::uint8_t v) { return Bytes8(n, v); }

Bytes8 join(std::initializer_list<Bytes8> parts) {
    Bytes8 out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

// Expected pixels of the LZ5, RLE8 and RLE5 cases were printed by the plain
// decoders of reference/sff2_hashes.py, not by this code.
TEST(SpriteCodecs, StreamsDecodeAndEndAgainstTheirPicture) {
    // The bits of 0xF0, lowest first, announce four runs and then four copies. 0x44 is colour 4
    // twice. The fourth short copy, 0x42, has no distance byte: the top bits of the four copies
    // join to 00 00 10 01 = 9, meaning 10 pixels back.
    const Bytes8 lz5 = {0xF0, 0x21, 0x22, 0x23, 0x44, 0x01, 0x02, 0x02, 0x05, 0x81, 0x00,
                        0x42, 0x03, 0x00, 0x0B, 0x00, 0x01, 0x00, 0x07, 0x02, 0x29};
    const Bytes8 lz5Pixels = join({{1, 2, 3, 4, 4, 3, 4, 2, 3, 4, 4, 4, 3, 4, 4, 4, 4, 3, 3, 3}, repeat(10, 7), {9}});
    // 0x45 is a run of 5, while 0x80 is a plain pixel. 200 needs a run of one, 0x41 0xC8, because
    // its top bits are free of the run mark only in part of the range.
    const Bytes8 rle8 = {0x45, 7, 1, 2, 3, 0x7F, 0x30, 0x41, 0xC8, 0x80};
    const Bytes8 rle8Pixels = join({repeat(5, 7), {1, 2, 3}, repeat(63, 48), {200, 128}});
    // 9 gives a run of 10, and 3 announces three more bytes without a colour, so the run is 0.
    // Each of those holds a colour and a length: 0x42 is colour 2, 2 + 1 times.
    const Bytes8 rle5 = {9, 3, 0x21, 0x42, 0x1F, 3, 0x82, 7, 0xE5, 0x01};
    const Bytes8 rle5Pixels = join({repeat(10, 0), {1, 1, 2, 2, 2, 31, 7, 7, 7, 7}, repeat(8, 5), {1}});
    const Case cases[] = {
        {"LZ5: runs, short copies with recycled bits, a long copy", decodeLz5, lz5, 31, StreamEnd::Complete,
         lz5Pixels},
        {"LZ5 cut short", decodeLz5, lz5, 40, StreamEnd::Short, lz5Pixels},
        {"LZ5 past the picture", decodeLz5, lz5, 25, StreamEnd::Overrun, Bytes8(lz5Pixels.begin(), lz5Pixels.begin() + 25)},
        {"LZ5 copying from before the start", decodeLz5, {0x02, 0x21, 0x01, 0x05}, 10, StreamEnd::Damaged, {1}},
        {"LZ5 long run without its length", decodeLz5, {0x00, 0x05}, 4, StreamEnd::Short, {}},
        {"RLE8: runs and pixels", decodeRle8, rle8, 73, StreamEnd::Complete, rle8Pixels},
        {"RLE8 cut short", decodeRle8, rle8, 80, StreamEnd::Short, rle8Pixels},
        {"RLE8 run past the picture", decodeRle8, rle8, 20, StreamEnd::Overrun,
         Bytes8(rle8Pixels.begin(), rle8Pixels.begin() + 20)},
        {"RLE8 bytes after a full picture", decodeRle8, {1, 2, 3}, 2, StreamEnd::Overrun, {1, 2}},
        {"RLE5: runs with and without colour", decodeRle5, rle5, 29, StreamEnd::Complete, rle5Pixels},
        {"RLE5 cut short", decodeRle5, rle5, 35, StreamEnd::Short, rle5Pixels},
        {"RLE5 past the picture", decodeRle5, rle5, 12, StreamEnd::Overrun, join({repeat(10, 0), {1, 1}})},
        {"raw", decodeRaw, {4, 5, 6}, 3, StreamEnd::Complete, {4, 5, 6}},
        {"raw short", decodeRaw, {4, 5}, 3, StreamEnd::Short, {4, 5}},
        {"raw long", decodeRaw, {4, 5, 6, 7}, 3, StreamEnd::Overrun, {4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes8 out(c.pixels, 0xEE);
        EXPECT_EQ(c.decode(c.stream, out), c.end);
        Bytes8 expected = c.expected;
        // Pads the expectation with the fill value, so pixels beyond the decoded ones must be
        // untouched.
        expected.resize(c.pixels, 0xEE);
        EXPECT_EQ(out, expected);
    }
}
