/*
 * Turns sprites that hold PCX data into SFF v2 stored pictures, in batches bounded by their
 * decoded size. storeChangedPictures picks the sprites and sizes them from their PCX headers, then
 * storeBatch fetches the shown data, decodes it, assigns palette entries, encodes and appends the
 * results. The display state and palette table carry over from batch to batch, so the steps that
 * use them run in list order, while decoding runs in parallel. The list is only read: callers get
 * the new data back and the table is extended in place.
 */
#include "core/sprites/Sff2ChangedPictures.h"

#include "core/common/Messages.h"
#include "core/common/Parallel.h"
#include "core/sprites/PCX.h"
#include "core/sprites/Sff2Palettes.h"
#include "core/sprites/SpriteDisplay.h"
#include "core/sprites/SpriteEncoding.h"

#include <algorithm>

namespace tessaron {

namespace {

QString spriteName(int index, const TSFFSprite& s) {
    return QString("%1 (%2,%3)").arg(index).arg(s.Group).arg(s.ImageNo);
}

[[noreturn]] void refuseUndecodable(int index, const TSFFSprite& s) {
    throw Error(Mensagens::tr("O sprite %1 não pôde ser decodificado para ser gravado.", "sprites.v2Undecodable")
                    .arg(spriteName(index, s)));
}

// Whether PCX data of that header holds colour indices (1, 4 or 8 bits a
// pixel) rather than true colour.
bool isIndexed(const PcxHeader& h) { return h.BitsPerPixel * h.Planes <= 8; }

// The bytes the decoded pixels of PCX data take, as its header says; 0 when
// it has none. Indices are one byte a pixel, true colour four.
std::size_t decodedBytes(const PcxHeader& h) {
    // A negative width or height counts as no pixels instead of wrapping to a huge size. For
    // example, 320 by 240 gives 76,800 bytes as indices and 307,200 as true colour.
    const std::size_t pixels = std::size_t(std::max(h.width(), 0)) * std::size_t(std::max(h.height(), 0));
    return isIndexed(h) ? pixels : 4 * pixels;
}

// A changed sprite's picture, decoded: indices and the colours of its
// palette, or red, green, blue and alpha.
struct Decoded {
    // Stays false when decoding fails, so that storeBatch can name the sprite afterwards, in list
    // order.
    bool ok = false;
    int width = 0, height = 0;
    bool trueColour = false;
    Bytes pixels;
    // Three bytes a colour; stays zero for true colour.
    PaletteColours rgb{};
};

Decoded decode(Bytes shown) {
    Decoded d;
    TPCX pcx;
    // Sff2Data keeps width and height in 16 bits, so a larger picture counts as undecodable here
    // rather than being cut in dataOf.
    if (!pcx.LoadFromBytes(std::move(shown)) || pcx.Width > 0xFFFF || pcx.Height > 0xFFFF) return d;
    d.ok = true;
    d.width = pcx.Width;
    d.height = pcx.Height;
    if (pcx.BitCount == 8) {
        d.pixels.reserve(std::size_t(pcx.Width) * std::size_t(pcx.Height));
        // Copies exactly Width bytes a row, so the pixels are packed without row padding.
        for (int y = 0; y < pcx.Height; ++y) d.pixels.insert(d.pixels.end(), pcx.line(y), pcx.line(y) + pcx.Width);
        d.rgb = pictureColours(pcx);
    } else if (pcx.BitCount < 8) {
        // 1 and 4 bits a pixel: one index a byte, with the picture's own colours.
        const QImage indexed = pcx.toQImage().convertToFormat(QImage::Format_Indexed8);
        // The converted image is all that is needed from here on; clearing the PCX first keeps
        // both from being held while the pixels are copied.
        pcx.Clear();
        d.pixels.reserve(std::size_t(indexed.width()) * std::size_t(indexed.height()));
        for (int y = 0; y < indexed.height(); ++y)
            d.pixels.insert(d.pixels.end(), indexed.constScanLine(y), indexed.constScanLine(y) + indexed.width());
        const QList<QRgb> table = indexed.colorTable();
        // The table may have fewer than 256 colours; the rest stay black.
        for (int c = 0; c < std::min<int>(int(table.size()), 256); ++c) {
            d.rgb[3 * std::size_t(c)] = std::uint8_t(qRed(table[c]));
            d.rgb[3 * std::size_t(c) + 1] = std::uint8_t(qGreen(table[c]));
            d.rgb[3 * std::size_t(c) + 2] = std::uint8_t(qBlue(table[c]));
        }
    } else {
        d.trueColour = true;
        // This format fixes the byte order as red, green, blue, alpha on every platform, with
        // alpha not premultiplied, so rows can be copied as they are.
        const QImage argb = pcx.toQImage().convertToFormat(QImage::Format_RGBA8888);
        pcx.Clear();
        d.pixels.reserve(4 * std::size_t(argb.width()) * std::size_t(argb.height()));
        for (int y = 0; y < argb.height(); ++y)
            d.pixels.insert(d.pixels.end(), argb.constScanLine(y), argb.constScanLine(y) + 4 * std::size_t(argb.width()));
    }
    return d;
}

// The data an encoded picture is stored as: the stream after its 4-byte size.
std::shared_ptr<const Sff2Data> dataOf(const PictureToEncode& p, const EncodedPicture& e) {
    auto d = std::make_shared<Sff2Data>();
    d->Format = std::uint8_t(e.format);
    d->Depth = e.format == Sff2Format::Lz5 ? 5 : p.trueColour ? 32 : 8;
    d->Width = std::uint16_t(p.width);
    d->Height = std::uint16_t(p.height);
    d->Stored.reserve(4 + e.stream.size());
    // The size is that of the decoded pixels, not of the stream: 100 by 50 gives 5,000 for indices
    // and 20,000 for true colour.
    ByteWriter(d->Stored).u32(std::uint32_t(p.width) * std::uint32_t(p.height) * (p.trueColour ? 4 : 1));
    d->Stored.insert(d->Stored.end(), e.stream.begin(), e.stream.end());
    return d;
}

// A batch of changed sprites: shown, decoded, given their entries, encoded.
void storeBatch(const TSFF& sff, std::span<const int> sprites, TSpriteDisplayState& state,
                std::vector<Sff2PaletteEntry>& table, std::uint8_t minor, std::vector<StoredAnew>& out) {
    const std::size_t n = sprites.size();
    // The display rules walk the list in its order.
    std::vector<Bytes> shown(n);
    for (std::size_t k = 0; k < n; ++k) {
        auto data = ShownSpriteData(sff, sprites[k], state);
        if (!data) refuseUndecodable(sprites[k], sff.sprite(sprites[k]));
        shown[k] = std::move(*data);
    }
    std::vector<Decoded> decoded(n);
    // Each call touches only its own slot k, so no locking is needed; moving the PCX data in gives
    // up the batch's hold on it.
    forEachOnCores(n, [&](std::size_t k) { decoded[k] = decode(std::move(shown[k])); });

    std::vector<PictureToEncode> pictures(n);
    std::vector<Bytes> colours(n);
    std::vector<std::uint16_t> palettes(n, 0);
    // Runs in sequence because FindOrAddPalette may add to the shared table, and a later sprite
    // can then find an entry added for an earlier one.
    for (std::size_t k = 0; k < n; ++k) {
        const int i = sprites[k];
        const TSFFSprite& s = sff.sprite(i);
        const Decoded& d = decoded[k];
        if (!d.ok) refuseUndecodable(i, s);
        // Checks the decoded picture too, since a header that could not be parsed passes the
        // earlier test.
        if (d.trueColour && minor == 0) refuseTrueColourIn200(i, s);
        if (!d.trueColour) {
            palettes[k] = FindOrAddPalette(table, s.V2Palette, d.rgb, minor);
            // Colours are read back from the chosen entry, and alpha can come only from there,
            // since the decoded palette has none. The result is 256 colours of four bytes, 1,024
            // in all.
            const auto alpha = paletteAlpha(table, palettes[k]);
            const auto rgb = paletteColoursOrGrey(table, palettes[k]);
            for (std::size_t c = 0; c < 256; ++c) colours[k].insert(colours[k].end(), {rgb[3 * c], rgb[3 * c + 1], rgb[3 * c + 2], alpha[c]});
        }
        pictures[k] = {d.width, d.height, d.pixels, d.trueColour, colours[k]};
    }
    const std::vector<EncodedPicture> encoded = encodeSff2Pictures(pictures, minor);
    // True-colour pictures keep palette 0, as no entry was looked up for them.
    for (std::size_t k = 0; k < n; ++k) out.push_back({sprites[k], dataOf(pictures[k], encoded[k]), palettes[k]});
}

}  // namespace

void refuseTrueColourIn200(int index, const TSFFSprite& s) {
    throw Error(Mensagens::tr("O sprite %1 tem cores reais, que o SFF 2.00 não guarda: salve como 2.01.", "sprites.v200TrueColour")
                    .arg(spriteName(index, s)));
}

std::vector<StoredAnew> storeChangedPictures(const TSFF& sff, std::vector<Sff2PaletteEntry>& table,
                                             std::uint8_t minor, std::size_t batchBytes) {
    std::vector<int> sprites;
    std::vector<std::size_t> sizes;
    for (int i = 0; i < sff.count(); ++i) {
        const TSFFSprite& s = sff.sprite(i);
        if (s.isStored() || !s.PcxData) continue;
        const auto h = PcxHeader::parse(*s.PcxData);
        if (h && minor == 0 && !isIndexed(*h)) refuseTrueColourIn200(i, s);
        sprites.push_back(i);
        // An unreadable header counts as 0 bytes; the sprite still joins a batch, where decoding
        // decides.
        sizes.push_back(h ? decodedBytes(*h) : 0);
    }

    // One state serves all batches, so where a batch ends does not restart the display rules.
    TSpriteDisplayState state;
    state.HoldDisplayPalette = false;
    std::vector<StoredAnew> out;
    out.reserve(sprites.size());
    for (std::size_t from = 0; from < sprites.size();) {
        // The first picture is taken whatever its size, so the loop always advances. With a limit
        // of 100 and sizes 60, 30 and 20, the first batch takes 90 and the third picture starts
        // the next.
        std::size_t to = from + 1, bytes = sizes[from];
        for (; to < sprites.size() && bytes + sizes[to] <= batchBytes; ++to) bytes += sizes[to];
        storeBatch(sff, std::span(sprites).subspan(from, to - from), state, table, minor, out);
        from = to;
    }
    return out;
}

}  // namespace tessaron
