/*
 * Checks the editing, numbering, use and deletion of palette entries on a small v2 list. listOf
 * builds two entries, the second linked to the first, and three sprites, one of them a link. The
 * edit cases go in two steps: EditedPaletteColours works out the bytes of an entry from a full
 * grid of colours, then SetPaletteColours puts them into the table. The other tests check which
 * number a new entry gets, which sprites show an entry and how a deletion is refused.
 */
#include "Sff2Builder.h"
#include "SpriteTesting.h"

#include "core/common/Error.h"
#include "core/sprites/Sff2Palettes.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

using B = Sff2Builder;

// Colour k of the grid is (k + 1, seed, 9) up to colour last, black after it.
PaletteColours gridUpTo(int last, std::uint8_t seed = 5) {
    // The braces zero the whole array, which makes the colours after last black. For last = 255
    // the red of the final colour wraps from 256 to 0, but its green and blue still tell it from
    // black.
    PaletteColours c{};
    for (int k = 0; k <= last; ++k) {
        c[std::size_t(3 * k)] = std::uint8_t(k + 1);
        c[std::size_t(3 * k + 1)] = seed;
        c[std::size_t(3 * k + 2)] = 9;
    }
    return c;
}

// Entry 0: four colours of alpha 7, 2.minor; entry 1 linked to it.
TSFF listOf(std::uint8_t minor) {
    B b;
    b.minor = minor;
    b.palettes = {B::ramp(4, 1), {}};
    // A stored colour takes four bytes, the fourth being alpha. The value 7 is neither 0 nor 255,
    // so a kept alpha cannot be mistaken for one filled in for a new colour.
    for (std::size_t k = 0; k < 4; ++k) b.palettes[0].data[4 * k + 3] = 7;
    b.palettes[1].node.LinkIndex = 0;
    b.palettes[1].node.Group = 1;
    b.palettes[1].node.Item = 2;
    b.sprites = {B::sprite(Sff2Format::Raw, 1, 1, {1}, 0, 0, 0), B::link(0, 1, 0), B::sprite(Sff2Format::Raw, 1, 1, {2}, 1, 2, 0)};
    TSFF sff;
    loadFromBytes(sff, b.build());
    return sff;
}

// With a last colour of 1 the entry keeps its 4 colours; with 9 it grows to 10, one more than the
// last index. Entry 1 states no colours itself, so its count of 4 and its alpha come from entry 0.
struct EditCase {
    const char* name;
    std::uint8_t minor;
    std::size_t entry;
    int lastColour;  // of the grid
    std::size_t colours;
    std::uint8_t newAlpha;  // of a colour the entry did not state
};

class EditedColours : public ::testing::TestWithParam<EditCase> {};

}  // namespace

// The entry shows the grid's colours, keeps the alpha it shows and grows only as far as the grid needs.
TEST_P(EditedColours, ShowTheGridWithTheAlphaKept) {
    const EditCase& c = GetParam();
    TSFF sff = listOf(c.minor);
    const PaletteColours grid = gridUpTo(c.lastColour);
    const Bytes edited = EditedPaletteColours(sff, c.entry, grid);
    // Four bytes a colour. The size must be right before the loop indexes into the bytes.
    ASSERT_EQ(edited.size(), 4 * c.colours);
    for (std::size_t k = 0; k < c.colours; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Bytes(edited.begin() + 4 * k, edited.begin() + 4 * k + 3), Bytes(&grid[3 * k], &grid[3 * k] + 3));
        EXPECT_EQ(edited[4 * k + 3], k < 4 ? 7 : c.newAlpha);
    }
    // Read back through the table, the entry must equal the whole grid, so colours past its end
    // count as black. An edited entry is no longer linked: it holds its own colours, and entry 0
    // is not what it shows.
    SetPaletteColours(sff, c.entry, edited);
    EXPECT_EQ(paletteColours(sff.V2Palettes, c.entry), grid);
    EXPECT_FALSE(sff.V2Palettes[c.entry].Linked);
}

INSTANTIATE_TEST_SUITE_P(Sff2Palettes, EditedColours,
                         ::testing::Values(EditCase{"fewer_colours_keep_the_count", 1, 0, 1, 4, 0},
                                         EditCase{"more_colours_grow_it_opaque_in_2_01", 1, 0, 9, 10, 255},
                                         EditCase{"more_colours_grow_it_with_0_in_2_00", 0, 0, 9, 10, 0},
                                         EditCase{"a_linked_entry_takes_its_sources_count", 1, 1, 2, 4, 255},
                                         EditCase{"every_colour", 1, 0, 255, 256, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sff2Palettes, EditedColoursOfAnEntryThatIsNotThereAreRefused) {
    TSFF sff = listOf(1);
    // The list has entries 0 and 1, so 2 is the first index past the end.
    EXPECT_THROW(EditedPaletteColours(sff, 2, gridUpTo(3)), Error);
}

TEST(Sff2Palettes, NewEntriesFollowTheHighestItemOfGroupOne) {
    std::vector<Sff2PaletteEntry> table(3);
    table[0].Group = 1, table[0].Item = 4;
    table[1].Group = 1, table[1].Item = 2;
    table[2].Group = 9000, table[2].Item = 30;
    // Group 1 holds items 4 and 2, which gives 5; item 30 belongs to another group and does not
    // count. An empty table starts at item 0.
    EXPECT_EQ(NewPaletteNumber(table), std::make_pair(std::uint16_t(1), std::uint16_t(5)));
    EXPECT_EQ(NewPaletteNumber({}), std::make_pair(std::uint16_t(1), std::uint16_t(0)));
    // Past the last item, the lowest free one.
    table[0].Item = 0xFFFF;
    table[2].Group = 1, table[2].Item = 0;
    // Item 65535 has no successor in 16 bits. Items 0, 2 and 65535 are taken, so 1 is the lowest
    // free one.
    EXPECT_EQ(NewPaletteNumber(table), std::make_pair(std::uint16_t(1), std::uint16_t(1)));
}

// A sprite without data shows the entry of the picture its link ends at.
TEST(Sff2Palettes, TheUsersOfAnEntryAreTheSpritesShowingIt) {
    const TSFF sff = listOf(1);
    ASSERT_FALSE(sff.sprite(1).hasData());
    EXPECT_EQ(PaletteUsers(sff), (std::vector<std::vector<int>>{{0, 1}, {2}}));
    // Sprite 1 shows entry 0 only through its link, so it is among the users above but not in this
    // list.
    EXPECT_EQ(SpritesUsingPalette(sff, 0), std::vector<int>{0});
}

TEST(Sff2Palettes, DeletingAnEntryInUseNamesItAndItsSprites) {
    TSFF sff = listOf(1);
    // Gives the message of the refusal, or an empty string if the entry was deleted, which then
    // fails the comparison.
    auto refusal = [&sff](std::size_t entry) {
        try {
            DeletePalette(sff, entry);
        } catch (const Error& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    // The link counts as a user, hence 2 sprites. A single user is named by its group and image
    // instead of being counted.
    EXPECT_EQ(refusal(0), "A paleta 1,1 é usada por 2 sprites.");
    EXPECT_EQ(refusal(1), "A paleta 1,2 é usada pelo sprite 2,0.");
    // Both refusals must leave the table whole; a removed entry would also shift the indices that
    // sprites refer to.
    EXPECT_EQ(sff.V2Palettes.size(), 2u);
}
