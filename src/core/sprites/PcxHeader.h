#pragma once

#include "core/common/Bytes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace tessaron {

inline constexpr std::size_t kPcxHeaderSize = 128;
inline constexpr std::uint8_t kPcxPaletteMarker = 12;
// Pictures beyond this are refused before anything is allocated.
inline constexpr int kMaxPcxSide = 16384;

// The 128-byte PCX header, field by field.
struct PcxHeader {
    std::uint8_t Manufacturer = 10;
    std::uint8_t Version = 5;
    std::uint8_t Encoding = 1;
    std::uint8_t BitsPerPixel = 8;
    std::uint16_t XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    std::uint16_t HRes = 0, VRes = 0;
    std::array<std::uint8_t, 48> Palette16{};
    std::uint8_t Reserved = 0;
    std::uint8_t Planes = 1;
    std::uint16_t BytesPerLine = 0;
    std::uint16_t PaletteInfo = 1;
    std::array<std::uint8_t, 58> Filler{};

    int width() const { return int(XMax) - int(XMin) + 1; }
    int height() const { return int(YMax) - int(YMin) + 1; }

    // None when the data is shorter than a header.
    static std::optional<PcxHeader> parse(std::span<const std::uint8_t> data);
    std::array<std::uint8_t, kPcxHeaderSize> bytes() const;
};

// Whether a picture of this header can be decoded from dataSize bytes of
// PCX data without trusting the header: both sides within kMaxPcxSide, plane
// lines long enough for the width, and data that could at least reach the
// last line. The pixel buffer is then bounded by a multiple of the data size.
bool pcxPictureFitsData(const PcxHeader& h, std::size_t dataSize);

// Where the palette tail of 8-bit data begins, if the data has one: the byte
// 12 stands 769 bytes before the end of data of at least minSize bytes.
std::optional<std::size_t> pcxTailPalette(std::span<const std::uint8_t> data, std::size_t minSize);

}  // namespace tessaron
