// TPCXFile reading of any data.
#include "core/sprites/PCXFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tessaron::TPCXFile file;
    try {
        file.LoadFromBytes({data, size});
    } catch (const tessaron::EGraphicFormat&) {
    }
    return 0;
}
