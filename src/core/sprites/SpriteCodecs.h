#pragma once

#include "core/sprites/Sff2Format.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace tessaron {

// How a pixel stream of an SFF v2 sprite ended against its picture.
enum class StreamEnd : std::uint8_t {
    Complete,  // it filled the picture exactly
    Short,     // it ended before the picture was full; the rest keeps what it held
    Overrun,   // it held more than the picture; the excess is dropped
    Damaged,   // it copied from before the picture's start; decoding stopped there
};

// Each decodes one stream (without its leading 4-byte size) into out, one
// byte per pixel, top row first. No read leaves in, no write leaves out.
StreamEnd decodeRaw(std::span<const std::uint8_t> in, std::span<std::uint8_t> out);
StreamEnd decodeRle8(std::span<const std::uint8_t> in, std::span<std::uint8_t> out);
StreamEnd decodeRle5(std::span<const std::uint8_t> in, std::span<std::uint8_t> out);
StreamEnd decodeLz5(std::span<const std::uint8_t> in, std::span<std::uint8_t> out);

// The most pixels a stream of that many bytes can give in the format: a
// picture larger than that cannot be the stream's picture. 0 for a format
// without a pixel stream of its own.
std::uint64_t maxStreamPixels(Sff2Format format, std::size_t streamBytes);

}  // namespace tessaron
