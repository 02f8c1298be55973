#pragma once

#include <array>
#include <cstdint>

namespace tessaron {

// A palette block: 256 entries of red, green, blue, entry 0 first. Entry 0 is
// the engine's transparent colour. This is the form in which palettes move
// between sprites, the display palette and the palette tab.
using PaletteBlock = std::array<std::uint8_t, 768>;

}  // namespace tessaron
