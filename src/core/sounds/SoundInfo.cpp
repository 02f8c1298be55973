#include "core/sounds/SoundInfo.h"

#include "core/common/Messages.h"
#include "core/sounds/WAVfile.h"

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
    return Mensagens::tr("Som %1.\n\r\n\rFrequência: %2 hz.\n\r\n\rSom: %3 bit(s).\n\r\n\rDuração: %4 sec.",
                         "sounds.info")
        .arg(arg8(wav.ChannelText()))
        .arg(wav.SampleRate)
        .arg(wav.BitsPerSample)
        .arg(arg8(twoDecimals(wav.Duration())))
        .toStdString();
}

}  // namespace tessaron
