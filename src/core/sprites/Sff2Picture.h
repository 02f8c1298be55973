#pragma once

#include "core/common/Bytes.h"
#include "core/sprites/Sff2Format.h"
#include "core/sprites/Sff2Records.h"

#include <QImage>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tessaron::sff2 {

// One stored picture, converted: its PCX data, whether it is true colour
// (then also its pixels with their alpha), and what went wrong.
struct Converted {
    Bytes pcx;
    bool trueColour = false;
    QImage argb;  // true colour: ARGB32, not premultiplied; null otherwise
    std::vector<std::string> warnings;
    bool alphaDropped = false;
};

// 8-bit PCX data of the pixels (one byte each, rows top first) with colours.
Bytes encodePcx8(std::span<const std::uint8_t> pixels, int w, int h, const Colours& colours);

// The picture of the sprite at index (its record and its data, the 4-byte
// size included) as PCX data: palettised ones 8-bit with the colours given,
// true colour 24-bit. Data that does not decode is kept
// as far as it does, or becomes a picture of one transparent pixel, each
// with a warning naming the sprite. Memory: the picture, decoded once, and
// its PCX data, of exact size.
void convertSprite(const Colours& colours, std::size_t index, const Sff2SpriteNode& node,
                   std::span<const std::uint8_t> data, Converted& out);

}  // namespace tessaron::sff2
