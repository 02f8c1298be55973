#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessaron {

// The lowest and highest sample within one pixel column, on the 16-bit scale.
struct WaveColumn {
    std::int16_t min = 0;
    std::int16_t max = 0;
    bool operator==(const WaveColumn&) const = default;
};

// What the sound tab draws of a sample: per channel and per pixel column the
// range of the samples that column covers, the whole sample fitted to the
// width. 8-bit samples are centred on 0 and scaled to 16 bits.
struct Waveform {
    unsigned channels = 0;
    int width = 0;
    std::vector<WaveColumn> columns;  // channel 0's columns left to right, then channel 1's

    WaveColumn at(unsigned channel, int x) const { return columns[std::size_t(channel) * std::size_t(width) + std::size_t(x)]; }
};

inline constexpr int kMaxWaveformWidth = 1 << 16;

// None when the data is not 8- or 16-bit PCM in one or two channels
// (PcmSamples.h) or the width lies outside 1 to kMaxWaveformWidth. A sample with fewer frames than
// columns spreads each frame over several columns; one without frames is
// silence.
std::optional<Waveform> SummarizeWaveform(std::span<const std::uint8_t> wav, int width);

}  // namespace tessaron
