/*
 * Checks how v2 sprite pictures are encoded: which format is chosen, what is refused, and whether
 * a batch gives the same result as single calls. Pixels built by made() go through
 * encodeSff2Picture, and decoded() turns the stream back into bytes that must equal the input, so
 * a wrong stream cannot pass just because its format is the expected one. The noise comes from
 * generators with fixed seeds, so every run encodes the same pixels.
 */
#include "core/sprites/SpriteCodecs.h"
#include "core/sprites/SpriteEncoding.h"

#include "PlainSff2Decoders.h"
#include "Sff2Pictures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// Calls pixel row by row, x fastest, exactly once for each pixel. The noise generators below rely
// on that order, since each call advances their seed. Values are cut to a byte.
Bytes made(int w, int h, const std::function<int(int, int)>& pixel) {
    Bytes out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.push_back(std::uint8_t(pixel(x, y)));
    return out;
}

// 256 colours of four bytes, 1024 in all: entry 10 is 10, 245, 3, 255. No two entries are equal,
// so an index cannot be swapped for another of the same colour unnoticed.
const Bytes kColours = [] {
    Bytes c;
    for (int i = 0; i < 256; ++i) c.insert(c.end(), {std::uint8_t(i), std::uint8_t(255 - i), 3, 255});
    return c;
}();

// The indices or colours the stream gives back, each read by a decoder
// the encoders do not share: the plain ones of the tests, Qt's PNG reader.
Bytes decoded(const EncodedPicture& e, int w, int h) {
    // Widened before the multiplication, so the product is not computed in int.
    const std::size_t n = std::size_t(w) * std::size_t(h);
    switch (e.format) {
    // A stream the plain decoder rejects becomes an empty result, which then differs from any
    // picture that has pixels.
    case Sff2Format::Rle8: return plain::rle8(e.stream, n).value_or(Bytes{});
    case Sff2Format::Lz5: return plain::lz5(e.stream, n).value_or(Bytes{});
    case Sff2Format::Png8:
    case Sff2Format::Png32: {
        // Data Qt cannot read gives a null image of height 0, so the loops do not run and the
        // result is empty too.
        const QImage image = QImage::fromData(e.stream.data(), int(e.stream.size()), "png");
        Bytes out;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (e.format == Sff2Format::Png8) {
                    // The index itself is compared, not its colour, so a PNG that reorders its
                    // palette would fail.
                    out.push_back(std::uint8_t(image.pixelIndex(x, y)));
                } else {
                    const QRgb c = image.pixel(x, y);
                    // Four bytes a pixel in the order R, G, B, A, the layout of true-colour input.
                    out.insert(out.end(), {std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c)), std::uint8_t(qAlpha(c))});
                }
            }
        return out;
    }
    default: return {};
    }
}

}  // namespace

TEST(SpriteEncoding, EachPictureTakesTheSmallestFormatItsVersionAllows) {
    // The field minor is the last digit of the version, 0 for 2.00 and 1 for 2.01. The pixels are
    // one index each, or four bytes each when trueColour is set.
    struct Case {
        const char* what;
        std::uint8_t minor;
        int w, h;
        Bytes pixels;
        bool trueColour;
        Sff2Format expected;
    };
    const Bytes flat = made(64, 64, [](int, int) { return 3; });
    // Noise of 32 indices: LZ5 finds nothing to copy and spends a control
    // byte for each eight; RLE8 takes one byte a pixel.
    std::uint32_t seed = 7;
    // The seed is captured by reference and carries on from pixel to pixel. The shift drops the
    // low bits, which repeat quickly in a generator of this kind.
    const Bytes noise = made(40, 40, [&](int, int) { return int((seed = seed * 1103515245u + 12345u) >> 16) % 32; });
    // Rows of noise that come again 1500 pixels later: out of LZ5's reach,
    // within PNG's.
    std::uint32_t rowSeed = 11;
    const Bytes rowNoise = [&] {
        // One row of 1500 is made once and then copied 20 times, so the picture of 30000 pixels
        // repeats only at a distance of whole rows.
        Bytes row = made(1500, 1, [&](int, int) { return int((rowSeed = rowSeed * 1103515245u + 12345u) >> 16) % 32; });
        Bytes out;
        for (int k = 0; k < 20; ++k) out.insert(out.end(), row.begin(), row.end());
        return out;
    }();
    // 36 bytes, used below as 3 x 3 pixels of four bytes. The largest value is 11 * 20 + 2 = 222,
    // so none wraps, and the alphas vary as well.
    const Bytes rgba = made(12, 3, [](int x, int y) { return x * 20 + y; });
    const Case cases[] = {
        {"2.00, one index", 0, 64, 64, flat, false, Sff2Format::Lz5},
        {"2.00, one index above 31", 0, 2, 1, {40, 40}, false, Sff2Format::Rle8},
        {"2.00, noise", 0, 40, 40, noise, false, Sff2Format::Rle8},
        {"2.00, repeats out of LZ5's reach", 0, 1500, 20, rowNoise, false, Sff2Format::Rle8},
        {"2.01, repeats out of LZ5's reach", 1, 1500, 20, rowNoise, false, Sff2Format::Png8},
        {"2.01, one index: the palette makes PNG8 larger", 1, 64, 64, flat, false, Sff2Format::Lz5},
        {"2.01, true colour", 1, 3, 3, rgba, true, Sff2Format::Png32},
        {"2.00, empty", 0, 0, 0, {}, false, Sff2Format::Rle8},
        {"2.01, empty", 1, 0, 5, {}, false, Sff2Format::Rle8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PictureToEncode p{c.w, c.h, c.pixels, c.trueColour, kColours};
        const EncodedPicture e = encodeSff2Picture(p, c.minor);
        EXPECT_EQ(e.format, c.expected);
        EXPECT_TRUE(decoded(e, c.w, c.h) == c.pixels);
    }
}

TEST(SpriteEncoding, WhatAVersionCannotHoldIsRefusedBeforeAnyEncoding) {
    // Parentheses give count and value: 16 bytes fill a 2 x 2 picture in true colour, 4 bytes one
    // of indices.
    const Bytes rgba(16, 9), indices(4, 1);
    const PictureToEncode trueColour{2, 2, rgba, true, {}};
    // 3 x 2 needs six indices and gets four.
    const PictureToEncode wrongSize{3, 2, indices, false, {}};
    // One colour more than an index of 8 bits can name.
    const PictureToEncode tooManyColours{2, 2, indices, false, Bytes(4 * 257, 0)};
    EXPECT_THROW(encodeSff2Picture(trueColour, 0), std::invalid_argument);
    EXPECT_THROW(encodeSff2Picture(wrongSize, 1), std::invalid_argument);
    EXPECT_THROW(encodeSff2Picture(tooManyColours, 1), std::invalid_argument);
    const PictureToEncode fine{2, 2, indices, false, kColours};
    // The picture 2.00 cannot hold comes last, so the batch must fail as a whole even though the
    // two before it are good. In 2.01 the same batch passes.
    const std::vector<PictureToEncode> batch = {fine, fine, trueColour};
    EXPECT_THROW(encodeSff2Pictures(batch, 0), std::invalid_argument);
    EXPECT_EQ(encodeSff2Pictures(batch, 1).size(), 3u);
}

// The corpus's v2 pictures encoded together, on every core, come out as
// each alone does, in their order, and decode back.
TEST(SpriteEncoding, ManyPicturesEncodeTogetherAsEachAlone) {
    TESSARON_REQUIRE_CORPUS();
    const std::vector<StoredPicture> stored = corpusV2Pictures();
    std::vector<PictureToEncode> pictures;
    for (const StoredPicture& s : stored) pictures.push_back({s.width, s.height, s.pixels, false, kColours});
    for (const std::uint8_t minor : {0, 1}) {
        const std::vector<EncodedPicture> together = encodeSff2Pictures(pictures, minor);
        // Stops here on a wrong count, because the loop indexes both lists by the same i.
        ASSERT_EQ(together.size(), pictures.size());
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            SCOPED_TRACE(stored[i].name + (minor ? " in 2.01" : " in 2.00"));
            const EncodedPicture alone = encodeSff2Picture(pictures[i], minor);
            EXPECT_EQ(together[i].format, alone.format);
            // Compares the bytes, not just the pictures: working in parallel must not change the
            // output.
            EXPECT_TRUE(together[i].stream == alone.stream);
            EXPECT_TRUE(decoded(together[i], stored[i].width, stored[i].height) == stored[i].pixels);
        }
    }
}
