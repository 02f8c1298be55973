#include "core/palettes/JascPalette.h"

#include "core/common/Messages.h"
#include "core/palettes/PaletteText.h"

#include <cstring>

namespace tessaron::palette {

namespace {

constexpr std::string_view kSignature = "JASC-PAL";
constexpr std::string_view kVersion = "0100";

}  // namespace

bool IsJascPalette(std::span<const std::uint8_t> head) {
    return head.size() > kSignature.size() && std::memcmp(head.data(), kSignature.data(), kSignature.size()) == 0 &&
           head[kSignature.size()] <= ' ';
}

void ReadJascPalette(PaletteBlock& palette, std::string_view text) {
    PaletteText in(text);
    if (in.word() != kSignature) throw Error(Mensagens::tr("O arquivo não é uma paleta JASC-PAL.", "palettes.notJasc"));
    in.skipRestOfLine();
    const std::string_view version = in.word();
    if (version != kVersion)
        throw Error(Mensagens::tr("A paleta JASC-PAL tem a versão \"%1\"; só a versão 0100 é lida.", "palettes.jascVersion").arg(arg8(std::string(version))));
    in.skipRestOfLine();
    palette = readCountedEntries(in);
}

std::string WriteJascPalette(const PaletteBlock& palette) {
    std::string out = "JASC-PAL\r\n0100\r\n256\r\n";
    out.reserve(out.size() + 256 * 13);
    for (std::size_t i = 0; i < 256; ++i) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (c) out += ' ';
            out += std::to_string(palette[3 * i + c]);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace tessaron::palette
