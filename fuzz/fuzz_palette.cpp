// The palette readers: the text palette, the ACT form and the palette block.
// Whatever reads writes back and reads again to the same palette.
#include "common/Error.h"
#include "palettes/PaletteFile.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessaron;
    const std::span<const std::uint8_t> bytes(data, size);
    PaletteBlock p{};
    try {
        palette::ReadTextPalette(p, std::string_view(reinterpret_cast<const char*>(data), size));
        PaletteBlock back{};
        palette::ReadTextPalette(back, palette::WriteTextPalette(p));
        if (back != p) std::abort();
    } catch (const Error&) {
    }
    try {
        palette::ReadAct(p, bytes);
        PaletteBlock back{};
        palette::ReadAct(back, palette::WriteAct(p));
        if (back != p) std::abort();
        palette::LoadFromStream(back, bytes);
    } catch (const Error&) {
        if (size >= palette::kBlockSize) std::abort();
    }
    return 0;
}
