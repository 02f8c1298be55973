#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// How far pixels repeat, eight at a time: the inner loops of the stream
// encoders.
namespace tessaron {

// The place of the first byte that differs in two words read from memory.
inline std::size_t firstDifference(std::uint64_t x, std::uint64_t y) {
    if constexpr (std::endian::native == std::endian::little) return std::size_t(std::countr_zero(x ^ y) / 8);
    else return std::size_t(std::countl_zero(x ^ y) / 8);
}

// The pixels at a and b that are equal, counted from the first, at most max.
// a and b may overlap.
inline std::size_t matchLength(const std::uint8_t* a, const std::uint8_t* b, std::size_t max) {
    std::size_t k = 0;
    for (; k + 8 <= max; k += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + k, 8);
        std::memcpy(&y, b + k, 8);
        if (x != y) return k + firstDifference(x, y);
    }
    while (k < max && a[k] == b[k]) ++k;
    return k;
}

// The pixels from p on equal to p[0], at most max (at least 1).
inline std::size_t runLength(const std::uint8_t* p, std::size_t max) {
    const std::uint64_t same = 0x0101010101010101ull * p[0];
    std::size_t k = 1;
    for (; k + 8 <= max; k += 8) {
        std::uint64_t x;
        std::memcpy(&x, p + k, 8);
        if (x != same) return k + firstDifference(x, same);
    }
    while (k < max && p[k] == p[0]) ++k;
    return k;
}

}  // namespace tessaron
