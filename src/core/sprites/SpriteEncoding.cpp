/*
 * Encodes a picture in each format open to it and keeps the shortest stream. Validation is a
 * separate step that must come first, because the encoding step relies on sizes already checked.
 * The batch call validates the whole list before spreading the encoding over threads.
 */
#include "core/sprites/SpriteEncoding.h"

#include "core/common/Parallel.h"
#include "core/sprites/PngEncoders.h"
#include "core/sprites/SpriteEncoders.h"

#include <optional>
#include <stdexcept>

namespace tessaron {

namespace {

void check(const PictureToEncode& p, std::uint8_t minorVersion) {
    if (p.trueColour && minorVersion == 0) throw std::invalid_argument("true colour in SFF 2.00");
    const std::size_t perPixel = p.trueColour ? 4 : 1;
    // Negative sizes are ruled out before the conversion to unsigned, where they would become
    // huge.
    if (p.width < 0 || p.height < 0 || p.pixels.size() != std::size_t(p.width) * std::size_t(p.height) * perPixel)
        throw std::invalid_argument("picture of a wrong size");
    if (p.colours.size() % 4 != 0 || p.colours.size() > 4 * 256) throw std::invalid_argument("palette of a wrong size");
}

void keepSmaller(EncodedPicture& best, Sff2Format format, Bytes stream) {
    // The strict comparison keeps the earlier candidate on a tie, so the order of the calls sets
    // the preference.
    if (stream.size() < best.stream.size()) best = {format, std::move(stream)};
}

EncodedPicture encodeChecked(const PictureToEncode& p, std::uint8_t minorVersion) {
    if (p.trueColour) return {Sff2Format::Png32, encodePng32(p.pixels, p.width, p.height)};
    EncodedPicture best{Sff2Format::Rle8, encodeRle8(p.pixels)};
    if (std::optional<Bytes> lz5 = encodeLz5(p.pixels)) keepSmaller(best, Sff2Format::Lz5, std::move(*lz5));
    // An empty picture skips PNG and keeps the empty RLE8 stream, which an equally empty LZ5
    // stream does not replace.
    if (minorVersion > 0 && !p.pixels.empty())
        keepSmaller(best, Sff2Format::Png8, encodePng8(p.pixels, p.width, p.height, p.colours));
    return best;
}

}  // namespace

EncodedPicture encodeSff2Picture(const PictureToEncode& picture, std::uint8_t minorVersion) {
    check(picture, minorVersion);
    return encodeChecked(picture, minorVersion);
}

std::vector<EncodedPicture> encodeSff2Pictures(std::span<const PictureToEncode> pictures, std::uint8_t minorVersion) {
    for (const PictureToEncode& p : pictures) check(p, minorVersion);
    std::vector<EncodedPicture> out(pictures.size());
    // Each task writes only its own element of a vector already at full size, so the results need
    // no lock.
    forEachOnCores(pictures.size(), [&](std::size_t i) { out[i] = encodeChecked(pictures[i], minorVersion); });
    return out;
}

}  // namespace tessaron
