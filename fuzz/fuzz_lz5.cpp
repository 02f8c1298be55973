// The LZ5 decoder of SFF v2 sprites (see CodecFuzz.h).
#include "CodecFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tessaron::fuzz::decodeTwice(data, size, tessaron::decodeLz5);
}
