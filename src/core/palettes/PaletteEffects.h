#pragma once

#include "core/palettes/Palette.h"

// The colour effects of the palette tab's effects menu.
namespace tessaron::palette {

// Effect tags 1 to 9, in the menu's order.
enum Effect : int {
    kSwapRedBlue = 1,
    kSwapBlueGreen,
    kSwapGreenRed,
    kLighten,
    kDarken,
    kMonochrome,
    kFire,
    kBluishShadow,
    kStone,
};

// Transforms entries 1 to 255 by the effect with this tag; entry 0 (the
// transparent colour) is never touched, and any other tag changes nothing.
void ApplyEffect(PaletteBlock& palette, int tag);

}  // namespace tessaron::palette
