// The WAV header reader and the sound tab's description of it.
#include "sounds/SoundInfo.h"
#include "sounds/WAVfile.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessaron;
    TWAVfile wav;
    wav.LoadFromStream({data, size});
    const double d = wav.Duration();
    if (!std::isfinite(d) || d < 0) std::abort();
    if (!wav.Valid && (wav.Channels || wav.SampleRate || wav.BitsPerSample || wav.FileSize)) std::abort();
    TSNDSound s;
    s.Data = Bytes(data, data + size);
    const std::string text = SoundInfoText(s);
    if (text.empty() || (text == "-") == wav.Valid) std::abort();
    return 0;
}
