/*
 * Checks the numbered colour effects one entry at a time and then over a whole palette.
 * afterEffect puts a colour into entry 77, applies one tag and returns the result, and on each
 * call it also verifies that entry 0 was left alone. Tags outside 1 to 9 must change nothing.
 */
#include "PaletteTesting.h"
#include "core/palettes/PaletteEffects.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using Rgb = std::array<int, 3>;

Rgb afterEffect(int tag, Rgb in) {
    PaletteBlock p{};
    p[0] = 1, p[1] = 2, p[2] = 3;
    for (int c = 0; c < 3; ++c) p[std::size_t(3 * 77 + c)] = std::uint8_t(in[std::size_t(c)]);
    palette::ApplyEffect(p, tag);
    // Packs the three channels into one number, so a single comparison covers the whole entry.
    EXPECT_EQ(p[0] * 65536 + p[1] * 256 + p[2], 0x010203) << "entry 0 never changes (tag " << tag << ")";
    return {p[3 * 77], p[3 * 77 + 1], p[3 * 77 + 2]};
}

}  // namespace

TEST(PaletteEffects, EachTagTransformsAnEntry) {
    struct Case {
        int tag;
        Rgb in, out;
    };
    // Channels are clamped, not wrapped: under tag 4, 250 + 20 stops at 255. Tag 6 averages and
    // rounds down, 62 / 3 giving 20. Tag 9 moves the average by 50 towards the middle, and the
    // split lies at 128: (127, 128, 128) averages to 127 and rises to 177, while 128 falls to 78.
    const Case cases[] = {
        {1, {10, 20, 30}, {30, 20, 10}},
        {2, {10, 20, 30}, {10, 30, 20}},
        {3, {10, 20, 30}, {20, 10, 30}},
        {4, {250, 10, 0}, {255, 30, 20}},
        {5, {10, 30, 200}, {0, 10, 180}},
        {6, {10, 20, 32}, {20, 20, 20}},
        {7, {90, 90, 90}, {190, 45, 0}},
        {7, {250, 250, 250}, {255, 125, 0}},
        {8, {90, 90, 90}, {82, 0, 105}},
        {8, {255, 255, 255}, {123, 0, 187}},
        {9, {200, 200, 200}, {150, 150, 150}},
        {9, {30, 30, 30}, {80, 80, 80}},
        {9, {127, 128, 128}, {177, 177, 177}},
        {9, {128, 128, 128}, {78, 78, 78}},
    };
    for (const Case& c : cases) EXPECT_EQ(afterEffect(c.tag, c.in), c.out) << "tag " << c.tag;
}

TEST(PaletteEffects, EveryEntryButTheFirstAndOnlyKnownTags) {
    const PaletteBlock ramp = tessaron::testing::rampPalette();
    for (int tag : {-1, 0, 10, 1000}) {
        PaletteBlock p = ramp;
        palette::ApplyEffect(p, tag);
        EXPECT_EQ(p, ramp) << tag;
    }
    PaletteBlock p = ramp;
    palette::ApplyEffect(p, palette::kSwapRedBlue);
    EXPECT_TRUE(std::equal(p.begin(), p.begin() + 3, ramp.begin()));
    // Compares with the untouched ramp, whose red and blue differ by 14 modulo 256 in each entry,
    // so a skipped entry cannot pass.
    for (std::size_t i = 1; i < 256; ++i) {
        EXPECT_EQ(p[3 * i], ramp[3 * i + 2]) << i;
        EXPECT_EQ(p[3 * i + 2], ramp[3 * i]) << i;
    }
}
