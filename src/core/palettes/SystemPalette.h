#pragma once

#include "core/palettes/Palette.h"

#include <array>

namespace tessaron::palette {

struct Colour {
    std::uint8_t r, g, b;
    bool operator==(const Colour&) const = default;
};

// The display's default palette: the 20 fixed colours, in their own order
// (the first ten are the low end of a system palette, the last ten its top).
const std::array<Colour, 20>& DefaultPaletteColours();

// The start palette of the palette grid: the default colours' first ten at
// entries 0 to 9, their last ten at 246 to 255, black elsewhere. Only entries
// 0 to 254 are taken from the display, so entry 255 stays black.
PaletteBlock SystemPalette();

}  // namespace tessaron::palette
