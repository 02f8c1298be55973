#include "core/sprites/SpritePictures.h"

#include "core/sprites/PCX.h"

namespace tessaron {

namespace {

std::size_t bytesOf(const QImage& picture) { return std::size_t(picture.sizeInBytes()) + 256 * sizeof(QRgb); }

}  // namespace

SpritePictures::SpritePictures(const TSFF& sff, std::size_t budget) : sff_(sff), budget_(budget) {}

QImage SpritePictures::picture(int index, TSpriteDisplayState& state) {
    const ShownSpriteParts parts = ShownSpriteSource(sff_, index, state);
    if (parts.sprite < 0) return {};
    Key key{parts.sprite, parts.dataBytes, parts.palette ? *parts.palette : Bytes()};
    if (const auto at = entries_.find(key); at != entries_.end()) {
        uses_.splice(uses_.begin(), uses_, at->second.use);
        return at->second.picture;
    }

    const Bytes& data = *sff_.Sprites[std::size_t(parts.sprite)]->PcxData;
    Bytes w(data.begin(), data.begin() + std::ptrdiff_t(parts.dataBytes));
    if (parts.palette) w.insert(w.end(), parts.palette->begin(), parts.palette->end());
    TPCX pcx;
    ++decodes_;
    const QImage decoded = pcx.LoadFromBytes(std::move(w)) ? pcx.toQImage() : QImage();
    const std::size_t size = bytesOf(decoded);
    if (size > budget_) return decoded;
    while (held_ + size > budget_ && !uses_.empty()) {
        const auto last = entries_.find(*uses_.back());
        held_ -= bytesOf(last->second.picture);
        uses_.pop_back();
        entries_.erase(last);
    }
    const auto [at, added] = entries_.emplace(std::move(key), Entry{decoded, {}});
    uses_.push_front(&at->first);
    at->second.use = uses_.begin();
    held_ += size;
    return decoded;
}

}  // namespace tessaron
