#include "palettes/PaletteText.h"

namespace tessaron::palette {

PaletteBlock readCountedEntries(PaletteText& in) {
    const long long count = in.number("A paleta de texto está vazia.");
    if (count < 0 || count > 256)
        throw Error("A paleta de texto diz ter " + std::to_string(count) + " cores; uma paleta tem de 0 a 256.");
    in.skipRestOfLine();

    PaletteBlock read{};
    const std::string missing = "A paleta de texto termina antes das " + std::to_string(count) + " cores que anuncia.";
    for (long long i = 0; i < count; ++i) {
        for (int c = 0; c < 3; ++c) {
            const long long v = in.number(missing.c_str());
            if (v < 0 || v > 255)
                throw Error("A paleta de texto tem uma cor fora de 0 a 255 na linha " + std::to_string(in.line()) + ".");
            read[std::size_t(3 * i + c)] = std::uint8_t(v);
        }
        in.skipRestOfLine();
    }
    return read;
}

}  // namespace tessaron::palette
