#pragma once

#include "core/common/Bytes.h"

#include <cstdint>

namespace tessaron {

// The picture of an SFF v2 sprite as its file stores it: the node's format,
// colour depth and size, the block it lies in, and the bytes of its data as
// read (the 4-byte size before a compressed stream included). Records that
// share one data block share one of these; nothing here is decoded.
struct Sff2Data {
    std::uint8_t Format = 0;
    std::uint8_t Depth = 0;
    std::uint16_t Width = 0;
    std::uint16_t Height = 0;
    bool Translated = false;  // in the translated block rather than the literal one
    Bytes Stored;
};

// One entry of the palette table of an SFF v2 file: its group and item, and
// its colours as stored, four bytes each (red, green, blue, then the alpha
// of version 2.01, a byte of no meaning in 2.00). A linked entry has no
// colours of its own: it shows those of the entry it names.
struct Sff2PaletteEntry {
    std::uint16_t Group = 0;
    std::uint16_t Item = 0;
    std::uint16_t Colours = 0;  // the count the entry states
    bool Linked = false;
    std::uint16_t LinkIndex = 0;
    Bytes Data;  // 4 bytes per colour; empty when linked

    bool operator==(const Sff2PaletteEntry&) const = default;
};

}  // namespace tessaron
