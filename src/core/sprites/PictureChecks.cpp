#include "core/sprites/PictureChecks.h"

#include "core/common/Error.h"
#include "core/common/Messages.h"
#include "core/common/QtMessages.h"
#include "core/sprites/PcxHeader.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace tessaron {

namespace {

bool isBmp(std::span<const std::uint8_t> f) { return f.size() >= 2 && f[0] == 'B' && f[1] == 'M'; }

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool isPng(std::span<const std::uint8_t> f) {
    return f.size() >= 8 && std::memcmp(f.data(), kPngSignature, 8) == 0;
}

std::uint32_t u32BigAt(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) |
           std::uint32_t(b[at + 3]);
}

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const std::uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void checkBmp(std::span<const std::uint8_t> file, const QString& fileName) {
    if (file.size() < 26) RefuseDamagedPicture(fileName);
    const std::uint32_t dataAt = u32At(file, 10);
    const std::uint32_t infoSize = u32At(file, 14);
    const bool os2 = infoSize == 12;  // the old header has 16-bit sizes
    if (!os2 && (infoSize < 40 || file.size() < 14 + std::size_t(infoSize))) RefuseDamagedPicture(fileName);
    const std::int64_t width = os2 ? u16At(file, 18) : std::int32_t(u32At(file, 18));
    const std::int64_t height = os2 ? std::int16_t(u16At(file, 20)) : std::int32_t(u32At(file, 22));
    const int planes = u16At(file, os2 ? 22 : 26);
    const int bits = BmpBitCount(file);
    const std::uint32_t colours = os2 ? 0 : u32At(file, 46);
    const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (planes != 1 || !knownDepth || width <= 0 || width > kMaxPcxSide || height == 0 ||
        std::abs(height) > kMaxPcxSide || dataAt > file.size() || (bits <= 8 && colours > (1u << bits)))
        RefuseDamagedPicture(fileName);
}

// The header fields as the PNG library checks them; it prints its own line
// on stderr for any that fails ("Invalid IHDR data").
struct PngHeader {
    std::uint32_t width = 0, height = 0;
    std::uint8_t depth = 0, colourType = 0, interlace = 0;

    int channels() const {
        switch (colourType) {
        case 0: case 3: return 1;
        case 4: return 2;
        case 2: return 3;
        default: return 4;
        }
    }
    std::uint64_t rowBytes(std::uint64_t w) const { return (w * std::uint64_t(channels()) * depth + 7) / 8; }
    // The filtered rows the compressed stream holds: one filter byte per row, of each pass when interlaced.
    std::uint64_t streamBytes() const {
        if (interlace == 0) return std::uint64_t(height) * (1 + rowBytes(width));
        static constexpr int kPass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                            {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        std::uint64_t total = 0;
        for (const auto& [x0, y0, dx, dy] : kPass) {
            const std::uint64_t w = width > std::uint32_t(x0) ? (width - x0 + dx - 1) / dx : 0;
            const std::uint64_t h = height > std::uint32_t(y0) ? (height - y0 + dy - 1) / dy : 0;
            if (w != 0 && h != 0) total += h * (1 + rowBytes(w));
        }
        return total;
    }
};

std::optional<PngHeader> pngHeader(std::span<const std::uint8_t> d) {
    PngHeader h;
    h.width = u32BigAt(d, 0);
    h.height = u32BigAt(d, 4);
    h.depth = d[8];
    h.colourType = d[9];
    h.interlace = d[12];
    const int depth = h.depth, type = h.colourType;
    const bool depthFits = type == 0 ? (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)
                           : type == 3 ? (depth == 1 || depth == 2 || depth == 4 || depth == 8)
                           : (type == 2 || type == 4 || type == 6) && (depth == 8 || depth == 16);
    if (h.width == 0 || h.height == 0 || h.width > std::uint32_t(kMaxPcxSide) || h.height > std::uint32_t(kMaxPcxSide) ||
        !depthFits || d[10] != 0 || d[11] != 0 || h.interlace > 1)
        return std::nullopt;
    return h;
}

bool isChunkType(std::string_view type) {
    for (const char c : type)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

// Whether the compressed pixels inflate without an error, to as many bytes as
// they can hold at the most. (Too few or too many bytes are only warnings of
// the PNG library, which reach no one.)
bool pixelsInflate(const QByteArray& compressed, std::uint64_t expected) {
    // zlib gives at most 1032 bytes for each byte it reads.
    const std::uint64_t most = std::min<std::uint64_t>(expected, 1032 * std::uint64_t(compressed.size()) + 1024);
    QByteArray sized(4, '\0');
    for (int i = 0; i < 4; ++i) sized[i] = char((most >> (24 - 8 * i)) & 0xFF);
    sized += compressed;
    const QtMessageCatcher quiet;
    return !qUncompress(sized).isEmpty();
}

}  // namespace

bool IsSoundPng(std::span<const std::uint8_t> file) {
    if (!isPng(file)) return false;
    std::size_t at = 8;
    std::optional<PngHeader> header;
    bool palette = false, end = false;
    QByteArray pixels;
    while (!end) {
        if (file.size() - at < 12) return false;
        const std::uint32_t length = u32BigAt(file, at);
        if (length > file.size() - at - 12 || length > 0x7FFFFFFFu) return false;
        const auto typeAndData = file.subspan(at + 4, 4 + std::size_t(length));
        if (crc32(typeAndData) != u32BigAt(file, at + 8 + length)) return false;
        const std::string_view type(reinterpret_cast<const char*>(typeAndData.data()), 4);
        const auto data = typeAndData.subspan(4);
        const bool critical = (type[0] & 0x20) == 0;
        if (!isChunkType(type)) return false;
        if (!header) {
            if (type != "IHDR" || length != 13 || !(header = pngHeader(data))) return false;
        } else if (type == "PLTE") {
            if (palette || !pixels.isEmpty()) return false;
            if (header->colourType == 3 && (length == 0 || length % 3 != 0 || length > 3u << header->depth)) return false;
            palette = true;
        } else if (type == "IDAT") {
            if (header->colourType == 3 && !palette) return false;
            pixels.append(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
        } else if (type == "IEND") {
            end = true;
        } else if (critical) {
            return false;  // IHDR again, or a critical chunk the library does not know
        }
        at += 12 + std::size_t(length);
    }
    return !pixels.isEmpty() && pixelsInflate(pixels, header->streamBytes());
}

void RefuseDamagedPicture(const QString& fileName) {
    throw Error(Mensagens::tr("A imagem \"%1\" está danificada.", "pictures.damaged").arg(fileName));
}

int BmpBitCount(std::span<const std::uint8_t> file) {
    if (!isBmp(file) || file.size() < 30) return 0;
    return u16At(file, u32At(file, 14) == 12 ? 24 : 28);
}

void CheckPictureFile(std::span<const std::uint8_t> file, const QString& fileName) {
    if (isBmp(file)) checkBmp(file, fileName);
    else if (isPng(file) && !IsSoundPng(file)) RefuseDamagedPicture(fileName);
}

}  // namespace tessaron
