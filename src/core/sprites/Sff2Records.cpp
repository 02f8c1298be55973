/*
 * Reads the fixed parts of an SFF v2 file: the header, the sprite records and the palette table.
 * readHeader comes first and checks that both lists and both data blocks lie inside the file;
 * SpriteList::at and readPaletteEntries then take list positions from that Header without checking
 * them again. Bytes arrive through a Source as spans that may point into a scratch buffer, so a
 * span must be used up before its buffer is read into again. Structural damage ends in an Error,
 * while odd palette entries add a warning and stay in the result.
 */
#include "core/sprites/Sff2Records.h"

#include "core/common/FileIO.h"
#include "core/common/Messages.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace tessaron::sff2 {

// A negative size counts as 0; cast to unsigned, -1 would become a huge size that lets bounds
// checks pass.
DeviceSource::DeviceSource(QIODevice& device)
    : device_(device), size_(std::uint64_t(std::max<qint64>(device.size(), 0))) {}

std::span<const std::uint8_t> DeviceSource::read(std::uint64_t pos, std::size_t n, Bytes& scratch) {
    scratch.resize(n);
    // Seek and read share the device's one position, so the lock must cover both. The scratch
    // buffer is outside it: threads reading at once each need their own.
    const std::lock_guard lock(mutex_);
    if (!device_.seek(qint64(pos)) || !readExact(device_, scratch.data(), n))
        throw Error(Mensagens::tr("Erro ao ler o arquivo SFF.", "sprites.readErrorAll"));
    return scratch;
}

bool within(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    // Testing the offset first keeps size - offset from wrapping, and no sum is formed that could
    // overflow. Offset 90 and length 20 in a size of 100 fail, as 20 > 10; length 0 at the very
    // end passes.
    return offset <= size && length <= size - offset;
}

void damaged(const QString& what) {
    throw Error(Mensagens::tr("O arquivo SFF está danificado: %1.", "sprites.sff2Damaged").arg(what));
}

namespace {

QString nodeName(std::size_t index, long group, long item) {
    return QString("%1 (%2,%3)").arg(index).arg(group).arg(item);
}

QString paletteName(std::size_t index, const Sff2PaletteNode& n) { return nodeName(index, n.Group, n.Item); }

Sff2SpriteNode spriteNode(std::span<const std::uint8_t> record) {
    // The calls follow the byte order of the record, 28 bytes in all, which putSpriteNode writes
    // back in the same order; a call moved here shifts the fields after it.
    ByteReader r(record, "");
    Sff2SpriteNode n;
    n.Group = r.u16();
    n.Image = r.u16();
    n.Width = r.u16();
    n.Height = r.u16();
    n.AxisX = r.i16();
    n.AxisY = r.i16();
    n.LinkIndex = r.u16();
    n.Format = r.u8();
    n.Depth = r.u8();
    n.Offset = r.u32();
    n.Length = r.u32();
    n.Palette = r.u16();
    n.Flags = r.u16();
    return n;
}

Sff2PaletteNode paletteNode(std::span<const std::uint8_t> record) {
    ByteReader r(record, "");
    Sff2PaletteNode n;
    n.Group = r.u16();
    n.Item = r.u16();
    n.Colours = r.u16();
    n.LinkIndex = r.u16();
    n.Offset = r.u32();
    n.Length = r.u32();
    return n;
}

}  // namespace

QString spriteName(std::size_t index, const Sff2SpriteNode& n) { return nodeName(index, n.Group, n.Image); }

Header readHeader(Source& src) {
    const QString incomplete = Mensagens::tr("O arquivo SFF está incompleto: falta o cabeçalho.", "sprites.noHeader");
    if (src.size() < kSffHeaderSize) throw Error(incomplete);
    Bytes scratch;
    // Eight 32-bit fields from byte 36 end at 36 + 8 * 4 = 68, so no more is read.
    const auto bytes = src.read(0, 68, scratch);
    ByteReader r(bytes, incomplete.toStdString());
    Header h{};
    std::copy(bytes.begin(), bytes.begin() + 16, h.version.begin());
    r.seek(36);
    h.spriteOffset = r.u32();
    h.spriteCount = r.u32();
    h.paletteOffset = r.u32();
    h.paletteCount = r.u32();
    h.literalOffset = r.u32();
    h.literalLength = r.u32();
    h.translatedOffset = r.u32();
    h.translatedLength = r.u32();
    const std::uint64_t size = src.size();
    // The count is widened before multiplying: a 32-bit product could wrap to a small number and
    // pass the check.
    if (!within(h.spriteOffset, std::uint64_t(h.spriteCount) * kSff2SpriteNodeSize, size))
        damaged(Mensagens::tr("a lista de sprites passa do fim do arquivo", "sprites.sff2SpriteList"));
    if (!within(h.paletteOffset, std::uint64_t(h.paletteCount) * kSff2PaletteNodeSize, size))
        damaged(Mensagens::tr("a lista de paletas passa do fim do arquivo", "sprites.sff2PaletteList"));
    if (!within(h.literalOffset, h.literalLength, size) || !within(h.translatedOffset, h.translatedLength, size))
        damaged(Mensagens::tr("um bloco de dados passa do fim do arquivo", "sprites.sff2Block"));
    return h;
}

// The caller keeps i below spriteCount, as the subtraction below would wrap otherwise. A miss
// loads a piece starting at i itself: of 5000 records, 0 loads 0 to 2047 and 4096 loads the last
// 904. Stepping back before first_ loads again, so only forward reading is cheap.
Sff2SpriteNode SpriteList::at(std::size_t i) {
    if (i < first_ || i - first_ >= chunk_.size() / kSff2SpriteNodeSize) {
        first_ = i;
        const std::size_t n = std::min<std::size_t>(kChunk, h_.spriteCount - i);
        chunk_ = src_.read(h_.spriteOffset + std::uint64_t(i) * kSff2SpriteNodeSize, n * kSff2SpriteNodeSize, scratch_);
    }
    return spriteNode(chunk_.subspan((i - first_) * kSff2SpriteNodeSize, kSff2SpriteNodeSize));
}

std::vector<Sff2PaletteEntry> readPaletteEntries(Source& src, const Header& h, std::vector<std::string>& warnings) {
    Bytes scratch;
    const auto list = src.read(h.paletteOffset, std::size_t(h.paletteCount) * kSff2PaletteNodeSize, scratch);
    // The list may lie in scratch, which the reads of colours below overwrite, so the nodes are
    // all decoded first.
    std::vector<Sff2PaletteNode> nodes(h.paletteCount);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i] = paletteNode(list.subspan(i * kSff2PaletteNodeSize, kSff2PaletteNodeSize));
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].Length != 0 && !within(nodes[i].Offset, nodes[i].Length, h.literalLength))
            damaged(Mensagens::tr("os dados da paleta %1 ficam fora do bloco de dados", "sprites.sff2PaletteData")
                        .arg(paletteName(i, nodes[i])));

    std::vector<Sff2PaletteEntry> entries(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Sff2PaletteNode& n = nodes[i];
        Sff2PaletteEntry& e = entries[i];
        e.Group = n.Group;
        e.Item = n.Item;
        e.Colours = n.Colours;
        e.Linked = n.Length == 0;
        e.LinkIndex = n.LinkIndex;
        if (e.Linked) continue;
        const auto data = src.read(std::uint64_t(h.literalOffset) + n.Offset, n.Length, scratch);
        e.Data.assign(data.begin(), data.end());
        // Used only in the warning; Data keeps all the stored bytes and Colours the stated number.
        // With 256 colours stated and 512 bytes held, it is min(256, 128, 256) = 128.
        const std::size_t count = std::min<std::size_t>({n.Colours, n.Length / 4, 256});
        if (n.Colours > 256 || std::size_t(n.Colours) * 4 > n.Length)
            warnings.push_back(Mensagens::tr("A paleta %1 não tem as %2 cores que diz ter; ficam %3.",
                                             "sprites.sff2PaletteColours")
                                   .arg(paletteName(i, n))
                                   .arg(n.Colours)
                                   .arg(count)
                                   .toStdString());
    }
    const auto nodeAt = [&nodes](std::size_t i) -> const Sff2PaletteNode& { return nodes[i]; };
    // A link that loops or leaves the table is only warned of; the entry stays as read.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (!followLinks(nodes.size(), nodeAt, i))
            warnings.push_back(Mensagens::tr("A paleta %1 está ligada a uma paleta que não existe.", "sprites.sff2PaletteLink")
                                   .arg(paletteName(i, nodes[i]))
                                   .toStdString());
    return entries;
}

}  // namespace tessaron::sff2
