/*
 * Checks the search for the palette entry closest to a colour, measured as the sum of the squared
 * channel differences. It covers a full 256-entry palette, ties between entries, and a shorter
 * table passed as a span. The palettes name only the entries that matter; the rest are black and
 * still take part in the search.
 */
#include "core/palettes/NearestEntry.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tessaron;
using palette::Colour;

namespace {

PaletteBlock paletteOf(std::initializer_list<std::pair<int, Colour>> entries) {
    PaletteBlock p{};
    for (const auto& [i, c] : entries) {
        p[std::size_t(3 * i)] = c.r;
        p[std::size_t(3 * i + 1)] = c.g;
        p[std::size_t(3 * i + 2)] = c.b;
    }
    return p;
}

}  // namespace

TEST(NearestEntry, TakesTheSmallestSquaredDistance) {
    // Entry 0 and most others are black; 37 is the only grey of 100.
    const PaletteBlock p = paletteOf({{37, {100, 100, 100}}, {38, {120, 90, 90}}, {200, {255, 255, 255}}});
    struct Case {
        Colour colour;
        int entry;
    };
    // The last case has black at 3 * 100 = 300 and entry 37 at 3 * 8100 = 24300. With over 250
    // black entries equally near, index 0 must win.
    const Case cases[] = {
        {{100, 100, 100}, 37},
        {{101, 99, 100}, 37},
        // (118, 92, 90): 38 lies at 4 + 4 + 0, 37 at 324 + 64 + 100.
        {{118, 92, 90}, 38},
        {{250, 250, 250}, 200},
        {{10, 10, 10}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(palette::NearestEntry(p, c.colour), c.entry) << int(c.colour.r) << "," << int(c.colour.g);
}

TEST(NearestEntry, TiesGoToTheLowestIndex) {
    const PaletteBlock same = paletteOf({{0, {9, 9, 9}}, {5, {50, 50, 50}}, {9, {50, 50, 50}}});
    EXPECT_EQ(palette::NearestEntry(same, {50, 50, 50}), 5);
    // Equally far from 10 and from 30: the lower one.
    const PaletteBlock around = paletteOf({{0, {200, 0, 0}}, {3, {10, 0, 0}}, {4, {30, 0, 0}}});
    // Entries 3 and 4 both lie at 10 * 10 = 100, while the black entries lie at 400 and stay out
    // of the tie.
    EXPECT_EQ(palette::NearestEntry(around, {20, 0, 0}), 3);
}

TEST(NearestEntry, ATableOfFewerEntriesIsSearchedAsFarAsItGoes) {
    const std::vector<Colour> table{{0, 0, 0}, {255, 0, 0}, {0, 0, 255}};
    EXPECT_EQ(palette::NearestEntry(table, {0, 0, 200}), 2);
    // An empty table has no nearest entry, so the result is -1 and must not be used as an index
    // unchecked.
    EXPECT_EQ(palette::NearestEntry(std::span<const Colour>(), {1, 2, 3}), -1);
}
