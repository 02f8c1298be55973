#include "sounds/SoundInfo.h"

#include "sounds/WAVfile.h"

#include <array>
#include <charconv>

namespace tessaron {

namespace {

std::string twoDecimals(double v) {
    std::array<char, 64> buf;
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, 2);
    return ec == std::errc() ? std::string(buf.data(), end) : std::string("0.00");
}

}  // namespace

std::string SoundInfoText(const TSNDSound& sound) {
    if (!sound.HasData()) return {};
    TWAVfile wav;
    wav.LoadFromStream(*sound.Data);
    if (!wav.Valid) return "-";
    const std::string gap = "\n\r\n\r";
    return "Som " + wav.ChannelText() + "." + gap + "Frequência: " + std::to_string(wav.SampleRate) + " hz." + gap +
           "Som: " + std::to_string(wav.BitsPerSample) + " bit(s)." + gap + "Duração: " + twoDecimals(wav.Duration()) +
           " sec.";
}

}  // namespace tessaron
