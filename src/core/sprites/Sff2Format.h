#pragma once

#include <cstddef>
#include <cstdint>

namespace tessaron {

// The records of an SFF v2 file (versions 2.00 and 2.01), field by field.
inline constexpr std::size_t kSff2HeaderSize = 512;
inline constexpr std::size_t kSff2SpriteNodeSize = 28;
inline constexpr std::size_t kSff2PaletteNodeSize = 16;

enum class Sff2Format : std::uint8_t { Raw = 0, Rle8 = 2, Rle5 = 3, Lz5 = 4, Png8 = 10, Png24 = 11, Png32 = 12 };

// "raw", "rle8", "rle5", "lz5", "png8", "png24", "png32"; "unknown" otherwise.
const char* sff2FormatName(std::uint8_t format);

struct Sff2SpriteNode {
    std::uint16_t Group = 0;
    std::uint16_t Image = 0;
    std::uint16_t Width = 0;
    std::uint16_t Height = 0;
    std::int16_t AxisX = 0;
    std::int16_t AxisY = 0;
    std::uint16_t LinkIndex = 0;
    std::uint8_t Format = 0;
    std::uint8_t Depth = 0;
    std::uint32_t Offset = 0;  // into the block that bit 0 of Flags chooses
    std::uint32_t Length = 0;  // 0: linked to LinkIndex
    std::uint16_t Palette = 0;
    std::uint16_t Flags = 0;

    bool inTranslatedBlock() const { return (Flags & 1) != 0; }
};

struct Sff2PaletteNode {
    std::uint16_t Group = 0;
    std::uint16_t Item = 0;
    std::uint16_t Colours = 0;
    std::uint16_t LinkIndex = 0;
    std::uint32_t Offset = 0;  // into the literal block, 4 bytes per colour
    std::uint32_t Length = 0;  // 0: linked to LinkIndex
};

}  // namespace tessaron
