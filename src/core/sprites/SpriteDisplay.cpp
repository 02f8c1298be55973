#include "core/sprites/SpriteDisplay.h"

#include "core/sprites/PCX.h"

#include <algorithm>

namespace tessaron {

namespace {

void takeOwnPalette(const TSFFSprite& s, TSpriteDisplayState& state) {
    const Bytes& d = *s.PcxData;
    const std::size_t n = std::min(d.size(), kPaletteBytes);
    state.DisplayPalette.assign(d.end() - std::ptrdiff_t(n), d.end());
}

}  // namespace

void FetchDisplayPalette(const TSFF& sff, int index, TSpriteDisplayState& state) {
    if (state.HoldDisplayPalette) return;
    for (int i = std::min(index, sff.count() - 1); i >= 0; --i) {
        const TSFFSprite& s = *sff.Sprites[std::size_t(i)];
        if (s.hasData() && s.SamePalette == 0) {
            takeOwnPalette(s, state);
            return;
        }
    }
}

bool TakeOpeningPalette(const TSFF& sff, TSpriteDisplayState& state) {
    if (sff.Sprites.empty() || !sff.Sprites[0]->hasData()) return false;
    const bool global = sff.paletteType() == PaletteType::Global;
    state.HoldDisplayPalette = global;
    const TSFFSprite& first = *sff.Sprites[0];
    if (first.SamePalette == 0) {
        takeOwnPalette(first, state);
        return false;
    }
    return global;
}

int ShownSpriteIndex(const TSFF& sff, int index) {
    sff.sprite(index);  // an index outside the list is an error, unlike a link leaving it
    const int r = sff.ResolveLink(index);
    return r >= 0 && sff.Sprites[std::size_t(r)]->hasData() ? r : -1;
}

ShownSpriteParts ShownSpriteSource(const TSFF& sff, int index, TSpriteDisplayState& state) {
    ShownSpriteParts parts;
    parts.sprite = ShownSpriteIndex(sff, index);
    if (parts.sprite < 0) return parts;
    const TSFFSprite& s = *sff.Sprites[std::size_t(parts.sprite)];
    parts.dataBytes = s.PcxData->size();
    if (s.SamePalette == 0 && s.Group == kPortraitGroup) return parts;
    FetchDisplayPalette(sff, index, state);
    if (s.SamePalette == 0) parts.dataBytes -= std::min(parts.dataBytes, kPaletteBytes);
    parts.palette = &state.DisplayPalette;
    return parts;
}

std::optional<Bytes> ShownSpriteData(const TSFF& sff, int index, TSpriteDisplayState& state) {
    const ShownSpriteParts parts = ShownSpriteSource(sff, index, state);
    if (parts.sprite < 0) return std::nullopt;
    const Bytes& data = *sff.Sprites[std::size_t(parts.sprite)]->PcxData;
    Bytes w(data.begin(), data.begin() + std::ptrdiff_t(parts.dataBytes));
    if (parts.palette) w.insert(w.end(), parts.palette->begin(), parts.palette->end());
    return w;
}

QImage ShownSpritePicture(const TSFF& sff, int index, TSpriteDisplayState& state) {
    auto data = ShownSpriteData(sff, index, state);
    if (!data) return {};
    TPCX pcx;
    if (!pcx.LoadFromBytes(std::move(*data))) return {};
    return pcx.toQImage();
}

std::optional<Bytes> SpriteDataWithPalette(const TSFFSprite& sprite, const TSpriteDisplayState& state) {
    if (!sprite.hasData()) return std::nullopt;
    Bytes out = *sprite.PcxData;
    if (sprite.SamePalette != 0) out.insert(out.end(), state.DisplayPalette.begin(), state.DisplayPalette.end());
    return out;
}

const Bytes* SpritePaletteSource(const TSFFSprite& sprite, const TSpriteDisplayState& state) {
    if (sprite.SamePalette) return &state.DisplayPalette;
    return sprite.PcxData ? &*sprite.PcxData : nullptr;
}

}  // namespace tessaron
