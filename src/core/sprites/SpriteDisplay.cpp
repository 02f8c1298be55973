/*
 * Turns a sprite index into PCX bytes or a picture, with the colours taken from a display palette
 * that passes from one sprite to the next in the state object. The link is resolved first, then
 * the palette may be fetched, and the data and palette are described as parts without copying
 * them; joining, decoding and alpha build on those parts. Because a fetch changes the shared
 * state, the order in which sprites are shown can affect later colours. A held palette stops the
 * fetching.
 */
#include "core/sprites/SpriteDisplay.h"

#include "core/sprites/PCX.h"
#include "core/sprites/Sff2Palettes.h"
#include "core/sprites/SffVersions.h"
#include "core/sprites/StoredPictures.h"

#include <algorithm>

namespace tessaron {

namespace {

// Needs a sprite with PCX data, since PcxData is dereferenced unchecked. The palette is the tail
// of the data; data shorter than a palette is taken whole.
void takeOwnPalette(const TSFFSprite& s, TSpriteDisplayState& state) {
    const Bytes& d = *s.PcxData;
    const std::size_t n = std::min(d.size(), kPaletteBytes);
    state.DisplayPalette.assign(d.end() - std::ptrdiff_t(n), d.end());
}

// Takes the sprite's own colours as the display palette; false when it has none.
bool takeColoursOf(const TSFF& sff, const TSFFSprite& s, TSpriteDisplayState& state) {
    if (s.isStored()) {
        // A stored sprite without colours leaves the display palette as it was, so the caller's
        // search can go on.
        const auto c = StoredColours(sff, s);
        if (c) state.DisplayPalette.assign(c->begin(), c->end());
        return c.has_value();
    }
    if (!s.hasData() || s.SamePalette != 0) return false;
    takeOwnPalette(s, state);
    return true;
}

// The PCX data the parts make.
Bytes joined(const ShownSpriteParts& parts) {
    Bytes w(parts.data->begin(), parts.data->begin() + std::ptrdiff_t(parts.dataBytes));
    if (parts.palette) w.insert(w.end(), parts.palette->begin(), parts.palette->end());
    return w;
}

QImage decodedPicture(Bytes pcxData) {
    TPCX pcx;
    if (!pcx.LoadFromBytes(std::move(pcxData))) return {};
    return pcx.toQImage();
}

}  // namespace

void FetchDisplayPalette(const TSFF& sff, int index, TSpriteDisplayState& state) {
    if (state.HoldDisplayPalette) return;
    // The walk starts at the asked index, not at the end of its link. With own palettes at 0 and
    // 3, index 2 takes that of 0. An index past the end starts at the last sprite, and a negative
    // one does nothing.
    for (int i = std::min(index, sff.count() - 1); i >= 0; --i)
        if (takeColoursOf(sff, *sff.Sprites[std::size_t(i)], state)) return;
}

bool TakeOpeningPalette(const TSFF& sff, TSpriteDisplayState& state) {
    if (sff.Sprites.empty() || !sff.Sprites[0]->hasData()) return false;
    const bool global = sff.paletteType() == PaletteType::Global;
    // From here on a global file keeps FetchDisplayPalette from replacing what is taken below;
    // other files release the palette.
    state.HoldDisplayPalette = global;
    const TSFFSprite& first = *sff.Sprites[0];
    if (first.isStored()) {
        takeColoursOf(sff, first, state);
        return false;
    }
    if (first.SamePalette == 0) {
        takeOwnPalette(first, state);
        return false;
    }
    return global;
}

int ShownSpriteIndex(const TSFF& sff, int index) {
    sff.sprite(index);  // an index outside the list is an error, unlike a link leaving it
    const int r = sff.ResolveLink(index);
    // ResolveLink returns 0 for a chain ending at sprite 0 even when that sprite is empty, so its
    // data has to be checked here.
    return r >= 0 && sff.Sprites[std::size_t(r)]->hasData() ? r : -1;
}

ShownSpriteParts ShownSpriteSource(const TSFF& sff, int index, TSpriteDisplayState& state) {
    ShownSpriteParts parts;
    parts.sprite = ShownSpriteIndex(sff, index);
    if (parts.sprite < 0) return parts;
    const TSFFSprite& s = *sff.Sprites[std::size_t(parts.sprite)];
    parts.data = SpritePcxData(sff, parts.sprite);
    parts.dataBytes = parts.data->size();
    // Returns before the fetch, so showing such a sprite leaves the display palette untouched for
    // the sprites after it.
    if (s.SamePalette == 0 && s.Group == kPortraitGroup) return parts;
    // Uses the asked index rather than parts.sprite: sprite 5 linked to 2 gets the palette in
    // force at 5. It also runs before the stored case returns, so that a stored sprite's colours
    // can pass on to later sprites.
    FetchDisplayPalette(sff, index, state);
    if (s.isStored()) return parts;
    // Cuts the sprite's own palette off the end so the display palette can take its place. The
    // minimum keeps the unsigned length from wrapping on short data.
    if (s.SamePalette == 0) parts.dataBytes -= std::min(parts.dataBytes, kPaletteBytes);
    // This points into the state, so another fetch changes the bytes behind it; join the parts
    // before showing another sprite.
    parts.palette = &state.DisplayPalette;
    return parts;
}

std::optional<Bytes> ShownSpriteData(const TSFF& sff, int index, TSpriteDisplayState& state) {
    const ShownSpriteParts parts = ShownSpriteSource(sff, index, state);
    if (parts.sprite < 0) return std::nullopt;
    return joined(parts);
}

QImage ShownSpritePicture(const TSFF& sff, int index, TSpriteDisplayState& state) {
    auto data = ShownSpriteData(sff, index, state);
    if (!data) return {};
    return decodedPicture(std::move(*data));
}

std::optional<QImage> SpriteViewPicture(const TSFF& sff, int index, TSpriteDisplayState& state) {
    const ShownSpriteParts parts = ShownSpriteSource(sff, index, state);
    if (parts.sprite < 0) return std::nullopt;
    return SpriteViewPictureOf(sff, parts);
}

QImage SpriteViewPictureOf(const TSFF& sff, const ShownSpriteParts& parts) {
    const TSFFSprite& s = *sff.Sprites[std::size_t(parts.sprite)];
    if (QImage argb = StoredTrueColour(sff, parts.sprite); !argb.isNull()) return argb;
    QImage picture = decodedPicture(joined(parts));
    if (!s.isStored() || sffVersionOf(sff) != SffVersion::V201 || picture.format() != QImage::Format_Indexed8)
        return picture;
    const auto alpha = paletteAlpha(sff.V2Palettes, s.V2Palette);
    QList<QRgb> colours = picture.colorTable();
    // Only the top byte changes: 0xFF102030 with alpha 0x80 becomes 0x80102030. The shorter of the
    // two tables sets the end.
    for (qsizetype k = 0; k < colours.size() && k < qsizetype(alpha.size()); ++k)
        colours[k] = (colours[k] & 0x00FFFFFFu) | (QRgb(alpha[std::size_t(k)]) << 24);
    picture.setColorTable(colours);
    return picture;
}

std::optional<Bytes> SpriteDataWithPalette(const TSFF& sff, int index, const TSpriteDisplayState& state) {
    const TSFFSprite& sprite = sff.sprite(index);
    if (!sprite.hasData()) return std::nullopt;
    // Reads the sprite itself without following its link, and copies the bytes because the palette
    // may be appended.
    Bytes out = *SpritePcxData(sff, index);
    if (sprite.SamePalette != 0 && !sprite.isStored())
        out.insert(out.end(), state.DisplayPalette.begin(), state.DisplayPalette.end());
    return out;
}

std::shared_ptr<const Bytes> SpritePaletteSource(const TSFF& sff, int index, const TSpriteDisplayState& state) {
    const TSFFSprite& sprite = sff.sprite(index);
    const bool shared = sprite.isStored() ? !StoredColours(sff, sprite) : sprite.SamePalette != 0;
    // The empty owner makes a non-null pointer that keeps nothing alive: the result is valid only
    // while the state is.
    if (shared) return std::shared_ptr<const Bytes>(std::shared_ptr<void>(), &state.DisplayPalette);
    return sprite.hasData() ? SpritePcxData(sff, index) : nullptr;
}

}  // namespace tessaron
