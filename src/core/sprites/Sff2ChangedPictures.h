#pragma once

#include "core/sprites/SFF.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tessaron {

// The decoded pixels a save of an SFF v2 file holds at once: 64 MiB.
inline constexpr std::size_t kSaveBatchBytes = std::size_t(64) << 20;

// The picture a changed or new sprite is stored with from now on.
struct StoredAnew {
    int sprite = 0;
    std::shared_ptr<const Sff2Data> data;
    std::uint16_t palette = 0;  // its entry of the palette table
};

// The sprites of the list that hold PCX data (changed or new ones), in list
// order, each encoded as version 2.minor allows (see SpriteEncoding.h) with
// the picture the display rules show and the entry of table that has its
// colours (FindOrAddPalette, in list order: a new entry where none has).
//
// Memory: they are decoded and encoded a batch at a time, each batch on
// every core; a batch holds the decoded pixels of at most batchBytes (one
// byte a pixel, four for true colour), or of one larger picture alone, and
// while encoding each picture its encoders' output, a few times its pixels
// at the most. What stays is the encoded data.
//
// Error naming the sprite for true colour in 2.00 (refused before anything
// is encoded where the PCX header tells) and for PCX data that cannot be
// decoded; table may then hold entries added for earlier sprites.
std::vector<StoredAnew> storeChangedPictures(const TSFF& sff, std::vector<Sff2PaletteEntry>& table,
                                             std::uint8_t minor, std::size_t batchBytes = kSaveBatchBytes);

// "O sprite … tem cores reais, que o SFF 2.00 não guarda: salve como 2.01."
[[noreturn]] void refuseTrueColourIn200(int index, const TSFFSprite& s);

}  // namespace tessaron
