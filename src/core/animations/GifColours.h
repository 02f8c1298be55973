#pragma once

#include <QImage>
#include <QRgb>

#include <array>
#include <cstdint>
#include <map>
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

// How many pixels of an indexed picture have each index.
using GifColourUse = std::array<std::uint64_t, 256>;
GifColourUse IndexCounts(const QImage& indexed);

// The screen colour of each index of the picture: opaque RGB, black past
// the end of its table, 0 for index 0.
std::array<QRgb, 256> ScreenColours(const QImage& indexed);

// The colours the frames use, gathered before the file is written, and the
// global table made of them: every colour any frame shows when they are 255
// or fewer (so that no frame needs a table of its own), otherwise the
// colours shown with the palette most frames have. Only colours that are
// shown count, so that the table, and the codes that index it, are no
// larger than the frames need. They are ordered so that the pictures of most
// frames need only the first entries, and so the fewest bits a pixel: the
// colour that the fewest frames need goes last, the frames that need it are
// then set aside, and so on.
// Memory: the colours of each distinct picture and palette, not of each frame.
class GifColourPlan {
public:
    // A picture given again, shared (the same cacheKey), is read once.
    void add(const QImage& indexed);
    void add(const std::array<QRgb, 256>& screenColours, const GifColourUse& counts);
    GifColourTable global() const;

private:
    qint64 lastPicture_ = 0;
    std::array<QRgb, 256> lastColours_{};
    GifColourUse lastCounts_{};
    std::vector<QRgb> colours_;  // every colour shown, in the order they came
    std::unordered_map<QRgb, int> ids_;
    std::map<std::vector<int>, std::size_t> shown_;  // the colours a picture shows, and how many frames
    struct Palette {
        std::size_t frames = 0;
        std::size_t first = 0;
        std::vector<bool> shown;  // by colour
    };
    std::map<std::array<QRgb, 256>, Palette> palettes_;
};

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
