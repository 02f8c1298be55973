/*
 * Rewrites a palette file as another one, either as it is or with a numbered effect applied. Both
 * verbs go through rewrite, which takes out the --jasc flag, checks what remains, and then loads,
 * changes and saves one palette.
 */
#include "Kinds.h"
#include "core/palettes/PaletteEffects.h"
#include "core/palettes/PaletteFile.h"

#include <charconv>
#include <ostream>

namespace tessaron::cli {

namespace {

constexpr const char* kConvertUsage = "pal convert IN OUT [--jasc]";
constexpr const char* kEffectUsage = "pal effect IN OUT N [--jasc]";
constexpr const char* kJasc = "--jasc";

// Returns a number from 1 to 9 or throws. The end pointer must reach the end of the text, so "3x"
// is refused although it starts with a digit; an empty text and "10" are refused too.
int effectNumber(const std::string& text) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > 9)
        throw UsageError("pal effect: N must be an effect number from 1 to 9, not \"" + text + "\"");
    return n;
}

// --jasc, anywhere among the arguments, writes a ".pal" OUT as JASC-PAL.
// count: the arguments the verb takes besides --jasc (IN OUT, and N for effect).
int rewrite(const std::string& verb, const Args& given, const char* usage, std::size_t count) {
    Args args;
    bool jasc = false;
    for (const std::string& a : given) {
        if (a == kJasc)
            jasc = true;
        else
            args.push_back(a);
    }
    // Counted after the flag is taken out, so that args[0] to args[2] keep their meaning wherever
    // --jasc stood.
    expectArgs(args, count, count, usage);
    // 0 stands for no effect, which cannot clash with a real number because effectNumber starts at
    // 1.
    const int effect = verb == "effect" ? effectNumber(args[2]) : 0;
    // Checked before IN is loaded, so a wrong use of --jasc leaves OUT untouched.
    if (jasc && !palette::IsTextPaletteName(path(args[1])))
        throw UsageError("pal " + verb + ": --jasc writes a .pal file, not \"" + args[1] + "\"");
    PaletteBlock palette{};
    palette::LoadFromFile(palette, path(args[0]));
    if (effect) palette::ApplyEffect(palette, effect);
    palette::SaveToFile(palette, path(args[1]), jasc ? palette::TextForm::Jasc : palette::TextForm::Counted);
    return 0;
}

int convert(const Args& args, Io&) { return rewrite("convert", args, kConvertUsage, 2); }
int effect(const Args& args, Io&) { return rewrite("effect", args, kEffectUsage, 3); }

}  // namespace

const Kind kPalKind = {"pal", {{"convert", kConvertUsage, convert}, {"effect", kEffectUsage, effect}}};

}  // namespace tessaron::cli
