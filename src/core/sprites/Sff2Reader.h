#pragma once

#include "sprites/SFF.h"

#include <cstdint>
#include <span>

namespace tessaron {

// Whether a sprite file header (at least 16 bytes) is the one of an SFF v2
// file.
bool isSff2Header(std::span<const std::uint8_t> header);

// Replaces the list with the sprites of a whole SFF v2 file in memory,
// converted to what an SFF v1 file holds: palettised sprites become 8-bit
// PCX data that carries the sprite's palette (individual palettes, "same
// palette" where it is the palette the sprite tab shows already), true-colour
// ones 24-bit PCX data; links, axes, groups and images are kept. Pictures
// whose data is damaged are kept as far as they decode, each with a warning;
// a file whose lists or data lie outside it throws Error and keeps the
// sprites before the damage. Large files are converted on several threads,
// at most maxThreads (0: as many as the machine has); warnings come on the
// calling thread, in the order of the sprites.
void readSff2(std::span<const std::uint8_t> file, TSFF& into, const SffWarningHandler& warn,
              unsigned maxThreads = 0);

}  // namespace tessaron
