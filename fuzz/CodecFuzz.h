// One SFF v2 pixel decoder over any stream: the first two bytes give the
// picture's size in pixels, the rest is the stream. The same stream decoded
// into a larger picture must begin with the same pixels, and a stream that
// filled the smaller one exactly must end short in the larger one.
#pragma once

#include "core/sprites/SpriteCodecs.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace tessaron::fuzz {

template <class Decode>
int decodeTwice(const std::uint8_t* data, std::size_t size, Decode decode) {
    if (size < 2) return 0;
    const std::size_t pixels = 1 + (std::size_t(data[0]) | (std::size_t(data[1]) << 8));
    const std::span<const std::uint8_t> stream(data + 2, size - 2);
    // Exact sizes, so that the sanitiser sees any write past the picture.
    std::vector<std::uint8_t> small(pixels), large(pixels + 300);
    const StreamEnd a = decode(stream, std::span<std::uint8_t>(small));
    const StreamEnd b = decode(stream, std::span<std::uint8_t>(large));
    if (std::memcmp(small.data(), large.data(), pixels) != 0) std::abort();
    if (a == StreamEnd::Complete && b != StreamEnd::Short) std::abort();
    return 0;
}

}  // namespace tessaron::fuzz
