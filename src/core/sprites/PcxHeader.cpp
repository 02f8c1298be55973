/*
 * Turns the PCX header to and from its bytes, and tells the decoders whether the data could hold
 * the picture and where a trailing palette starts. parse checks the length but judges no field
 * values, so its callers must.
 */
#include "core/sprites/PcxHeader.h"

#include <algorithm>

namespace tessaron {

std::optional<PcxHeader> PcxHeader::parse(std::span<const std::uint8_t> data) {
    if (data.size() < kPcxHeaderSize) return std::nullopt;
    ByteReader r(data.first(kPcxHeaderSize), "");
    PcxHeader h;
    h.Manufacturer = r.u8();
    h.Version = r.u8();
    h.Encoding = r.u8();
    h.BitsPerPixel = r.u8();
    h.XMin = r.u16();
    h.YMin = r.u16();
    h.XMax = r.u16();
    h.YMax = r.u16();
    h.HRes = r.u16();
    h.VRes = r.u16();
    auto pal = r.bytes(48);
    std::copy(pal.begin(), pal.end(), h.Palette16.begin());
    h.Reserved = r.u8();
    h.Planes = r.u8();
    h.BytesPerLine = r.u16();
    h.PaletteInfo = r.u16();
    auto rest = r.bytes(58);
    std::copy(rest.begin(), rest.end(), h.Filler.begin());
    return h;
}

// Must write the fields in the order parse reads them, 128 bytes in total.
std::array<std::uint8_t, kPcxHeaderSize> PcxHeader::bytes() const {
    Bytes out;
    ByteWriter w(out);
    w.u8(Manufacturer);
    w.u8(Version);
    w.u8(Encoding);
    w.u8(BitsPerPixel);
    w.u16(XMin);
    w.u16(YMin);
    w.u16(XMax);
    w.u16(YMax);
    w.u16(HRes);
    w.u16(VRes);
    w.bytes(Palette16);
    w.u8(Reserved);
    w.u8(Planes);
    w.u16(BytesPerLine);
    w.u16(PaletteInfo);
    w.bytes(Filler);
    std::array<std::uint8_t, kPcxHeaderSize> a{};
    std::copy(out.begin(), out.end(), a.begin());
    return a;
}

bool pcxPictureFitsData(const PcxHeader& h, std::size_t dataSize) {
    const int w = h.width(), ht = h.height();
    if (w < 1 || ht < 1 || w > kMaxPcxSide || ht > kMaxPcxSide) return false;
    if (h.Planes == 0 || dataSize < kPcxHeaderSize) return false;
    const std::uint64_t widthBytes = (std::uint64_t(w) * h.BitsPerPixel + 7) / 8;
    if (h.BytesPerLine < widthBytes) return false;
    // Two bytes of coded data give at most 63 bytes of lines.
    const std::uint64_t coded = dataSize - kPcxHeaderSize;
    const std::uint64_t maxLineBytes = 63 * (coded / 2) + coded % 2;
    // The last row needs just its first byte. 100 rows of 3 planes with 200 bytes each need 99 *
    // 600 + 1 = 59401, which takes at least 1886 coded bytes.
    const std::uint64_t toLastLine = std::uint64_t(ht - 1) * h.Planes * h.BytesPerLine + 1;
    return toLastLine <= maxLineBytes;
}

std::optional<std::size_t> pcxTailPalette(std::span<const std::uint8_t> data, std::size_t minSize) {
    // The second test keeps the subtraction below from wrapping, whatever minSize is. The marker
    // and 256 colours of 3 bytes take 769 bytes, so in 1000 bytes the marker is at 231 and the
    // colours start at 232.
    if (data.size() < minSize || data.size() < 769) return std::nullopt;
    const std::size_t marker = data.size() - 769;
    if (data[marker] != kPcxPaletteMarker) return std::nullopt;
    return marker + 1;
}

}  // namespace tessaron
