#pragma once

#include <QImage>
#include <QRgb>

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tessaron {

// The colour table a GIF image is written with: a power of two of entries
// from 2 to 256, each an opaque RGB colour; entry 0 is the transparent one.
struct GifColourTable {
    std::vector<QRgb> colours;

    int size() const { return int(colours.size()); }
    bool operator==(const GifColourTable&) const = default;
};

// The table of these colours (255 or fewer) after the transparent entry,
// black up to a power of two.
GifColourTable GifTableOf(const std::vector<QRgb>& colours);

// How many pixels of an indexed picture have each index.
using GifColourUse = std::array<std::uint64_t, 256>;
GifColourUse IndexCounts(const QImage& indexed);

// The screen colour of each index of the picture: opaque RGB, black past
// the end of its table, 0 for index 0.
std::array<QRgb, 256> ScreenColours(const QImage& indexed);

// How one frame's indices are written: through the global table, or through
// a table of its own that holds the colours it shows, the most shown first.
class GifFrameColours {
public:
    explicit GifFrameColours(const GifColourTable& global);

    struct Written {
        std::optional<GifColourTable> local;  // none: the global table
        std::array<std::uint8_t, 256> index{};  // picture index to written index; 0 stays 0
    };
    Written forFrame(const std::array<QRgb, 256>& screenColours, const GifColourUse& counts) const;

private:
    std::unordered_map<QRgb, std::uint8_t> globalIndex_;
};

}  // namespace tessaron
