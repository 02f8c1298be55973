// The WAV readers: the header the sound tab describes, and the chunk walk
// behind the waveform, summarized and drawn.
#include "core/sounds/PcmSamples.h"
#include "core/sounds/SoundInfo.h"
#include "core/sounds/WAVfile.h"
#include "core/sounds/WaveformImage.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessaron;
    const std::span<const std::uint8_t> bytes(data, size);
    TWAVfile wav;
    wav.LoadFromStream(bytes);
    const double d = wav.Duration();
    if (!std::isfinite(d) || d < 0) std::abort();
    if (!wav.Valid && (wav.Channels || wav.SampleRate || wav.BitsPerSample || wav.FileSize)) std::abort();
    TSNDSound s;
    s.Data = Bytes(data, data + size);
    const std::string text = SoundInfoText(s);
    if (text.empty() || (text == "-") == wav.Valid) std::abort();

    const auto pcm = FindPcmSamples(bytes);
    if (pcm) {
        const bool inside = pcm->frames.empty() ||
                            (pcm->frames.data() >= data && pcm->frames.data() + pcm->frames.size() <= data + size);
        if (!inside || pcm->frames.size() % pcm->frameSize() != 0) std::abort();
    }
    const int width = size ? 1 + data[0] % 64 : 1;
    const QImage image = WaveformImage(bytes, QSize(width, 17));
    if (image.isNull() != !pcm || (!image.isNull() && image.width() != width)) std::abort();
    return 0;
}
