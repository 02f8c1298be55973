#include "sprites/PictureChecks.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "sprites/PcxHeader.h"

#include <array>
#include <cstdlib>
#include <cstring>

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

void checkPng(std::span<const std::uint8_t> file, const QString& fileName) {
    std::size_t at = 8;
    bool header = false, pixels = false, end = false;
    while (!end) {
        if (file.size() - at < 12) RefuseDamagedPicture(fileName);
        const std::uint32_t length = u32BigAt(file, at);
        if (length > file.size() - at - 12) RefuseDamagedPicture(fileName);
        const auto typeAndData = file.subspan(at + 4, 4 + std::size_t(length));
        if (crc32(typeAndData) != u32BigAt(file, at + 8 + length)) RefuseDamagedPicture(fileName);
        const std::string type(reinterpret_cast<const char*>(typeAndData.data()), 4);
        const auto data = typeAndData.subspan(4);
        if (!header) {
            if (type != "IHDR" || length != 13) RefuseDamagedPicture(fileName);
            const std::uint32_t w = u32BigAt(data, 0), h = u32BigAt(data, 4);
            if (w == 0 || h == 0 || w > std::uint32_t(kMaxPcxSide) || h > std::uint32_t(kMaxPcxSide))
                RefuseDamagedPicture(fileName);
            header = true;
        }
        pixels = pixels || type == "IDAT";
        end = type == "IEND";
        at += 12 + std::size_t(length);
    }
    if (!pixels) RefuseDamagedPicture(fileName);
}

}  // namespace

void RefuseDamagedPicture(const QString& fileName) {
    throw Error(Mensagens::tr("A imagem \"%1\" está danificada.", "pictures.damaged").arg(fileName));
}

int BmpBitCount(std::span<const std::uint8_t> file) {
    if (!isBmp(file) || file.size() < 30) return 0;
    return u16At(file, u32At(file, 14) == 12 ? 24 : 28);
}

void CheckPictureFile(std::span<const std::uint8_t> file, const QString& fileName) {
    if (isBmp(file)) checkBmp(file, fileName);
    else if (isPng(file)) checkPng(file, fileName);
}

}  // namespace tessaron
