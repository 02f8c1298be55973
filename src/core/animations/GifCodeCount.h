#pragma once

#include <cstdint>
#include <span>

namespace tessaron {

// How many codes the LZW of a GIF image writes for these pixels (indices,
// row after row), the clear and end codes aside: each code one bit narrower
// saves that many bits. Counted for 8-bit pixels; narrower pixels fill the
// dictionary a little later, which changes the count of large images a
// little only.
std::uint64_t GifCodeCount(std::span<const std::uint8_t> pixels);

}  // namespace tessaron
