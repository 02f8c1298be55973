/*
 * Checks which picture data and which palette a sprite is displayed with. ShownSpriteData follows
 * links to the sprite that has the picture, then puts the display palette at its end; unless that
 * palette is held, it is first fetched from the list by searching from the requested sprite
 * downwards and stored in the state. The state is therefore both input and output, and the order
 * of calls on one state matters. TakeOpeningPalette sets that state up for a newly opened list,
 * and SpritePaletteSource tells where a sprite's palette is found.
 */
#include "SpriteTesting.h"

#include "core/sprites/SpriteDisplay.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// Data of `body` bytes followed by a palette of bytes `pal`.
Bytes withPalette(std::size_t body, std::uint8_t pal) {
    // Body and palette use different bytes, so a palette put in the wrong place or added twice is
    // noticed.
    Bytes d(body, 0x55);
    d.insert(d.end(), kPaletteBytes, pal);
    return d;
}

Bytes tail(const Bytes& d) { return Bytes(d.end() - 768, d.end()); }

}  // namespace

TEST(SpriteDisplay, SharedPaletteComesFromTheListUnlessHeld) {
    TSFF sff;
    sff.Sprites.push_back(spriteWith(withPalette(10, 0xA0)));
    sff.Sprites.push_back(spriteWith(Bytes(10, 0x11), 0, 1, 1));
    sff.Sprites.push_back(spriteWith(withPalette(10, 0xB0), 0, 2, 0));

    TSpriteDisplayState free;
    free.HoldDisplayPalette = false;
    free.DisplayPalette = filled(768, 0xEE);
    auto shown = ShownSpriteData(sff, 1, free);
    ASSERT_TRUE(shown);
    // 10 bytes of data plus 768 of palette. The sprite shares, so its own bytes are kept whole and
    // the palette is appended.
    EXPECT_EQ(shown->size(), 778u);
    EXPECT_EQ(tail(*shown), filled(768, 0xA0));
    // The fetched palette replaces the 0xEE one in the state and stays there for later calls.
    EXPECT_EQ(free.DisplayPalette, filled(768, 0xA0));

    // An own palette is replaced by the display palette, taken at its own index.
    shown = ShownSpriteData(sff, 2, free);
    // Still 778 and not 1546: the old palette is cut off before the display palette is added.
    EXPECT_EQ(shown->size(), 778u);
    EXPECT_EQ(tail(*shown), filled(768, 0xB0));

    // Holding is the default, so no fetch happens and even sprite 2, which has its own palette, is
    // shown with the held one.
    TSpriteDisplayState held;
    held.DisplayPalette = filled(768, 0xEE);
    EXPECT_EQ(tail(*ShownSpriteData(sff, 1, held)), filled(768, 0xEE));
    EXPECT_EQ(tail(*ShownSpriteData(sff, 2, held)), filled(768, 0xEE));
    EXPECT_EQ(held.DisplayPalette, filled(768, 0xEE));

    // No palette yet: the data is shown without one.
    TSpriteDisplayState none;
    EXPECT_EQ(ShownSpriteData(sff, 1, none), Bytes(10, 0x11));
    // The sprite's own palette is cut off even though there is none to put in its place, leaving
    // the 10 bytes of body.
    EXPECT_EQ(ShownSpriteData(sff, 2, none)->size(), 10u);
}

TEST(SpriteDisplay, PortraitsKeepTheirOwnPalette) {
    TSFF sff;
    sff.Sprites.push_back(spriteWith(withPalette(10, 0xA0)));
    sff.Sprites.push_back(spriteWith(withPalette(20, 0xC0), 9000, 0, 0));
    sff.Sprites.push_back(spriteWith(Bytes(5, 1), 9000, 1, 1));
    for (bool hold : {true, false}) {
        TSpriteDisplayState s;
        s.HoldDisplayPalette = hold;
        s.DisplayPalette = filled(768, 0xEE);
        EXPECT_EQ(ShownSpriteData(sff, 1, s), withPalette(20, 0xC0));
        // Must come before the next check, which fetches into the same state when the palette is
        // not held.
        EXPECT_EQ(s.DisplayPalette, filled(768, 0xEE)) << "showing a portrait fetches nothing";
        // A portrait without a palette of its own is shown like any other.
        EXPECT_EQ(tail(*ShownSpriteData(sff, 2, s)), filled(768, hold ? 0xEE : 0xC0));
    }
}

TEST(SpriteDisplay, LinkedSpritesShowTheEndOfTheirChain) {
    TSFF sff;
    sff.Sprites.push_back(spriteWith(withPalette(10, 0xA0)));
    sff.Sprites.push_back(spriteWith(withPalette(30, 0xB0)));
    sff.Sprites.push_back(spriteWith(std::nullopt));
    sff.Sprites.push_back(spriteWith(std::nullopt));  // linked to 0
    auto four = spriteWith(std::nullopt);
    four->LinkIndex = 3;
    sff.Sprites.push_back(std::move(four));
    auto loop = spriteWith(std::nullopt);
    loop->LinkIndex = 5;
    sff.Sprites.push_back(std::move(loop));

    TSpriteDisplayState s;
    s.HoldDisplayPalette = false;
    // The chain runs from 4 to 3 to 0.
    EXPECT_EQ(ShownSpriteIndex(sff, 4), 0);
    // Sprite 0's picture, with the palette fetched from sprite 4 down: sprite 1's.
    const auto shown = ShownSpriteData(sff, 4, s);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->size(), 778u);
    // Sprites 4, 3 and 2 have no data and are passed over, so the search stops at sprite 1.
    // Picture and palette come from different sprites here.
    EXPECT_EQ(tail(*shown), filled(768, 0xB0));
    EXPECT_FALSE(ShownSpriteData(sff, 5, s)) << "a loop shows no picture";
    // The list has six sprites at this point, so index 6 is past the end; a seventh is added
    // further down.
    EXPECT_THROW(ShownSpriteData(sff, 6, s), Error);

    TSFF noFirst;
    noFirst.Sprites.push_back(spriteWith(std::nullopt));
    noFirst.Sprites.push_back(spriteWith(std::nullopt));
    // A chain that ends at a sprite 0 without data gives no picture and no error.
    EXPECT_FALSE(ShownSpriteData(noFirst, 0, s));
    EXPECT_FALSE(ShownSpriteData(noFirst, 1, s));

    // The shown sprite is the end of ResolveLink's chain when it has data.
    auto outside = spriteWith(std::nullopt);
    outside->LinkIndex = 999;
    sff.Sprites.push_back(std::move(outside));
    // One entry per sprite: the loop at 5 and the link to 999 at 6 both give -1, without an error.
    const std::vector<int> shownBy = {0, 1, 0, 0, 0, -1, -1};
    for (int i = 0; i < sff.count(); ++i) EXPECT_EQ(ShownSpriteIndex(sff, i), shownBy[std::size_t(i)]) << i;
    EXPECT_EQ(ShownSpriteIndex(noFirst, 1), -1);
    // ResolveLink reports where the chain ends, whereas ShownSpriteIndex also requires data there;
    // hence 0 here and -1 above.
    EXPECT_EQ(noFirst.ResolveLink(1), 0) << "sprite 0 ends the chain though it has no data";
}

TEST(SpriteDisplay, ALinkedSpriteShowsItsTargetWithTheTargetsPaletteRule) {
    TSFF sff;
    sff.Sprites.push_back(spriteWith(withPalette(10, 0xA0)));
    sff.Sprites.push_back(spriteWith(Bytes(10, 0x11), 0, 1, 1));      // shares the palette before it
    sff.Sprites.push_back(spriteWith(withPalette(20, 0x22), 0, 2, 0));  // its own
    // Links to both, their own palette flags either way: the target's flag decides.
    const struct {
        int target;
        std::uint8_t samePalette;
        Bytes shown;
    } cases[] = {
        {1, 0, [] { Bytes d(10, 0x11); d.insert(d.end(), 768, 0x22); return d; }()},
        {1, 1, [] { Bytes d(10, 0x11); d.insert(d.end(), 768, 0x22); return d; }()},
        {2, 1, withPalette(20, 0x22)},
        {2, 0, withPalette(20, 0x22)},
    };
    for (const auto& c : cases) {
        auto link = spriteWith(std::nullopt, 5, std::uint16_t(sff.count()), c.samePalette);
        link->LinkIndex = std::uint16_t(c.target);
        sff.Sprites.push_back(std::move(link));
    }
    // The palette is fetched from the linked sprite down: sprite 2's, put after sprite 1's whole picture.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The links were added after the three sprites with data, so case 0 is sprite 3. A search
        // starting at the target would give 0xA0 for sprite 1; starting at the link gives 0x22.
        const int index = 3 + int(i);
        TSpriteDisplayState s;
        s.HoldDisplayPalette = false;
        const auto shown = ShownSpriteData(sff, index, s);
        ASSERT_TRUE(shown) << index;
        EXPECT_EQ(*shown, cases[i].shown) << "sprite " << index << " linked to " << cases[i].target;
    }
}

TEST(SpriteDisplay, OpeningTakesTheFirstSpritesPaletteOrAsksForOne) {
    struct Case {
        PaletteType type;
        bool firstHasData;
        std::uint8_t firstShares;
        bool asks;
        bool hold;
        std::uint8_t palette;  // 0xEE: as it was
    };
    // A global list whose first sprite has data turns holding on, and asks for a palette if that
    // sprite shares one it does not contain. An individual list neither holds nor asks. Without
    // data in the first sprite there is nothing to take, and the old palette stays.
    const Case cases[] = {
        {PaletteType::Global, true, 0, false, true, 0xA0},
        {PaletteType::Global, true, 1, true, true, 0xEE},
        {PaletteType::Individual, true, 0, false, false, 0xA0},
        {PaletteType::Individual, true, 1, false, false, 0xEE},
        {PaletteType::Global, false, 0, false, false, 0xEE},
        {PaletteType::Individual, false, 0, false, false, 0xEE},
    };
    for (const Case& c : cases) {
        TSFF sff;
        sff.Sprites.push_back(spriteWith(c.firstHasData ? std::optional<Bytes>(withPalette(4, 0xA0)) : std::nullopt,
                                         0, 0, c.firstShares));
        sff.setPaletteType(c.type);
        TSpriteDisplayState s;
        s.HoldDisplayPalette = false;  // what an earlier file left
        s.DisplayPalette = filled(768, 0xEE);
        // The return value tells the caller that a palette has to be supplied from elsewhere.
        EXPECT_EQ(TakeOpeningPalette(sff, s), c.asks);
        EXPECT_EQ(s.HoldDisplayPalette, c.hold);
        EXPECT_EQ(s.DisplayPalette, filled(768, c.palette));
    }
    TSFF empty;
    TSpriteDisplayState s;
    // An empty list must not be searched for a first sprite and asks for nothing.
    EXPECT_FALSE(TakeOpeningPalette(empty, s));
}

TEST(SpriteDisplay, ThePaletteComesFromTheDisplayForASharingSpriteElseFromTheData) {
    TSpriteDisplayState state;
    state.DisplayPalette = filled(768, 0x77);
    TSFF sff;
    sff.Sprites.push_back(spriteWith(pcx8(3, 3, 5)));
    sff.Sprites.push_back(spriteWith(Bytes(10, 0), 0, 1, 1));
    sff.Sprites.push_back(spriteWith(std::nullopt, 0, 2, 1));
    sff.Sprites.push_back(spriteWith(std::nullopt, 0, 3, 0));
    // Addresses are compared, not contents: the result refers to the sprite's whole data or to the
    // state's palette, and neither is copied.
    EXPECT_EQ(SpritePaletteSource(sff, 0, state).get(), &*sff.sprite(0).PcxData);
    EXPECT_EQ(SpritePaletteSource(sff, 1, state).get(), &state.DisplayPalette);
    // The sharing flag is enough, with or without data. A sprite that neither shares nor has data
    // gives null, which callers have to expect.
    EXPECT_EQ(SpritePaletteSource(sff, 2, state).get(), &state.DisplayPalette);
    EXPECT_EQ(SpritePaletteSource(sff, 3, state), nullptr);
}
