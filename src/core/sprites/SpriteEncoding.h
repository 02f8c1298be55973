#pragma once

#include "core/common/Bytes.h"
#include "core/sprites/Sff2Format.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tessaron {

// A picture for an SFF v2 sprite: indices, one byte a pixel, or true colour,
// four bytes a pixel (red, green, blue, alpha); rows top first. colours are
// those of its palette (red, green, blue, alpha each), for PNG8.
struct PictureToEncode {
    int width = 0, height = 0;
    std::span<const std::uint8_t> pixels;
    bool trueColour = false;
    std::span<const std::uint8_t> colours;
};

// The data of a sprite: its format and its stream, without the 4-byte size
// the file puts before it.
struct EncodedPicture {
    Sff2Format format = Sff2Format::Rle8;
    Bytes stream;
};

// The picture in the format the version takes that gives the fewest bytes:
// for 2.00 (minorVersion 0) LZ5 or RLE8 (LZ5 only when every index is below
// 32); for 2.01 PNG8 or either of those; true colour as PNG32, 2.01 only. A
// tie goes to RLE8, then LZ5, the quicker to decode. An empty picture is an
// empty RLE8 stream. std::invalid_argument for true colour in 2.00, pixels
// that are not width x height or more than 256 colours: the save refuses
// such a sprite by its name before it encodes anything.
EncodedPicture encodeSff2Picture(const PictureToEncode& picture, std::uint8_t minorVersion);

// Each picture encoded as encodeSff2Picture does, on as many threads as there
// are cores, the results in the order of the pictures. The pictures are all
// checked before any is encoded.
std::vector<EncodedPicture> encodeSff2Pictures(std::span<const PictureToEncode> pictures, std::uint8_t minorVersion);

}  // namespace tessaron
