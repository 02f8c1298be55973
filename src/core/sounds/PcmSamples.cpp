#include "core/sounds/PcmSamples.h"

#include "core/common/Bytes.h"
#include "core/common/RiffChunks.h"

#include <algorithm>

namespace tessaron {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr std::size_t kPlainFormatSize = 16;
constexpr std::size_t kExtensibleFormatSize = 40;
// The extensible format names its encoding by a GUID; PCM's ends in these
// bytes, behind the two-byte format code.
constexpr std::uint8_t kPcmGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                           0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

bool isPcm(std::uint16_t format, std::span<const std::uint8_t> fmt) {
    if (format == kPcm) return true;
    if (format != kExtensible || fmt.size() < kExtensibleFormatSize) return false;
    ByteReader in(fmt, "");
    in.seek(24);
    return in.u16() == kPcm && std::equal(std::begin(kPcmGuidTail), std::end(kPcmGuidTail), fmt.begin() + 26);
}

}  // namespace

std::optional<PcmSamples> FindPcmSamples(std::span<const std::uint8_t> wav) {
    if (!riff::isForm(wav, "WAVE")) return std::nullopt;
    const auto fmt = riff::findChunk(wav, "fmt ");
    const auto data = riff::findChunk(wav, "data");
    if (!fmt || !data || !fmt->whole() || fmt->body.size() < kPlainFormatSize) return std::nullopt;

    ByteReader in(fmt->body, "");
    const std::uint16_t format = in.u16();
    const std::uint16_t channels = in.u16();
    in.skip(8);  // sample rate and byte rate: not needed to draw
    const std::uint16_t blockAlign = in.u16();
    const std::uint16_t bits = in.u16();
    if (!isPcm(format, fmt->body) || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) ||
        blockAlign != channels * bits / 8)
        return std::nullopt;

    PcmSamples out;
    out.channels = channels;
    out.bits = bits;
    out.frames = data->body.first(data->body.size() - data->body.size() % out.frameSize());
    return out;
}

}  // namespace tessaron
