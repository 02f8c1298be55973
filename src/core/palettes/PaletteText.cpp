#include "core/palettes/PaletteText.h"

#include "core/common/Messages.h"

namespace tessaron::palette {

PaletteBlock readCountedEntries(PaletteText& in) {
    const long long count = in.number(Mensagens::tr("A paleta de texto está vazia.", "palettes.textEmpty"));
    if (count < 0 || count > 256)
        throw Error(Mensagens::tr("A paleta de texto diz ter %1 cores; uma paleta tem de 0 a 256.", "palettes.textCount").arg(count));
    in.skipRestOfLine();

    PaletteBlock read{};
    const QString missing =
        Mensagens::tr("A paleta de texto termina antes das %1 cores que anuncia.", "palettes.textMissing").arg(count);
    for (long long i = 0; i < count; ++i) {
        for (int c = 0; c < 3; ++c) {
            const long long v = in.number(missing);
            if (v < 0 || v > 255)
                throw Error(Mensagens::tr("A paleta de texto tem uma cor fora de 0 a 255 na linha %1.", "palettes.textColour").arg(in.line()));
            read[std::size_t(3 * i + c)] = std::uint8_t(v);
        }
        in.skipRestOfLine();
    }
    return read;
}

}  // namespace tessaron::palette
