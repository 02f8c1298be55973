// The sound file reader: any bytes load or are refused with Error; what loads
// saves and loads back to the same sounds.
#include "core/common/Error.h"
#include "core/sounds/SND.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessaron;
    TSND snd;
    try {
        if (!snd.LoadFromBytes({data, size})) return 0;
    } catch (const Error&) {
        return 0;
    }
    const Bytes saved = snd.SaveToBytes();
    TSND back;
    if (!back.LoadFromBytes(saved) || back.Sounds.size() != snd.Sounds.size()) std::abort();
    for (std::size_t i = 0; i < snd.Sounds.size(); ++i) {
        const TSNDSound& a = snd.Sounds[i];
        const TSNDSound& b = back.Sounds[i];
        const bool aData = a.HasData() && !a.Data->empty();
        if (a.Group != b.Group || a.Sample != b.Sample || aData != b.HasData()) std::abort();
        if (aData && *a.Data != *b.Data) std::abort();
    }
    if (back.SaveToBytes() != saved) std::abort();
    return 0;
}
