#include "core/palettes/NearestEntry.h"

#include <limits>

namespace tessaron::palette {

namespace {

int distance(Colour a, Colour b) {
    const int r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b;
    return r * r + g * g + bl * bl;
}

}  // namespace

int NearestEntry(std::span<const Colour> entries, Colour colour) {
    int best = -1;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < entries.size() && i < 256; ++i) {
        const int d = distance(entries[i], colour);
        if (d < bestDistance) {
            best = int(i);
            bestDistance = d;
            if (d == 0) break;
        }
    }
    return best;
}

int NearestEntry(const PaletteBlock& palette, Colour colour) {
    std::array<Colour, 256> entries;
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = {palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]};
    return NearestEntry(entries, colour);
}

}  // namespace tessaron::palette
