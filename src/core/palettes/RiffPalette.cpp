#include "palettes/RiffPalette.h"

#include "common/Bytes.h"
#include "common/RiffChunks.h"

namespace tessaron::palette {

namespace {

constexpr std::uint16_t kVersion = 0x0300;
constexpr std::size_t kEntrySize = 4;

std::string damaged(const std::string& why) { return "A paleta RIFF está danificada: " + why; }

}  // namespace

bool IsRiffPalette(std::span<const std::uint8_t> head) { return riff::isForm(head, "PAL "); }

void ReadRiffPalette(PaletteBlock& palette, std::span<const std::uint8_t> file) {
    if (!IsRiffPalette(file)) throw Error("O arquivo não é uma paleta RIFF.");
    const auto data = riff::findChunk(file, "data");
    if (!data) throw Error(damaged("falta o bloco \"data\"."));
    if (!data->whole()) throw Error(damaged("o bloco \"data\" passa do fim do arquivo."));
    ByteReader in(data->body, damaged("o bloco \"data\" é curto demais para as suas cores."));
    const std::uint16_t version = in.u16();
    if (version != kVersion) throw Error(damaged("versão " + std::to_string(version) + " desconhecida."));
    const std::uint16_t count = in.u16();
    if (count > 256)
        throw Error(damaged("diz ter " + std::to_string(count) + " cores; uma paleta tem até 256."));
    PaletteBlock read{};
    const auto entries = in.bytes(std::size_t(count) * kEntrySize);
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t c = 0; c < 3; ++c) read[3 * i + c] = entries[kEntrySize * i + c];
    palette = read;
}

}  // namespace tessaron::palette
