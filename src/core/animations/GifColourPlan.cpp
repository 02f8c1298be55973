/*
 * Gathers, over all frames, which colours are shown and which each image draws, then turns them
 * into one table. A colour gets an id when first met, and ids index colours_ and the palettes'
 * shown flags and make up the keys of drawn_. Adding a frame can run addImage for an earlier one
 * through the sink before addFrame counts the new one. The last image is only decided in global,
 * which therefore comes after all frames.
 */
#include "core/animations/GifColourPlan.h"

#include "core/animations/GifCodeCount.h"
#include "core/animations/GifColourOrder.h"

#include <algorithm>
#include <climits>

namespace tessaron {

namespace {

constexpr std::size_t kNone = SIZE_MAX;

}  // namespace

// The sink keeps this object's address, which holds because GifChanges, and so the plan, cannot be
// copied. As the last member, changes_ is built after the maps its sink fills.
GifColourPlan::GifColourPlan() : changes_([this](const GifChanges::Image& image) { addImage(image); }) {}

void GifColourPlan::add(const QImage& picture, QPoint position, std::uint16_t delay) {
    const GifChanges::Shown& frame = changes_.add(picture, position, delay);
    if (!frame.rect.isEmpty()) addFrame(frame);
}

std::vector<int> GifColourPlan::idsOf(const std::array<QRgb, 256>& screenColours, const GifColourUse& counts) {
    std::vector<int> ids;
    for (std::size_t i = 1; i < 256; ++i) {
        if (!counts[i]) continue;
        const auto [at, added] = ids_.emplace(screenColours[i], int(colours_.size()));
        if (added) colours_.push_back(screenColours[i]);
        ids.push_back(at->second);
    }
    // Sorted and without repeats, equal sets give equal map keys: two indices of the same colour,
    // both with id 4, leave one 4.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

void GifColourPlan::addFrame(const GifChanges::Shown& frame) {
    const std::vector<int> ids = idsOf(frame.argb, frame.counts);
    // The map is sorted by palette, not by arrival, so its size before insertion is kept as the
    // palette's rank.
    Palette& p = palettes_.try_emplace(frame.argb, Palette{0, palettes_.size(), {}}).first->second;
    ++p.frames;
    // Colours met since this palette's last frame have lengthened colours_, so the flags must grow
    // before the ids index them.
    if (p.shown.size() < colours_.size()) p.shown.resize(colours_.size());
    for (int id : ids) p.shown[std::size_t(id)] = true;
}

void GifColourPlan::addImage(const GifChanges::Image& image) {
    const GifChanges::Shown& frame = *image.frame;
    GifColourUse drawn{};
    for (std::uint8_t i : image.pixels) ++drawn[i];
    drawn_[idsOf(frame.argb, frame.counts)][idsOf(frame.argb, drawn)] += GifCodeCount(image.pixels);
}

GifColourTable GifColourPlan::global() {
    changes_.finish();
    std::vector<int> candidates;
    if (colours_.size() <= 255) {
        for (std::size_t i = 0; i < colours_.size(); ++i) candidates.push_back(int(i));
    } else {
        // One palette shows at most 255 colours, index 0 being left out, so the candidates fit the
        // table. A tie goes to the palette that came first.
        const Palette* most = nullptr;
        for (const auto& [colours, p] : palettes_)
            if (!most || p.frames > most->frames || (p.frames == most->frames && p.first < most->first)) most = &p;
        for (std::size_t i = 0; i < most->shown.size(); ++i)
            if (most->shown[i]) candidates.push_back(int(i));
    }
    // The images of a frame with a colour outside the table get a table of their own.
    std::vector<std::size_t> place(colours_.size(), kNone);
    for (std::size_t k = 0; k < candidates.size(); ++k) place[std::size_t(candidates[k])] = k;
    std::vector<GifDrawnColours> drawn;
    for (const auto& [whole, sets] : drawn_) {
        if (!std::all_of(whole.begin(), whole.end(), [&](int c) { return place[std::size_t(c)] != kNone; })) continue;
        for (const auto& [colours, codes] : sets) {
            GifDrawnColours d{{}, codes};
            for (int c : colours) d.colours.set(place[std::size_t(c)]);
            drawn.push_back(d);
        }
    }
    std::vector<QRgb> table;
    for (std::size_t k : GifColourOrder(candidates.size(), drawn)) table.push_back(colours_[std::size_t(candidates[k])]);
    return GifTableOf(table);
}

}  // namespace tessaron
