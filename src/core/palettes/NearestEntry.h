#pragma once

#include "core/palettes/Palette.h"
#include "core/palettes/SystemPalette.h"

#include <span>

namespace tessaron::palette {

// The entry of the palette whose colour lies nearest to the given one: the
// smallest squared distance of red, green and blue, the lowest index on ties.
// So a colour the palette holds gives the first entry that holds it.
int NearestEntry(const PaletteBlock& palette, Colour colour);

// The same over the first entries a picture's colour table has (up to 256);
// -1 for an empty table.
int NearestEntry(std::span<const Colour> entries, Colour colour);

}  // namespace tessaron::palette
