#include "core/palettes/RiffPalette.h"

#include "core/common/Bytes.h"
#include "core/common/Messages.h"
#include "core/common/RiffChunks.h"

namespace tessaron::palette {

namespace {

constexpr std::uint16_t kVersion = 0x0300;
constexpr std::size_t kEntrySize = 4;

std::string damaged(const QString& why) {
    return Mensagens::tr("A paleta RIFF está danificada: %1", "palettes.riffDamaged").arg(why).toStdString();
}

}  // namespace

bool IsRiffPalette(std::span<const std::uint8_t> head) { return riff::isForm(head, "PAL "); }

void ReadRiffPalette(PaletteBlock& palette, std::span<const std::uint8_t> file) {
    if (!IsRiffPalette(file)) throw Error(Mensagens::tr("O arquivo não é uma paleta RIFF.", "palettes.notRiff"));
    const auto data = riff::findChunk(file, "data");
    if (!data) throw Error(damaged(Mensagens::tr("falta o bloco \"data\".", "palettes.riffNoData")));
    if (!data->whole()) throw Error(damaged(Mensagens::tr("o bloco \"data\" passa do fim do arquivo.", "palettes.riffDataEnd")));
    ByteReader in(data->body, damaged(Mensagens::tr("o bloco \"data\" é curto demais para as suas cores.", "palettes.riffDataShort")));
    const std::uint16_t version = in.u16();
    if (version != kVersion) throw Error(damaged(Mensagens::tr("versão %1 desconhecida.", "palettes.riffVersion").arg(version)));
    const std::uint16_t count = in.u16();
    if (count > 256)
        throw Error(damaged(Mensagens::tr("diz ter %1 cores; uma paleta tem até 256.", "palettes.riffCount").arg(count)));
    PaletteBlock read{};
    const auto entries = in.bytes(std::size_t(count) * kEntrySize);
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t c = 0; c < 3; ++c) read[3 * i + c] = entries[kEntrySize * i + c];
    palette = read;
}

}  // namespace tessaron::palette
