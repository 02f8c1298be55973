#pragma once

#include "core/palettes/Palette.h"

#include <span>

// The RIFF palette: "RIFF", a size, "PAL ", then a "data" chunk holding the
// version 0x0300, a count of entries and four bytes per entry (red, green,
// blue, flags).
namespace tessaron::palette {

// Whether the first bytes of a file say it is a RIFF palette.
bool IsRiffPalette(std::span<const std::uint8_t> head);

// Entries the file does not list are black. A count above 256 or a data chunk
// too short for its entries is refused with Error; the palette stays.
void ReadRiffPalette(PaletteBlock& palette, std::span<const std::uint8_t> file);

}  // namespace tessaron::palette
