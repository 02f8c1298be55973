#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tessaron {

// The description of one WAV sample, read from the canonical 44-byte header
// (RIFF, WAVE, a 16-byte "fmt " chunk of uncompressed PCM with one or two
// channels, then "data"). Samples of any other layout are not valid here but
// are still stored, played and exported unchanged.
class TWAVfile {
public:
    static constexpr std::size_t kHeaderSize = 44;

    bool Valid = false;
    std::uint8_t Channels = 0;
    std::uint32_t SampleRate = 0;     // the header's full 32-bit rate
    std::uint16_t BitsPerSample = 0;  // the header's full 16-bit field
    std::int64_t FileSize = 0;        // the RIFF size field plus 8

    // Resets every field, then describes the sample from its first 44 bytes.
    void LoadFromStream(std::span<const std::uint8_t> data);

    // "Unknown", "Mono" or "Stereo".
    std::string ChannelText() const;

    // Seconds of sound the RIFF size gives at this bit rate; 0 when not valid
    // or when the rate or the sample size is 0.
    double Duration() const;
};

// Whether the bytes are a WAV file of any layout: a RIFF form of type "WAVE"
// with its "fmt " and "data" chunks (the data may be cut short).
bool IsWaveFile(std::span<const std::uint8_t> file);

}  // namespace tessaron
