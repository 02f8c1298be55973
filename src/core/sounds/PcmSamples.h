#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tessaron {

// The samples of a WAV file held as uncompressed PCM of 8 bits (unsigned) or
// 16 bits (signed), in one or two channels: the forms the sound tab draws.
struct PcmSamples {
    unsigned channels = 0;                 // 1 or 2
    unsigned bits = 0;                     // 8 or 16
    std::span<const std::uint8_t> frames;  // whole frames only, channels interleaved

    std::size_t frameSize() const { return channels * bits / 8; }
    std::size_t frameCount() const { return frames.size() / frameSize(); }
};

// Finds the format and the data of a WAV file by walking its chunks, so that
// layouts other than the plain 44-byte header are read too (a longer format
// chunk, other chunks before the data, the extensible format with PCM
// inside). None for any other encoding, sample size or channel count, or when
// the chunks do not hold together. Data that the file cuts short is taken as
// far as it goes.
std::optional<PcmSamples> FindPcmSamples(std::span<const std::uint8_t> wav);

}  // namespace tessaron
