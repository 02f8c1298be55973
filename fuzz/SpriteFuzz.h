// What the sprite tab does right after opening a list: the pictures of
// its first sprites with the palettes it would show them in.
#pragma once

#include "core/sprites/SFF.h"
#include "core/sprites/SpriteDisplay.h"

namespace tessaron::fuzz {

inline void showFirstSprites(const TSFF& sff) {
    TSpriteDisplayState state;
    TakeOpeningPalette(sff, state);
    for (int i = 0; i < sff.count() && i < 64; ++i) {
        TSpriteDisplayState s = state;
        (void)ShownSpriteData(sff, i, s);
    }
}

}  // namespace tessaron::fuzz
