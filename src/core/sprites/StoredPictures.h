#pragma once

#include "core/common/BudgetedCache.h"
#include "core/sprites/SFF.h"
#include "core/sprites/Sff2Palettes.h"
#include "core/sprites/Sff2Picture.h"

#include <QImage>

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>

namespace tessaron {

// The stored pictures of a list read from an SFF v2 file, decoded when
// something needs their pixels: each is decoded into PCX data once for as
// long as it is asked for again with the same colours.
//
// Memory: the PCX data of the pictures asked for, and the pixels of the
// true-colour ones, at most kBudget bytes of them (the least recently asked for are dropped first; a picture larger than
// that is decoded each time and kept only while the caller holds it).
// Safe to use from several threads.
class StoredPictures {
public:
    static constexpr std::size_t kBudget = std::size_t(64) << 20;

    // The picture of sprite index (which is stored), decoded with the colours
    // of its palette table entry, with what its decoding found.
    std::shared_ptr<const sff2::Converted> picture(const TSFF& sff, int index);

private:
    using Key = std::pair<const Sff2Data*, PaletteColours>;
    struct Held {
        std::shared_ptr<const Sff2Data> data;  // keeps the key's address from being reused
        std::shared_ptr<const sff2::Converted> converted;
    };
    struct SizeOf {
        std::size_t operator()(const Held& h) const {
            return h.converted->pcx.size() + std::size_t(h.converted->argb.sizeInBytes()) + h.data->Stored.size() / 8;
        }
    };

    std::mutex mutex_;
    BudgetedCache<Key, Held, SizeOf> cache_{kBudget};
};

// The PCX data of the picture sprite index itself holds, for whatever reads
// PCX data: its own data, or its stored picture decoded (palettised pictures
// 8-bit with the colours of their palette table entry, true colour 24-bit,
// its alpha dropped). None for a sprite without data of its own.
std::shared_ptr<const Bytes> SpritePcxData(const TSFF& sff, int index);

// The stored picture of sprite index decoded anew, kept nowhere.
std::shared_ptr<const sff2::Converted> DecodeStored(const TSFF& sff, int index);

// The picture of sprite index, when it is a stored true-colour one, with its
// alpha (ARGB32, not premultiplied), decoded once while the list's
// StoredPictures keeps it; a null image otherwise or when its data does not
// decode.
QImage StoredTrueColour(const TSFF& sff, int index);

// The colours a sprite's stored picture shows: none for true colour.
std::optional<PaletteColours> StoredColours(const TSFF& sff, const TSFFSprite& sprite);
// Whether a stored picture's format holds true colour rather than indices.
bool isTrueColourFormat(std::uint8_t format);

}  // namespace tessaron
