/*
 * Checks GifColourOrder through the width of the codes its order gives each image. Every colour
 * must be in the order once, and each image must get the width its case expects. Only widths are
 * compared, not exact positions, so any order that gives the same widths passes.
 */
#include "core/animations/GifColourOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <utility>

using namespace tessaron;

namespace {

// Colours first to last, and more of them.
GifDrawnColours drawn(std::vector<std::pair<int, int>> ranges, std::uint64_t codes) {
    GifDrawnColours d;
    for (const auto& [first, last] : ranges)
        for (int c = first; c <= last; ++c) d.colours.set(std::size_t(c));
    d.codes = codes;
    return d;
}

// The width of the codes of an image of those colours: as many bits as its
// highest entry needs, 2 at least; entry 0 is the transparent one.
int codeWidth(const std::vector<std::size_t>& order, const GifDrawnColours& d) {
    // Position i in the order is entry i + 1 of the table. Three colours placed first end at entry
    // 3, which 2 bits reach; a fourth is entry 4 and needs 3 bits.
    std::size_t highest = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (d.colours.test(order[i])) highest = i + 1;
    int bits = 2;
    while ((std::size_t(1) << bits) <= highest) ++bits;
    return bits;
}

}  // namespace

TEST(GifColourOrder, TheImagesThatGainMostGetTheNarrowestCodes) {
    struct Case {
        const char* what;
        std::size_t count;
        std::vector<GifDrawnColours> drawn;
        std::vector<int> widths;
    };
    // In the second case the image of 100 codes takes entries 1 to 3, the other three colours then
    // end at entry 6 (3 bits) and the last 20 at entry 26 (5 bits).
    const Case cases[] = {
        {"an image whose colours hold those of two others takes the 63 entries of 6 bits with them, "
         "rather than one of fewer colours that would leave them out",
         100,
         {drawn({{0, 62}}, 1136), drawn({{0, 33}}, 571), drawn({{29, 62}}, 755), drawn({{34, 61}, {63, 63}}, 508),
          drawn({{0, 34}, {63, 99}}, 830)},
         {6, 6, 6, 7, 7}},
        {"three entries of 2 bits for two images of three colours: the one of more codes takes them",
         30,
         {drawn({{3, 5}}, 10), drawn({{0, 2}}, 100), drawn({{6, 25}}, 50)},
         {3, 2, 5}},
        {"a colour drawn alone comes first, however late it came", 10, {drawn({{9, 9}}, 5)}, {2}},
    };
    for (const Case& c : cases) {
        const std::vector<std::size_t> order = GifColourOrder(c.count, c.drawn);
        std::vector<std::size_t> sorted = order, all(c.count);
        std::sort(sorted.begin(), sorted.end());
        std::iota(all.begin(), all.end(), std::size_t(0));
        EXPECT_EQ(sorted, all) << c.what << ": every colour once";
        for (std::size_t i = 0; i < c.drawn.size(); ++i)
            EXPECT_EQ(codeWidth(order, c.drawn[i]), c.widths[i]) << c.what << ", image " << i;
    }
}
