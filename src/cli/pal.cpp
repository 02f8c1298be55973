#include "Kinds.h"
#include "palettes/PaletteEffects.h"
#include "palettes/PaletteFile.h"

#include <charconv>
#include <ostream>

namespace tessaron::cli {

namespace {

constexpr const char* kConvertUsage = "pal convert IN OUT";
constexpr const char* kEffectUsage = "pal effect IN OUT N";

int effectNumber(const std::string& text) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > 9)
        throw UsageError("pal effect: N must be an effect number from 1 to 9, not \"" + text + "\"");
    return n;
}

int run(const std::string& verb, const Args& args, Io&) {
    if (verb == "convert") {
        expectArgs(args, 2, 2, kConvertUsage);
    } else if (verb == "effect") {
        expectArgs(args, 3, 3, kEffectUsage);
    } else {
        throw UsageError("pal: unknown verb \"" + verb + "\"; see --help");
    }
    const int effect = verb == "effect" ? effectNumber(args[2]) : 0;
    PaletteBlock palette{};
    palette::LoadFromFile(palette, path(args[0]));
    if (effect) palette::ApplyEffect(palette, effect);
    palette::SaveToFile(palette, path(args[1]));
    return 0;
}

}  // namespace

const Kind kPalKind = {"pal", {kConvertUsage, kEffectUsage}, run};

}  // namespace tessaron::cli
