#include "AlphaPictures.h"
#include "SpriteTesting.h"

#include "core/sprites/SpritePictures.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// A list whose sprites show in every way the display rules know: own
// palettes, the shared display palette, a portrait, links, data that does
// not decode and a sprite without data.
TSFF mixedList() {
    TSFF sff;
    sff.Sprites.push_back(spriteWith(pcx8(6, 5, 1)));                            // 0: own palette
    sff.Sprites.push_back(spriteWith(withoutPalette(pcx8(4, 7, 2)), 0, 1, 1));    // 1: shares the palette
    sff.Sprites.push_back(spriteWith(pcx8(5, 5, 3), 0, 2));                       // 2: own palette again
    sff.Sprites.push_back(spriteWith(pcx8(8, 3, 4), 9000, 0));                    // 3: a portrait
    sff.Sprites.push_back(spriteWith(std::nullopt, 0, 4));                        // 4: linked to 0
    sff.Sprites.push_back(spriteWith(filled(200, 1), 0, 5));                      // 5: does not decode
    auto linked = spriteWith(std::nullopt, 0, 6);
    linked->LinkIndex = 2;
    sff.Sprites.push_back(std::move(linked));                                    // 6: linked to 2
    return sff;
}

}  // namespace

TEST(SpritePictures, ShowTheSamePicturesAsTheDisplayRules) {
    const TSFF sff = mixedList();
    // The sprites in an order that moves the display palette back and forth.
    const int order[] = {1, 0, 1, 2, 1, 3, 1, 4, 6, 1, 5, 1, 0, 2, 6, 3, 3, 1};
    for (bool hold : {false, true}) {
        TSpriteDisplayState viewState, cachedState;
        viewState.HoldDisplayPalette = cachedState.HoldDisplayPalette = hold;
        viewState.DisplayPalette = cachedState.DisplayPalette = coloursOf(shownPcx(sff, 2));
        SpritePictures pictures(sff);
        for (int index : order) {
            const QImage expected = ShownSpritePicture(sff, index, viewState);
            EXPECT_EQ(pictures.picture(index, cachedState), expected) << "sprite " << index << (hold ? ", held" : "");
            EXPECT_EQ(cachedState.DisplayPalette, viewState.DisplayPalette) << "sprite " << index;
        }
    }
}

TEST(SpritePictures, ASpriteShownWithTheSamePaletteIsDecodedOnce) {
    const TSFF sff = mixedList();
    TSpriteDisplayState state;
    state.HoldDisplayPalette = false;
    SpritePictures pictures(sff);
    const QImage first = pictures.picture(0, state);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(pictures.picture(0, state).cacheKey(), first.cacheKey()) << "shared";
    EXPECT_EQ(pictures.decodes(), 1u);
    for (int i = 0; i < 10; ++i) {
        pictures.picture(1, state);
        pictures.picture(2, state);
        pictures.picture(0, state);
    }
    EXPECT_EQ(pictures.decodes(), 3u) << "sprites 0, 1 and 2, each once";

    // With another display palette a sprite shows other colours: a picture of its own.
    TSpriteDisplayState held;
    const Bytes a = coloursOf(shownPcx(sff, 0)), b = coloursOf(shownPcx(sff, 2));
    SpritePictures twice(sff);
    for (int i = 0; i < 10; ++i) {
        held.DisplayPalette = i % 2 ? a : b;
        EXPECT_EQ(twice.picture(1, held), ShownSpritePicture(sff, 1, held)) << i;
    }
    EXPECT_EQ(twice.decodes(), 2u);
    // A link shows its target's picture with the same palette: no decoding of its own.
    EXPECT_EQ(twice.picture(4, held).cacheKey(), twice.picture(0, held).cacheKey());
    EXPECT_EQ(twice.decodes(), 3u);
}

TEST(SpritePictures, KeepNoMoreThanTheirBudget) {
    const TSFF sff = mixedList();
    TSpriteDisplayState state;
    // Room for one picture of the list at a time: each change of sprite decodes anew.
    SpritePictures one(sff, 1200);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(one.picture(0, state), ShownSpritePicture(sff, 0, state));
        EXPECT_EQ(one.picture(2, state), ShownSpritePicture(sff, 2, state));
    }
    EXPECT_EQ(one.decodes(), 10u);
    // No room at all: every picture decoded when asked for, still the same.
    SpritePictures none(sff, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(none.picture(3, state), ShownSpritePicture(sff, 3, state));
    EXPECT_EQ(none.decodes(), 3u);
}

// In a 2.01 list the pictures are those the sprite view draws, with their
// alpha; a finish given is applied once for each picture kept.
TEST(SpritePictures, OfA201ListHaveTheViewsAlphaAndAreFinishedOnce) {
    TSFF sff;
    loadFromBytes(sff, alphaFile201(variedAlpha()));
    int finished = 0;
    SpritePictures pictures(sff, SpritePictures::kDefaultBudget, [&](const QImage& shown) {
        ++finished;
        return shown.mirrored(true, false);
    });
    TSpriteDisplayState state, viewState;
    for (int i = 0; i < 4; ++i)
        for (int index : {0, 1}) {
            const QImage view = *SpriteViewPicture(sff, index, viewState);
            EXPECT_EQ(pictures.picture(index, state), view.mirrored(true, false)) << index;
        }
    EXPECT_EQ(qAlpha(pictures.picture(0, state).color(0)), 0) << "colour 0 of the palette table entry";
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(pictures.decodes(), 2u);
}
