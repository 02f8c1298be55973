#include "core/sprites/SpritePictures.h"

#include "core/sprites/PCX.h"

namespace tessaron {

std::size_t SpritePictures::SizeOf::operator()(const QImage& picture) const {
    return std::size_t(picture.sizeInBytes()) + 256 * sizeof(QRgb);
}

SpritePictures::SpritePictures(const TSFF& sff, std::size_t budget) : sff_(sff), cache_(budget) {}

QImage SpritePictures::picture(int index, TSpriteDisplayState& state) {
    const ShownSpriteParts parts = ShownSpriteSource(sff_, index, state);
    if (parts.sprite < 0) return {};
    Key key{parts.sprite, parts.dataBytes, parts.palette ? *parts.palette : Bytes()};
    if (const QImage* kept = cache_.find(key)) return *kept;

    Bytes w(parts.data->begin(), parts.data->begin() + std::ptrdiff_t(parts.dataBytes));
    if (parts.palette) w.insert(w.end(), parts.palette->begin(), parts.palette->end());
    TPCX pcx;
    ++decodes_;
    const QImage decoded = pcx.LoadFromBytes(std::move(w)) ? pcx.toQImage() : QImage();
    cache_.put(std::move(key), decoded);
    return decoded;
}

}  // namespace tessaron
