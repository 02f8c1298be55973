#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

namespace tessaron {

// The order of the colours of a GIF's global table that lets the images
// drawn with it use the narrowest codes: an image's codes are as wide as the
// highest entry it draws needs (2 bits at least), so the colours an image
// draws should all lie early in the table, and an image with many codes
// gains more from it than one with few.
//
// Colours are given by their place among the table's colours (255 at most,
// entry 0 being the transparent one); each set of colours images draw comes
// with the codes those images write.
struct GifDrawnColours {
    std::bitset<256> colours;
    std::uint64_t codes = 0;
};

// The places of the `count` colours in table order.
std::vector<std::size_t> GifColourOrder(std::size_t count, const std::vector<GifDrawnColours>& drawn);

// The bits of the codes the images write with the colours in that order.
std::uint64_t GifCodeBits(const std::vector<std::size_t>& order, const std::vector<GifDrawnColours>& drawn);

}  // namespace tessaron
