#include "core/sprites/SpritePictures.h"


namespace tessaron {

std::size_t SpritePictures::SizeOf::operator()(const QImage& picture) const {
    return std::size_t(picture.sizeInBytes()) + 256 * sizeof(QRgb);
}

SpritePictures::SpritePictures(const TSFF& sff, std::size_t budget, Finish finish)
    : sff_(sff), finish_(std::move(finish)), cache_(budget) {}

QImage SpritePictures::picture(int index, TSpriteDisplayState& state) {
    const ShownSpriteParts parts = ShownSpriteSource(sff_, index, state);
    if (parts.sprite < 0) return {};
    Key key{parts.sprite, parts.dataBytes, parts.palette ? *parts.palette : Bytes()};
    if (const QImage* kept = cache_.find(key)) return *kept;

    ++decodes_;
    QImage shown = SpriteViewPictureOf(sff_, parts);
    if (finish_ && !shown.isNull()) shown = finish_(shown);
    cache_.put(std::move(key), shown);
    return shown;
}

}  // namespace tessaron
