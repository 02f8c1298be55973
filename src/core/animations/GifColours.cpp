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
        const auto [it, added] = at.emplace(c.colour, merged.size());
        if (added) merged.push_back({c.colour, 0, merged.size()});
        merged[it->second].count += c.count;
    }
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

// The table of these colours after the transparent entry, black up to a power of two.
GifColourTable tableOf(const std::vector<QRgb>& colours) {
    std::size_t size = 2;
    while (size < colours.size() + 1) size *= 2;
    GifColourTable t;
    t.colours.assign(size, qRgb(0, 0, 0));
    std::copy(colours.begin(), colours.end(), t.colours.begin() + 1);
    return t;
}

}  // namespace

GifColourUse IndexCounts(const QImage& indexed) {
    GifColourUse counts{};
    const int w = indexed.width();
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* row = indexed.constScanLine(y);
        for (int x = 0; x < w; ++x) ++counts[row[x]];
    }
    return counts;
}

std::array<QRgb, 256> ScreenColours(const QImage& indexed) {
    std::array<QRgb, 256> out;
    out.fill(qRgb(0, 0, 0));
    const QList<QRgb> table = indexed.colorTable();
    for (int i = 0; i < 256 && i < table.size(); ++i) out[std::size_t(i)] = table[i] | 0xff000000u;
    out[0] = 0;
    return out;
}

void GifColourPlan::add(const QImage& indexed) {
    if (indexed.cacheKey() != lastPicture_) {
        lastPicture_ = indexed.cacheKey();
        lastColours_ = ScreenColours(indexed);
        lastCounts_ = IndexCounts(indexed);
    }
    add(lastColours_, lastCounts_);
}

void GifColourPlan::add(const std::array<QRgb, 256>& screenColours, const GifColourUse& counts) {
    std::vector<int> ids;
    for (std::size_t i = 1; i < 256; ++i) {
        if (!counts[i]) continue;
        const auto [at, added] = ids_.emplace(screenColours[i], int(colours_.size()));
        if (added) colours_.push_back(screenColours[i]);
        ids.push_back(at->second);
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    Palette& p = palettes_.try_emplace(screenColours, Palette{0, palettes_.size(), {}}).first->second;
    ++p.frames;
    if (p.shown.size() < colours_.size()) p.shown.resize(colours_.size());
    for (int id : ids) p.shown[std::size_t(id)] = true;
    ++shown_[std::move(ids)];
}

namespace {

// The candidates in table order: the colour that the fewest frames still
// counted need goes last; the frames that need it no longer count.
std::vector<int> orderForFewBits(const std::vector<int>& candidates,
                                 const std::map<std::vector<int>, std::size_t>& shown) {
    std::unordered_map<int, std::size_t> at;
    for (std::size_t k = 0; k < candidates.size(); ++k) at.emplace(candidates[k], k);
    std::vector<std::int64_t> need(candidates.size(), 0);
    struct Set {
        const std::vector<int>* colours;
        std::int64_t frames;
        bool counted;
    };
    std::vector<Set> sets;
    std::vector<std::vector<std::size_t>> setsOf(candidates.size());
    for (const auto& [colours, frames] : shown) {
        // A picture with a colour outside the candidates gets its own table anyway.
        if (!std::all_of(colours.begin(), colours.end(), [&](int c) { return at.count(c) != 0; })) continue;
        sets.push_back({&colours, std::int64_t(frames), true});
        for (int c : colours) {
            need[at[c]] += std::int64_t(frames);
            setsOf[at[c]].push_back(sets.size() - 1);
        }
    }
    std::vector<bool> placed(candidates.size(), false);
    std::vector<int> order(candidates.size());
    for (std::size_t left = candidates.size(); left > 0; --left) {
        // The least needed; of equals the one that came last, so that early colours come first.
        std::size_t pick = candidates.size();
        for (std::size_t k = 0; k < candidates.size(); ++k)
            if (!placed[k] && (pick == candidates.size() || need[k] <= need[pick])) pick = k;
        placed[pick] = true;
        order[left - 1] = candidates[pick];
        for (std::size_t s : setsOf[pick]) {
            if (!sets[s].counted) continue;
            sets[s].counted = false;
            for (int c : *sets[s].colours) need[at[c]] -= sets[s].frames;
        }
    }
    return order;
}

}  // namespace

GifColourTable GifColourPlan::global() const {
    std::vector<int> candidates;
    if (colours_.size() <= 255) {
        for (std::size_t i = 0; i < colours_.size(); ++i) candidates.push_back(int(i));
    } else {
        const Palette* most = nullptr;
        for (const auto& [colours, p] : palettes_)
            if (!most || p.frames > most->frames || (p.frames == most->frames && p.first < most->first)) most = &p;
        for (std::size_t i = 0; i < most->shown.size(); ++i)
            if (most->shown[i]) candidates.push_back(int(i));
    }
    std::vector<QRgb> table;
    for (int id : orderForFewBits(candidates, shown_)) table.push_back(colours_[std::size_t(id)]);
    return tableOf(table);
}

GifFrameColours::GifFrameColours(const GifColourTable& global) {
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
    for (std::size_t i = 1; i < 256; ++i)
        if (counts[i]) w.index[i] = ownIndex.at(screenColours[i]);
    w.local = tableOf(own);
    return w;
}

}  // namespace tessaron
