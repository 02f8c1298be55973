#pragma once

#include "core/sprites/SFF.h"

#include <cstdint>
#include <span>

class QIODevice;

namespace tessaron {

namespace sff2 {
class Source;
}

// Whether a sprite file header (at least 16 bytes) is the one of an SFF v2
// file.
bool isSff2Header(std::span<const std::uint8_t> header);

// Replaces the list with the sprites of a whole SFF v2 file, converted to
// what an SFF v1 file holds: palettised sprites become 8-bit PCX data that
// carries the sprite's palette (individual palettes, "same palette" where it
// is the palette the sprite tab shows already), true-colour ones 24-bit PCX
// data; links, axes, groups and images are kept. Records that share one
// data block with the same colours show one picture: it is decoded once,
// the first of them holds it and the others link to it (where the sprite tab
// would show a link with other colours, they get a copy, as links do); the
// data's warnings name that first record. Pictures whose data is damaged are
// kept as far as they decode, each with a warning; a file whose lists or
// data lie outside it throws Error and keeps the sprites before the damage.
// Large files are converted on several threads, at most maxThreads (0: as
// many as the machine has); warnings come on the calling thread, in the
// order of the sprites.
// Memory: one record per sprite (about 120 bytes) and the PCX data of each
// distinct picture and of each copy (a record that shows another's picture
// with other colours than the sprite before it: such copies grow with their
// count), plus, while converting, the pictures being decoded (one per
// thread) and a few thousand records of the list. A device is read in
// pieces, never whole.
void readSff2(std::span<const std::uint8_t> file, TSFF& into, const SffWarningHandler& warn,
              unsigned maxThreads = 0);
void readSff2(QIODevice& device, TSFF& into, const SffWarningHandler& warn);
void readSff2(sff2::Source& src, TSFF& into, const SffWarningHandler& warn, unsigned maxThreads);

}  // namespace tessaron
