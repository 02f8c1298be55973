/*
 * Lays out a whole SFF v2 file in memory as records and offsets, then writes it front to back in
 * one pass. writeSff2 first settles which picture each sprite has, then places the palettes and
 * after them the sprites' data through Blocks, which hands out offsets relative to its two blocks.
 * The absolute offsets follow once the block sizes are known. Blocks holds only views of the
 * bytes, so the palette table and the pictures must stay alive and unchanged until the last write.
 */
#include "core/sprites/Sff2Writer.h"

#include "core/common/FileIO.h"
#include "core/common/Messages.h"
#include "core/sprites/Sff2ChangedPictures.h"
#include "core/sprites/StoredPictures.h"

#include <QIODevice>

#include <limits>
#include <map>

namespace tessaron {

namespace {

// What a record shows: the stored data, kept alive by the pointer until it is written, and an
// index into the palette table being written.
struct Picture {
    std::shared_ptr<const Sff2Data> data;
    std::uint16_t palette = 0;
};

// Sets neither Offset nor Length. Only the branch of writeSff2 that gives a record its own data
// sets Length, which is what tells such a record from a link.
Sff2SpriteNode nodeOf(const TSFFSprite& s) {
    Sff2SpriteNode n;
    n.Group = s.Group;
    n.Image = s.ImageNo;
    n.AxisX = s.AxisX;
    n.AxisY = s.AxisY;
    n.LinkIndex = s.LinkIndex;
    return n;
}

// Links are described too, so a link's record carries the size, format and palette of the picture
// it shows.
void describe(Sff2SpriteNode& n, const Picture& p) {
    n.Width = p.data->Width;
    n.Height = p.data->Height;
    n.Format = p.data->Format;
    n.Depth = p.data->Depth;
    n.Palette = p.palette;
    n.Flags = p.data->Translated ? 1 : 0;
}

// Where each piece of the two data blocks goes.
class Blocks {
public:
    std::uint32_t literal(std::span<const std::uint8_t> piece) { return add(literal_, literalSize_, piece); }
    // Keyed by the data's address: records sharing one Sff2Data get the same offset and its bytes
    // go into the block once, even where their palettes differ.
    std::uint32_t place(const Sff2Data& d) {
        const auto [at, added] = placed_.try_emplace(&d, 0);
        if (added) at->second = d.Translated ? add(translated_, translatedSize_, d.Stored) : literal(d.Stored);
        return at->second;
    }
    std::uint64_t literalSize() const { return literalSize_; }
    std::uint64_t translatedSize() const { return translatedSize_; }
    const std::vector<std::span<const std::uint8_t>>& literalPieces() const { return literal_; }
    const std::vector<std::span<const std::uint8_t>>& translatedPieces() const { return translated_; }

private:
    static std::uint32_t add(std::vector<std::span<const std::uint8_t>>& pieces, std::uint64_t& size,
                             std::span<const std::uint8_t> piece) {
        // Offsets are 32-bit in the file, so the sum is tested in 64 bits before the piece is
        // taken. Pieces of 1024 and 300 bytes get offsets 0 and 1024 and leave the size at 1324.
        if (size + piece.size() > std::numeric_limits<std::uint32_t>::max())
            throw Error(Mensagens::tr("A lista de sprites é grande demais para um arquivo SFF.", "sprites.tooMany"));
        const auto at = std::uint32_t(size);
        pieces.push_back(piece);
        size += piece.size();
        return at;
    }

    std::vector<std::span<const std::uint8_t>> literal_, translated_;
    std::uint64_t literalSize_ = 0, translatedSize_ = 0;
    std::map<const Sff2Data*, std::uint32_t> placed_;
};

std::vector<Sff2PaletteNode> layPalettes(const std::vector<Sff2PaletteEntry>& table, Blocks& blocks) {
    // One colour of zeros stands in for an unlinked entry without data, since a Length of 0 would
    // be read back as a link. It is static because Blocks keeps a view of it after this function
    // returns.
    static const Bytes kNoColours(4, 0);
    std::vector<Sff2PaletteNode> nodes(table.size());
    // Maps colour bytes to their offset and length, so that equal colours share one piece.
    std::map<Bytes, std::pair<std::uint32_t, std::uint32_t>> written;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Sff2PaletteEntry& e = table[i];
        Sff2PaletteNode& n = nodes[i];
        n.Group = e.Group;
        n.Item = e.Item;
        n.Colours = e.Colours;
        const Sff2PaletteEntry* source = &e;
        if (e.Linked) {
            n.LinkIndex = e.LinkIndex;
            // A link to an earlier entry stays one; a link forward is written as the colours it shows.
            if (e.LinkIndex < i) continue;
            // The step limit ends the search when links loop. If entry 2 links forward to entry 5,
            // which has data, entry 2 is written with 5's colours, and entry 5 later finds the
            // same bytes in written and gets the same offset.
            source = nullptr;
            for (std::size_t k = e.LinkIndex, steps = 0; k < table.size() && steps <= table.size(); k = table[k].LinkIndex, ++steps)
                if (!table[k].Linked) {
                    source = &table[k];
                    break;
                }
            if (!source) continue;  // leads nowhere: written as read
            n.LinkIndex = 0;
            n.Colours = source->Colours;
        }
        const Bytes& data = source->Data.empty() ? kNoColours : source->Data;
        const auto [at, added] = written.try_emplace(data, 0, std::uint32_t(data.size()));
        if (added) at->second.first = blocks.literal(data);
        n.Offset = at->second.first;
        n.Length = at->second.second;
    }
    return nodes;
}

void putPaletteNode(ByteWriter& w, const Sff2PaletteNode& n) {
    w.u16(n.Group); w.u16(n.Item); w.u16(n.Colours); w.u16(n.LinkIndex); w.u32(n.Offset); w.u32(n.Length);
}

void putSpriteNode(ByteWriter& w, const Sff2SpriteNode& n) {
    w.u16(n.Group); w.u16(n.Image); w.u16(n.Width); w.u16(n.Height); w.i16(n.AxisX); w.i16(n.AxisY);
    w.u16(n.LinkIndex); w.u8(n.Format); w.u8(n.Depth); w.u32(n.Offset); w.u32(n.Length); w.u16(n.Palette);
    w.u16(n.Flags);
}

}  // namespace

void writeSff2(TSFF& sff, QIODevice& dev) {
    const std::uint8_t minor = sff.FileHeader[13];
    const int count = sff.count();
    // Additions go into this copy, which replaces the list's table only after the last write.
    std::vector<Sff2PaletteEntry> table = sff.V2Palettes;

    // The picture of each sprite with data: stored ones as they are, PCX data stored anew.
    std::vector<std::optional<Picture>> pictures(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const TSFFSprite& s = *sff.Sprites[std::size_t(i)];
        if (!s.isStored()) continue;
        // Checked before the device is touched, so a refusal leaves it unwritten.
        if (minor == 0 && isTrueColourFormat(s.V2Data->Format)) refuseTrueColourIn200(i, s);
        pictures[std::size_t(i)] = Picture{s.V2Data, s.V2Palette};
    }
    // Must come before layPalettes, as it can add entries to the table.
    const std::vector<StoredAnew> anew = storeChangedPictures(sff, table, minor);
    for (const StoredAnew& a : anew) pictures[std::size_t(a.sprite)] = Picture{a.data, a.palette};

    Blocks blocks;
    // Placed before any sprite, which puts the palettes' colours at the front of the literal
    // block.
    const std::vector<Sff2PaletteNode> paletteNodes = layPalettes(table, blocks);
    std::vector<Sff2SpriteNode> nodes(static_cast<std::size_t>(count));
    using Shows = std::pair<const Sff2Data*, std::uint16_t>;
    // The first record written with its own data for each pair of picture and palette; later
    // records showing the pair can link to it.
    std::map<Shows, int> firstShowing;
    // What a reader of the file finds at each record written so far.
    std::vector<std::optional<Shows>> found(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const TSFFSprite& s = *sff.Sprites[std::size_t(i)];
        Sff2SpriteNode& n = nodes[std::size_t(i)];
        n = nodeOf(s);
        const auto& own = pictures[std::size_t(i)];
        const int r = own ? i : sff.ResolveLink(i);
        const std::optional<Picture> shown = r >= 0 ? pictures[std::size_t(r)] : std::nullopt;
        if (!shown) {
            // Shows nothing: its link as read.
            found[std::size_t(i)] = s.LinkIndex < i ? found[s.LinkIndex] : std::nullopt;
            continue;
        }
        describe(n, *shown);
        const Shows shows{shown->data.get(), shown->palette};
        if (!own && (s.LinkIndex < i || r < i)) {
            // A link to an earlier record: to the record that shows the picture.
            if (s.LinkIndex >= i) n.LinkIndex = std::uint16_t(r);
            n.Offset = blocks.place(*shown->data);
            found[std::size_t(i)] = found[n.LinkIndex];
            continue;
        }
        // Its own picture, or a later record's: where an earlier record shows
        // it with the same palette, a link to the record its link names if
        // that one does, else to the first.
        int to = s.LinkIndex < i && found[s.LinkIndex] == shows ? s.LinkIndex : -1;
        if (const auto first = firstShowing.find(shows); to < 0 && first != firstShowing.end()) to = first->second;
        // A link holds 16 bits. If the first record showing the picture is number 70000, this one
        // falls through and states the data itself; place still returns the shared offset, so no
        // bytes are repeated.
        if (to >= 0 && to <= 0xFFFF) {
            n.LinkIndex = std::uint16_t(to);
            n.Offset = blocks.place(*shown->data);
            found[std::size_t(i)] = shows;
            continue;
        }
        firstShowing.try_emplace(shows, i);
        found[std::size_t(i)] = shows;
        n.LinkIndex = 0;
        n.Offset = blocks.place(*shown->data);
        n.Length = std::uint32_t(shown->data->Stored.size());
    }

    // The header as read, with the lists and blocks where they now are.
    const std::uint64_t paletteOffset = kSff2HeaderSize;
    const std::uint64_t spriteOffset = paletteOffset + kSff2PaletteNodeSize * paletteNodes.size();
    const std::uint64_t literalOffset = spriteOffset + kSff2SpriteNodeSize * nodes.size();
    const std::uint64_t translatedOffset = literalOffset + blocks.literalSize();
    // The largest sum is tested, so the offsets and sizes cast to 32 bits below all fit.
    if (translatedOffset + blocks.translatedSize() > std::numeric_limits<std::uint32_t>::max())
        throw Error(Mensagens::tr("A lista de sprites é grande demais para um arquivo SFF.", "sprites.tooMany"));
    Bytes head(sff.FileHeader.begin(), sff.FileHeader.end());
    // The order is the one readHeader expects from byte 36 on: the sprite list is named first,
    // though the palette list lies first in the file.
    const std::uint32_t fields[] = {std::uint32_t(spriteOffset),     std::uint32_t(nodes.size()),
                                    std::uint32_t(paletteOffset),    std::uint32_t(paletteNodes.size()),
                                    std::uint32_t(literalOffset),    std::uint32_t(blocks.literalSize()),
                                    std::uint32_t(translatedOffset), std::uint32_t(blocks.translatedSize())};
    for (std::size_t k = 0; k < 8; ++k) putU32At(head, 36 + 4 * k, fields[k]);
    head[32] = 0;  // the palette type of SFF v1, which the reader clears: a reserved byte here
    head.reserve(literalOffset);
    ByteWriter w(head);
    for (const Sff2PaletteNode& n : paletteNodes) putPaletteNode(w, n);
    for (const Sff2SpriteNode& n : nodes) putSpriteNode(w, n);
    // With the nodes appended, head ends at literalOffset. The pieces must follow in the order
    // they were placed, literal block first, or the offsets in the records would be wrong.
    writeAll(dev, head);
    for (const auto& piece : blocks.literalPieces()) writeAll(dev, piece);
    for (const auto& piece : blocks.translatedPieces()) writeAll(dev, piece);

    // The list now holds what was written.
    for (const StoredAnew& a : anew) {
        // Changed only after the writes, and together with the table, because a.palette indexes
        // the new table rather than the old one.
        TSFFSprite& s = *sff.Sprites[std::size_t(a.sprite)];
        s.V2Data = a.data;
        s.V2Palette = a.palette;
        s.PcxData.reset();
    }
    sff.V2Palettes = std::move(table);
}

}  // namespace tessaron
