// The palette readers: the text palette, JASC-PAL, the RIFF palette, the ACT
// form and the palette block. Whatever reads writes back and reads again to
// the same palette.
#include "core/common/Error.h"
#include "core/palettes/JascPalette.h"
#include "core/palettes/PaletteFile.h"
#include "core/palettes/RiffPalette.h"

#include <cstdlib>
#include <string_view>

namespace {

using namespace tessaron;

template <class Read, class Write>
void roundTrip(std::string_view text, Read read, Write write) {
    PaletteBlock p{};
    try {
        read(p, text);
    } catch (const Error&) {
        return;
    }
    PaletteBlock back{};
    read(back, write(p));
    if (back != p) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    roundTrip(text, palette::ReadTextPalette, palette::WriteTextPalette);
    roundTrip(text, palette::ReadJascPalette, palette::WriteJascPalette);
    PaletteBlock p{};
    try {
        palette::ReadRiffPalette(p, bytes);
        if (!palette::IsRiffPalette(bytes)) std::abort();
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
