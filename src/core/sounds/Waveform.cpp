#include "core/sounds/Waveform.h"

#include "core/sounds/PcmSamples.h"

#include <algorithm>
#include <cstring>

namespace tessaron {

namespace {

template <unsigned Bits>
std::int16_t sampleAt(const std::uint8_t* p) {
    if constexpr (Bits == 8) {
        return std::int16_t((int(*p) - 128) * 256);
    } else {
        return std::int16_t(std::uint16_t(p[0] | (p[1] << 8)));
    }
}

// One pass over the frames of every column; the format is fixed at compile
// time so that the inner loop is plain loads and compares.
template <unsigned Bits, unsigned Channels>
void summarize(const PcmSamples& pcm, Waveform& out) {
    constexpr std::size_t kSampleSize = Bits / 8;
    constexpr std::size_t kFrameSize = kSampleSize * Channels;
    const std::uint64_t frames = pcm.frameCount();
    const std::uint64_t width = std::uint64_t(out.width);
    const std::uint8_t* data = pcm.frames.data();
    for (std::uint64_t x = 0; x < width; ++x) {
        const std::uint64_t start = x * frames / width;
        const std::uint64_t end = std::max(start + 1, (x + 1) * frames / width);
        for (unsigned c = 0; c < Channels; ++c) {
            std::int16_t lo = INT16_MAX, hi = INT16_MIN;
            const std::uint8_t* p = data + start * kFrameSize + c * kSampleSize;
            for (std::uint64_t f = start; f < end; ++f, p += kFrameSize) {
                const std::int16_t v = sampleAt<Bits>(p);
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
            out.columns[c * width + x] = {lo, hi};
        }
    }
}

}  // namespace

std::optional<Waveform> SummarizeWaveform(std::span<const std::uint8_t> wav, int width) {
    if (width < 1 || width > kMaxWaveformWidth) return std::nullopt;
    const auto pcm = FindPcmSamples(wav);
    if (!pcm) return std::nullopt;
    Waveform out;
    out.channels = pcm->channels;
    out.width = width;
    out.columns.assign(std::size_t(pcm->channels) * std::size_t(width), WaveColumn{});
    if (pcm->frameCount() == 0) return out;
    if (pcm->bits == 8)
        pcm->channels == 1 ? summarize<8, 1>(*pcm, out) : summarize<8, 2>(*pcm, out);
    else
        pcm->channels == 1 ? summarize<16, 1>(*pcm, out) : summarize<16, 2>(*pcm, out);
    return out;
}

}  // namespace tessaron
