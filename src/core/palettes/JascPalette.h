#pragma once

#include "core/palettes/Palette.h"

#include <span>
#include <string>
#include <string_view>

// The JASC-PAL text palette: the line "JASC-PAL", the version "0100", a count
// of entries, then one line of red, green and blue per entry.
namespace tessaron::palette {

// Whether the first bytes of a file say it is a JASC-PAL palette.
bool IsJascPalette(std::span<const std::uint8_t> head);

// Entries the file does not list are black; a count above 256, a missing or
// out-of-range number is refused with Error and the palette stays.
void ReadJascPalette(PaletteBlock& palette, std::string_view text);
// All 256 entries, lines ending in CR LF.
std::string WriteJascPalette(const PaletteBlock& palette);

}  // namespace tessaron::palette
