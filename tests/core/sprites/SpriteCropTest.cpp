/*
 * Crops pictures made of background with one block of colour, then looks at the size, axis, link
 * and palette of the result. CropSprite works on what the sprite is shown as, so the display state
 * passed in decides which palette the new data carries. CropAllSprites applies the same cut across
 * the list, but passes over portraits.
 */
#include "SpriteTesting.h"

#include "core/sprites/SpriteCrop.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// A w x h picture of background (index 0) with a block of colour 9 from
// (left, top) to its bottom-right corner.
Bytes blockPicture(int w, int h, int left, int top, std::uint8_t seed = 7) {
    return encode(picture8(w, h, [&](int x, int y) { return x >= left && y >= top ? 9 : 0; }, seed));
}

// Needs data of at least 768 bytes.
Bytes paletteOf(const Bytes& d) { return Bytes(d.end() - 768, d.end()); }

}  // namespace

TEST(SpriteCrop, CutsTheBorderAndMovesTheAxisAboveZero) {
    struct Case {
        std::int16_t axisX, axisY;
        std::int16_t croppedX, croppedY;
    };
    // The block starts at (3, 5), so 3 columns and 5 rows are cut. An axis above 0 moves by that
    // amount, 40 - 3 = 37, and may end below 0, 3 - 5 = -2. An axis of 0 or less stays where it
    // is.
    for (const Case c : {Case{40, 0, 37, 0}, Case{40, 10, 37, 5}, Case{-2, 3, -2, -2}}) {
        TSFF sff;
        sff.Sprites.push_back(spriteWith(blockPicture(10, 8, 3, 5)));
        TSFFSprite& s = *sff.Sprites[0];
        s.AxisX = c.axisX;
        s.AxisY = c.axisY;
        s.LinkIndex = 4;
        TSpriteDisplayState state;
        state.HoldDisplayPalette = false;
        ASSERT_TRUE(CropSprite(sff, 0, state));
        EXPECT_EQ(s.AxisX, c.croppedX);
        EXPECT_EQ(s.AxisY, c.croppedY);
        EXPECT_EQ(s.LinkIndex, 0);
        const QImage cut = ShownSpritePicture(sff, 0, state);
        EXPECT_EQ(cut.size(), QSize(7, 3));
        EXPECT_EQ(cut.pixelIndex(0, 0), 9);
        // The one-pixel picture uses the same default seed and so has the same palette.
        EXPECT_EQ(paletteOf(*s.PcxData), paletteOf(blockPicture(1, 1, 0, 0))) << "its own palette kept";
    }
}

TEST(SpriteCrop, NewDataCarriesThePaletteTheSpriteWasShownWith) {
    TSFF sff;
    sff.Sprites.push_back(spriteWith(blockPicture(4, 4, 1, 1, 1)));
    sff.Sprites.push_back(spriteWith(withoutPalette(blockPicture(6, 5, 2, 2, 2)), 0, 1, 1));
    sff.Sprites.push_back(spriteWith(blockPicture(4, 4, 1, 1, 3)));
    TSpriteDisplayState held;
    // A palette that none of the three sprites has, so finding it in the new data proves where it
    // came from.
    held.DisplayPalette = paletteOf(blockPicture(1, 1, 0, 0, 99));

    ASSERT_TRUE(CropSprite(sff, 2, held));
    EXPECT_EQ(paletteOf(*sff.Sprites[2]->PcxData), held.DisplayPalette) << "shown with the held palette";
    const std::size_t before = sff.Sprites[1]->PcxData->size();
    ASSERT_TRUE(CropSprite(sff, 1, held));
    // Had the 768-byte palette been added, the data would have grown despite the smaller picture.
    EXPECT_LT(sff.Sprites[1]->PcxData->size(), before);
    EXPECT_EQ(ShownSpritePicture(sff, 1, held).size(), QSize(4, 3));
    EXPECT_EQ(ShownSpritePicture(sff, 1, held).pixel(0, 0), ShownSpritePicture(sff, 2, held).pixel(0, 0))
        << "a sprite sharing the palette keeps no palette of its own";
}

TEST(SpriteCrop, LeavesSpritesWithoutPictureOrContentUnchanged) {
    TSFF sff;
    sff.Sprites.push_back(spriteWith(blockPicture(5, 5, 9, 9)));  // all background
    sff.Sprites.push_back(spriteWith(std::nullopt));
    sff.Sprites.push_back(spriteWith(Bytes(50, 0x11)));  // not PCX data
    const Bytes empty = *sff.Sprites[0]->PcxData;
    TSpriteDisplayState state;
    state.HoldDisplayPalette = false;
    // Nothing to cut, no data and undecodable data each give false; an index past the end throws
    // instead.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(CropSprite(sff, i, state)) << i;
    EXPECT_EQ(*sff.Sprites[0]->PcxData, empty);
    EXPECT_FALSE(sff.Sprites[1]->hasData());
    EXPECT_THROW(CropSprite(sff, 3, state), Error);
}

TEST(SpriteCrop, CropAllSkipsPortraitsButCropOneDoesNot) {
    TSFF sff;
    sff.Sprites.push_back(spriteWith(blockPicture(6, 6, 2, 2), 9000, 0));
    sff.Sprites.push_back(spriteWith(blockPicture(6, 6, 2, 2), 0, 0));
    sff.Sprites.push_back(spriteWith(std::nullopt));
    sff.Sprites.push_back(spriteWith(blockPicture(6, 6, 0, 0), 0, 1));  // no border
    sff.Sprites[3]->LinkIndex = 2;
    const Bytes portrait = *sff.Sprites[0]->PcxData;
    TSpriteDisplayState state;
    state.HoldDisplayPalette = false;
    // Counts sprites rewritten, not sprites made smaller: sprite 1 loses its border and sprite 3
    // is encoded again at the same size. The portrait and the linked sprite are not counted.
    EXPECT_EQ(CropAllSprites(sff, state), 2);
    EXPECT_EQ(*sff.Sprites[0]->PcxData, portrait);
    EXPECT_EQ(ShownSpritePicture(sff, 1, state).size(), QSize(4, 4));
    EXPECT_EQ(sff.Sprites[3]->LinkIndex, 0) << "rewritten though nothing was cut";
    ASSERT_TRUE(CropSprite(sff, 0, state));
    EXPECT_EQ(ShownSpritePicture(sff, 0, state).size(), QSize(4, 4));
}
