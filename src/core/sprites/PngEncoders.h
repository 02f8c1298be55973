#pragma once

#include "core/common/Bytes.h"

#include <cstdint>
#include <span>

namespace tessaron {

// PNG files of the pictures of SFF 2.01 sprites (PNG8, PNG24, PNG32): one
// IDAT chunk compressed by zlib at a level that keeps within a few per cent
// of its highest one in a fraction of the time, 8 bits a sample, no
// interlacing; what the sprite's data holds after its 4-byte size. Width
// and height must be at least 1 and the spans hold exactly their pixels
// (std::invalid_argument otherwise).

// Colour type 3: pixels one index each, rows top first; colours red, green,
// blue, alpha each, at most 256. PLTE holds the colours, and opaque black up
// to the highest index when the colours are fewer; tRNS their alphas up to
// the last one below 255, when there is one. Rows are not filtered.
Bytes encodePng8(std::span<const std::uint8_t> pixels, int width, int height, std::span<const std::uint8_t> rgbaColours);

// Colour type 2: red, green, blue a pixel.
Bytes encodePng24(std::span<const std::uint8_t> rgb, int width, int height);

// Colour type 6: red, green, blue, alpha a pixel, alpha not premultiplied.
Bytes encodePng32(std::span<const std::uint8_t> rgba, int width, int height);

}  // namespace tessaron
