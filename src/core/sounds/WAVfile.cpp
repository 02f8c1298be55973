#include "core/sounds/WAVfile.h"

#include "core/common/Bytes.h"
#include "core/common/Messages.h"
#include "core/common/RiffChunks.h"

#include <cstring>

namespace tessaron {

namespace {

bool tagAt(std::span<const std::uint8_t> b, std::size_t at, const char (&tag)[5]) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

void TWAVfile::LoadFromStream(std::span<const std::uint8_t> data) {
    *this = TWAVfile{};
    if (data.size() < kHeaderSize) return;
    ByteReader in(data.first(kHeaderSize), "");
    if (!tagAt(data, 0, "RIFF") || !tagAt(data, 8, "WAVE") || !tagAt(data, 12, "fmt ") || !tagAt(data, 36, "data"))
        return;
    in.seek(4);
    const std::uint32_t riffSize = in.u32();
    in.seek(16);
    const std::uint32_t formatSize = in.u32();
    const std::uint16_t format = in.u16();
    const std::uint16_t channels = in.u16();
    const std::uint32_t rate = in.u32();
    in.seek(34);
    const std::uint16_t bits = in.u16();
    if (formatSize != 16 || format != 1 || (channels != 1 && channels != 2)) return;

    Valid = true;
    Channels = std::uint8_t(channels);
    SampleRate = rate;
    BitsPerSample = bits;
    FileSize = std::int64_t(riffSize) + 8;
}

std::string TWAVfile::ChannelText() const {
    switch (Channels) {
    case 1: return Mensagens::tr("Mono", "sounds.mono").toStdString();
    case 2: return Mensagens::tr("Stereo", "sounds.stereo").toStdString();
    default: return Mensagens::tr("Unknown", "sounds.unknownChannels").toStdString();
    }
}

double TWAVfile::Duration() const {
    if (!Valid || SampleRate == 0 || BitsPerSample == 0 || Channels == 0) return 0.0;
    // A RIFF size too small for the header holds no sound, rather than wrapping round.
    const std::int64_t dataBytes = FileSize > std::int64_t(kHeaderSize) ? FileSize - std::int64_t(kHeaderSize) : 0;
    return double(dataBytes) * 8.0 / double(SampleRate) / double(BitsPerSample) / double(Channels);
}

bool IsWaveFile(std::span<const std::uint8_t> file) {
    return riff::isForm(file, "WAVE") && riff::findChunk(file, "fmt ") && riff::findChunk(file, "data");
}

}  // namespace tessaron
