// TPCX decoding of any data, and the picture it gives.
#include "core/sprites/PCX.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tessaron::TPCX pcx;
    if (pcx.LoadFromBytes(tessaron::Bytes(data, data + size))) (void)pcx.toQImage();
    return 0;
}
