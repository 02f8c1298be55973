#include "core/sprites/StoredPictures.h"

#include "core/sprites/PictureChecks.h"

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

}  // namespace

std::shared_ptr<const sff2::Converted> DecodeStored(const TSFF& sff, int index) {
    const TSFFSprite& s = sff.sprite(index);
    return decode(sff, index, paletteColoursOrGrey(sff.V2Palettes, s.V2Palette));
}

QImage StoredTrueColour(const TSFF& sff, int index) {
    const TSFFSprite& s = sff.sprite(index);
    if (!s.isStored() || !isTrueColourFormat(s.V2Data->Format) || s.V2Data->Stored.size() < 4) return {};
    const std::span<const std::uint8_t> png = std::span<const std::uint8_t>(s.V2Data->Stored).subspan(4);
    // A stream Qt's PNG library would complain about is not given to it.
    if (!IsSoundPng(png)) return {};
    QImage image;
    if (!image.loadFromData(png.data(), int(png.size()), "png")) return {};
    if (image.width() != s.V2Data->Width || image.height() != s.V2Data->Height) return {};
    return image.convertToFormat(QImage::Format_ARGB32);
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
    std::shared_ptr<const sff2::Converted> c =
        sff.Decoded ? sff.Decoded->picture(sff, index) : decode(sff, index, paletteColoursOrGrey(sff.V2Palettes, s.V2Palette));
    return std::shared_ptr<const Bytes>(c, &c->pcx);
}

}  // namespace tessaron
