#include "core/palettes/SystemPalette.h"

namespace tessaron::palette {

const std::array<Colour, 20>& DefaultPaletteColours() {
    static constexpr std::array<Colour, 20> colours = {{
        {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
        {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
        {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
        {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
    }};
    return colours;
}

PaletteBlock SystemPalette() {
    PaletteBlock p{};
    const auto& colours = DefaultPaletteColours();
    auto put = [&](std::size_t entry, const Colour& c) {
        p[3 * entry] = c.r;
        p[3 * entry + 1] = c.g;
        p[3 * entry + 2] = c.b;
    };
    for (std::size_t i = 0; i < 10; ++i) put(i, colours[i]);
    for (std::size_t i = 10; i < 19; ++i) put(236 + i, colours[i]);  // 246..254; 255 is not asked for
    return p;
}

}  // namespace tessaron::palette
