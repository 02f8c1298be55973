#include "core/sprites/TrueColourSprites.h"

#include "core/sprites/SffVersions.h"
#include "core/sprites/SpriteEncoding.h"

#include <cstring>
#include <stdexcept>

namespace tessaron {

bool keepsTrueColour(const TSFF& sff) { return sffVersionOf(sff) == SffVersion::V201; }

bool isTrueColourPicture(const QImage& picture) {
    switch (picture.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16: return false;
    default: return !picture.isNull();
    }
}

std::shared_ptr<const Sff2Data> storedPng32(const QImage& picture) {
    if (picture.isNull() || picture.width() > 0xFFFF || picture.height() > 0xFFFF)
        throw std::invalid_argument("storedPng32: no picture of an SFF sprite's size");
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    const std::size_t row = 4 * std::size_t(rgba.width());
    Bytes pixels(row * std::size_t(rgba.height()));
    for (int y = 0; y < rgba.height(); ++y) std::memcpy(pixels.data() + row * std::size_t(y), rgba.constScanLine(y), row);
    PictureToEncode p;
    p.width = rgba.width();
    p.height = rgba.height();
    p.pixels = pixels;
    p.trueColour = true;
    const EncodedPicture encoded = encodeSff2Picture(p, 1);
    auto d = std::make_shared<Sff2Data>();
    d->Format = std::uint8_t(encoded.format);
    d->Depth = 32;
    d->Width = std::uint16_t(p.width);
    d->Height = std::uint16_t(p.height);
    ByteWriter(d->Stored).u32(std::uint32_t(pixels.size()));
    d->Stored.insert(d->Stored.end(), encoded.stream.begin(), encoded.stream.end());
    return d;
}

}  // namespace tessaron
