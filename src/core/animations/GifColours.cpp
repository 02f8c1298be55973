/*
 * Counts the indices of a picture, finds their screen colours and maps them to table entries. A
 * frame uses the global table if that holds every colour it shows, otherwise a local table of its
 * own colours, the most shown first. Throughout, index 0 is the transparent one and takes no part
 * in the matching, so real colours start at entry 1.
 */
#include "core/animations/GifColours.h"

#include <algorithm>

namespace tessaron {

namespace {

struct Counted {
    QRgb colour;
    std::uint64_t count;
    std::size_t first;  // in the order the colours came
};

// Each colour once with the sum of its counts, the most shown first.
std::vector<QRgb> byUse(std::vector<Counted> colours) {
    std::unordered_map<QRgb, std::size_t> at;
    std::vector<Counted> merged;
    for (const Counted& c : colours) {
        // A colour under two indices, shown 3 and 4 times, becomes one entry of 7 and so goes
        // before one shown 5 times.
        const auto [it, added] = at.emplace(c.colour, merged.size());
        if (added) merged.push_back({c.colour, 0, merged.size()});
        merged[it->second].count += c.count;
    }
    // Equal counts fall back on the order of arrival, so the result does not depend on how
    // std::sort treats ties.
    std::sort(merged.begin(), merged.end(),
              [](const Counted& a, const Counted& b) { return a.count != b.count ? a.count > b.count : a.first < b.first; });
    std::vector<QRgb> out;
    for (const Counted& c : merged) out.push_back(c.colour);
    return out;
}

void addShown(std::vector<Counted>& into, const std::array<QRgb, 256>& colours, const GifColourUse& counts) {
    for (std::size_t i = 1; i < 256; ++i)
        if (counts[i]) into.push_back({colours[i], counts[i], into.size()});
}

}  // namespace

GifColourTable GifTableOf(const std::vector<QRgb>& colours) {
    // The size is a power of two with room for entry 0: 5 colours need 6 entries and get 8, the
    // last two staying black; no colours give 2. Callers pass 255 colours at most to stay within
    // 256.
    std::size_t size = 2;
    while (size < colours.size() + 1) size *= 2;
    GifColourTable t;
    t.colours.assign(size, qRgb(0, 0, 0));
    std::copy(colours.begin(), colours.end(), t.colours.begin() + 1);
    return t;
}

GifColourUse IndexCounts(const QImage& indexed) {
    GifColourUse counts{};
    const int w = indexed.width();
    for (int y = 0; y < indexed.height(); ++y) {
        // One byte is read per pixel, so the picture must be 8-bit indexed. Rows may be padded,
        // hence the width as limit.
        const uchar* row = indexed.constScanLine(y);
        for (int x = 0; x < w; ++x) ++counts[row[x]];
    }
    return counts;
}

std::array<QRgb, 256> ScreenColours(const QImage& indexed) {
    std::array<QRgb, 256> out;
    // Indices beyond the picture's colour table count as opaque black.
    out.fill(qRgb(0, 0, 0));
    const QList<QRgb> table = indexed.colorTable();
    for (int i = 0; i < 256 && i < table.size(); ++i) out[std::size_t(i)] = table[i] | 0xff000000u;
    out[0] = 0;
    return out;
}

GifFrameColours::GifFrameColours(const GifColourTable& global) {
    // emplace keeps the first entry of a colour, so black padding never replaces a black placed
    // earlier.
    for (int i = 1; i < global.size(); ++i) globalIndex_.emplace(global.colours[std::size_t(i)], std::uint8_t(i));
}

GifFrameColours::Written GifFrameColours::forFrame(const std::array<QRgb, 256>& screenColours,
                                                   const GifColourUse& counts) const {
    Written w;
    bool fits = true;
    for (std::size_t i = 1; i < 256 && fits; ++i) {
        if (!counts[i]) continue;
        const auto at = globalIndex_.find(screenColours[i]);
        if (at == globalIndex_.end()) fits = false;
        else w.index[i] = at->second;
    }
    if (fits) return w;

    std::vector<Counted> mine;
    addShown(mine, screenColours, counts);
    const std::vector<QRgb> own = byUse(mine);
    std::unordered_map<QRgb, std::uint8_t> ownIndex;
    for (std::size_t k = 0; k < own.size(); ++k) ownIndex.emplace(own[k], std::uint8_t(k + 1));
    // Covers the same shown indices as the loop above, so global entries set before the miss are
    // all overwritten.
    for (std::size_t i = 1; i < 256; ++i)
        if (counts[i]) w.index[i] = ownIndex.at(screenColours[i]);
    w.local = GifTableOf(own);
    return w;
}

}  // namespace tessaron
