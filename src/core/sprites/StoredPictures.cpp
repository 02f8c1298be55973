#include "core/sprites/StoredPictures.h"

namespace tessaron {

namespace {

std::shared_ptr<const sff2::Converted> decode(const TSFF& sff, int index, const PaletteColours& colours) {
    const TSFFSprite& s = *sff.Sprites[std::size_t(index)];
    const Sff2Data& d = *s.V2Data;
    Sff2SpriteNode node;
    node.Group = s.Group;
    node.Image = s.ImageNo;
    node.Width = d.Width;
    node.Height = d.Height;
    node.Format = d.Format;
    node.Depth = d.Depth;
    node.Palette = s.V2Palette;
    auto out = std::make_shared<sff2::Converted>();
    sff2::convertSprite(colours, std::size_t(index), node, d.Stored, *out);
    return out;
}

// Through the list's cache where it has one.
std::shared_ptr<const sff2::Converted> converted(const TSFF& sff, int index) {
    return sff.Decoded ? sff.Decoded->picture(sff, index) : DecodeStored(sff, index);
}

}  // namespace

std::shared_ptr<const sff2::Converted> DecodeStored(const TSFF& sff, int index) {
    const TSFFSprite& s = sff.sprite(index);
    return decode(sff, index, paletteColoursOrGrey(sff.V2Palettes, s.V2Palette));
}

QImage StoredTrueColour(const TSFF& sff, int index) {
    const TSFFSprite& s = sff.sprite(index);
    if (!s.isStored() || !isTrueColourFormat(s.V2Data->Format)) return {};
    return converted(sff, index)->argb;
}

bool isTrueColourFormat(std::uint8_t format) {
    return format == std::uint8_t(Sff2Format::Png24) || format == std::uint8_t(Sff2Format::Png32);
}

std::optional<PaletteColours> StoredColours(const TSFF& sff, const TSFFSprite& sprite) {
    if (isTrueColourFormat(sprite.V2Data->Format)) return std::nullopt;
    return paletteColoursOrGrey(sff.V2Palettes, sprite.V2Palette);
}

std::shared_ptr<const sff2::Converted> StoredPictures::picture(const TSFF& sff, int index) {
    const TSFFSprite& s = *sff.Sprites[std::size_t(index)];
    Key key{s.V2Data.get(), paletteColoursOrGrey(sff.V2Palettes, s.V2Palette)};
    {
        const std::lock_guard lock(mutex_);
        if (const Held* held = cache_.find(key)) return held->converted;
    }
    // Decoded outside the lock, so that threads decode side by side.
    Held held{s.V2Data, decode(sff, index, key.second)};
    const std::lock_guard lock(mutex_);
    if (const Held* other = cache_.find(key)) return other->converted;
    cache_.put(key, held);
    return held.converted;
}

std::shared_ptr<const Bytes> SpritePcxData(const TSFF& sff, int index) {
    const TSFFSprite& s = sff.sprite(index);
    if (s.PcxData) return std::shared_ptr<const Bytes>(std::shared_ptr<void>(), &*s.PcxData);
    if (!s.V2Data) return nullptr;
    const std::shared_ptr<const sff2::Converted> c = converted(sff, index);
    return std::shared_ptr<const Bytes>(c, &c->pcx);
}

}  // namespace tessaron
