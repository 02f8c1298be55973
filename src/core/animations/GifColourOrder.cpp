#include "core/animations/GifColourOrder.h"

#include <climits>

namespace tessaron {

namespace {

using ColourSet = std::bitset<256>;

constexpr std::size_t kNone = SIZE_MAX;

int codeBits(std::size_t highestEntry) {
    int bits = 2;
    while ((std::size_t(1) << bits) <= highestEntry) ++bits;
    return bits;
}

// The bits of an image's first n codes after a clear, n within a cycle of
// the dictionary: the first code is a bit wider than the pixels, each code
// adds a string to the dictionary, and the codes widen as it grows, up to
// 12 bits.
std::uint64_t cycleBits(int codeSize, std::uint64_t n) {
    const std::uint64_t first = (std::uint64_t(1) << codeSize) + 2;  // after the clear and the end code
    std::uint64_t bits = 0, k = 0;
    for (int w = codeSize + 1; k < n; ++w) {
        const std::uint64_t end = w == 12 ? n : std::min(n, (std::uint64_t(1) << w) - first + 1);
        bits += (end - k) * std::uint64_t(w);
        k = end;
    }
    return bits;
}

// The bits of that many codes of an image of that code size; a full
// dictionary starts again after a clear code.
std::uint64_t lzwBits(int codeSize, std::uint64_t codes) {
    const std::uint64_t cycle = 4096 - (std::uint64_t(1) << codeSize) - 2;
    return (codes / cycle) * (cycleBits(codeSize, cycle) + 12) + cycleBits(codeSize, codes % cycle);
}

// Beyond this many sets of colours, an image is valued by its own gain
// alone, so that the time stays within a few times that of the images.
constexpr std::size_t kValuedWithOthers = 512;

// What the colours in `in` let draw in the first `room` entries: images
// come in one at a time, the one that gains the most bits for each colour it
// adds first (with the gain of the images that it brings in with it), and
// with it every image whose colours are then all in, until no other fits.
// `fits` marks the images that are in; images without a gain are passed
// over. The colours that come in are appended to `order`.
void takeImages(const std::vector<GifDrawnColours>& drawn, const std::vector<std::uint64_t>& gain, std::size_t room,
                ColourSet& in, std::vector<bool>& fits, std::vector<std::size_t>& order) {
    fits.assign(drawn.size(), false);
    const bool withOthers = drawn.size() <= kValuedWithOthers;
    const auto open = [&](std::size_t s) { return gain[s] > 0 && !fits[s]; };
    for (;;) {
        for (std::size_t s = 0; s < drawn.size(); ++s)
            if (open(s) && (drawn[s].colours & ~in).none()) fits[s] = true;
        std::size_t best = kNone, bestAdds = 0;
        std::uint64_t bestValue = 0;
        for (std::size_t s = 0; s < drawn.size(); ++s) {
            if (!open(s)) continue;
            const std::size_t adds = (drawn[s].colours & ~in).count();
            if (in.count() + adds > room) continue;
            std::uint64_t value = gain[s];
            if (withOthers) {
                const ColourSet then = in | drawn[s].colours;
                value = 0;
                for (std::size_t t = 0; t < drawn.size(); ++t)
                    if (open(t) && (drawn[t].colours & ~then).none()) value += gain[t];
            }
            if (best == kNone || value * bestAdds > bestValue * adds) {
                best = s;
                bestAdds = adds;
                bestValue = value;
            }
        }
        if (best == kNone) return;
        fits[best] = true;
        const ColourSet added = drawn[best].colours & ~in;
        for (std::size_t k = 0; k < added.size(); ++k)
            if (added.test(k)) order.push_back(k);
        in |= added;
    }
}

// From the widest code down: each width's entries are filled, within the
// ones the wider code left, with the images that gain the most from it; an
// image left out counts no more for the narrower ones.
std::vector<std::size_t> widestFirst(std::size_t count, const std::vector<GifDrawnColours>& drawn) {
    ColourSet current;
    for (std::size_t k = 0; k < count; ++k) current.set(k);
    std::vector<bool> counted(drawn.size(), true), fits;
    std::vector<ColourSet> rings;  // the entries each width adds, the widest first
    for (int bits = 7; bits >= 2; --bits) {
        const std::size_t room = (std::size_t(1) << bits) - 1;
        if (current.count() <= room) continue;
        std::vector<std::uint64_t> gain(drawn.size(), 0);
        for (std::size_t s = 0; s < drawn.size(); ++s)
            if (counted[s]) gain[s] = lzwBits(bits + 1, drawn[s].codes) - lzwBits(bits, drawn[s].codes);
        ColourSet in;
        std::vector<std::size_t> ignored;
        takeImages(drawn, gain, room, in, fits, ignored);
        // The room left holds the colours that came first.
        for (std::size_t k = 0; k < count && in.count() < room; ++k)
            if (current.test(k)) in.set(k);
        rings.push_back(current & ~in);
        current = in;
        counted = fits;
    }
    rings.push_back(current);
    std::vector<std::size_t> order;
    for (auto ring = rings.rbegin(); ring != rings.rend(); ++ring)
        for (std::size_t k = 0; k < count; ++k)
            if (ring->test(k)) order.push_back(k);
    return order;
}

// From the narrowest code up: each width's entries keep those of the
// narrower code and take the images that gain the most of the rest.
std::vector<std::size_t> narrowestFirst(std::size_t count, const std::vector<GifDrawnColours>& drawn) {
    ColourSet in;
    std::vector<std::size_t> order;
    std::vector<bool> counted(drawn.size(), true), fits;
    const int widest = codeBits(count);
    for (int bits = 2; bits < widest; ++bits) {
        std::vector<std::uint64_t> gain(drawn.size(), 0);
        for (std::size_t s = 0; s < drawn.size(); ++s)
            if (counted[s]) gain[s] = lzwBits(bits + 1, drawn[s].codes) - lzwBits(bits, drawn[s].codes);
        takeImages(drawn, gain, (std::size_t(1) << bits) - 1, in, fits, order);
        for (std::size_t s = 0; s < drawn.size(); ++s)
            if (fits[s]) counted[s] = false;
    }
    for (std::size_t k = 0; k < count; ++k)
        if (!in.test(k)) order.push_back(k);
    return order;
}

}  // namespace

std::uint64_t GifCodeBits(const std::vector<std::size_t>& order, const std::vector<GifDrawnColours>& drawn) {
    std::vector<std::size_t> entry(256, 0);
    for (std::size_t i = 0; i < order.size(); ++i) entry[order[i]] = i + 1;
    std::uint64_t bits = 0;
    for (const GifDrawnColours& d : drawn) {
        std::size_t highest = 0;
        for (std::size_t k = 0; k < d.colours.size(); ++k)
            if (d.colours.test(k)) highest = std::max(highest, entry[k]);
        bits += lzwBits(codeBits(highest), d.codes);
    }
    return bits;
}

std::vector<std::size_t> GifColourOrder(std::size_t count, const std::vector<GifDrawnColours>& drawn) {
    // Two ways of filling the entries; each does better on some sets of images.
    std::vector<std::size_t> a = widestFirst(count, drawn), b = narrowestFirst(count, drawn);
    return GifCodeBits(b, drawn) < GifCodeBits(a, drawn) ? b : a;
}

}  // namespace tessaron
