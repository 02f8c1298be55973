/*
 * Builds the stored form of a single picture: indices are kept as raw bytes, while true colour
 * becomes a PNG stream behind a 4-byte size.
 */
#include "core/sprites/Sff2Encoding.h"

#include "core/sprites/Sff2Format.h"

#include <QBuffer>

namespace tessaron {

namespace {

Bytes sizedStream(std::uint32_t pixels, const QByteArray& stream) {
    Bytes out;
    ByteWriter(out).u32(pixels);
    out.insert(out.end(), stream.begin(), stream.end());
    return out;
}

}  // namespace

std::shared_ptr<const Sff2Data> storePicture(const PictureToStore& picture, std::uint8_t) {
    auto d = std::make_shared<Sff2Data>();
    d->Width = std::uint16_t(picture.width);
    d->Height = std::uint16_t(picture.height);
    // A null true-colour image marks an indexed picture; its bytes are stored without a size in
    // front.
    if (picture.trueColour.isNull()) {
        d->Format = std::uint8_t(Sff2Format::Raw);
        d->Depth = 8;
        d->Stored = picture.indices;
        return d;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.trueColour.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    d->Format = std::uint8_t(Sff2Format::Png32);
    d->Depth = 32;
    // The size counts decoded bytes, four a pixel: 10 by 10 gives 400, however long the PNG is.
    d->Stored = sizedStream(std::uint32_t(picture.width) * std::uint32_t(picture.height) * 4, buffer.data());
    return d;
}

}  // namespace tessaron
