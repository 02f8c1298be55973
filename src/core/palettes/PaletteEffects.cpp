#include "core/palettes/PaletteEffects.h"

#include <algorithm>

namespace tessaron::palette {

namespace {

struct Rgb {
    int r, g, b;
};

std::uint8_t clamp(int v) { return std::uint8_t(std::clamp(v, 0, 255)); }

Rgb effect(int tag, Rgb c) {
    const int avg = (c.r + c.g + c.b) / 3;
    switch (tag) {
    case kSwapRedBlue: return {c.b, c.g, c.r};
    case kSwapBlueGreen: return {c.r, c.b, c.g};
    case kSwapGreenRed: return {c.g, c.r, c.b};
    case kLighten: return {c.r + 20, c.g + 20, c.b + 20};
    case kDarken: return {c.r - 20, c.g - 20, c.b - 20};
    case kMonochrome: return {avg, avg, avg};
    case kFire: return {avg + 100, avg / 2, 0};
    case kBluishShadow: return {avg / 4 + 60, 0, avg / 2 + 60};
    case kStone: {
        const int s = avg >= 128 ? avg - 50 : avg + 50;
        return {s, s, s};
    }
    default: return c;
    }
}

}  // namespace

void ApplyEffect(PaletteBlock& palette, int tag) {
    if (tag < kSwapRedBlue || tag > kStone) return;
    for (std::size_t i = 1; i < 256; ++i) {
        std::uint8_t* e = &palette[3 * i];
        const Rgb out = effect(tag, {e[0], e[1], e[2]});
        e[0] = clamp(out.r);
        e[1] = clamp(out.g);
        e[2] = clamp(out.b);
    }
}

}  // namespace tessaron::palette
