#pragma once

#include "core/common/Bytes.h"
#include "core/sprites/Image.h"
#include "core/sprites/PCX.h"
#include "core/sprites/PCXEncoder.h"
#include "core/sprites/SFF.h"
#include "core/sprites/SpriteDisplay.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace tessaron::testing {

// An 8-bit picture whose pixel (x, y) is pixel(x, y) and whose colour i is
// (i, 255 - i, seed).
template <class F>
TImage picture8(int w, int h, F pixel, std::uint8_t seed = 7) {
    TImage img;
    img.allocate(w, h, 8);
    for (int i = 0; i < 256; ++i) img.setColor(i, std::uint8_t(i), std::uint8_t(255 - i), seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.line(y)[x] = std::uint8_t(pixel(x, y));
    return img;
}

inline Bytes encode(const TImage& img) {
    TPCXEncoder e;
    e.Encode(img);
    return e.Output;
}

// Complete 8-bit PCX data of a small picture, palette seeded by seed.
inline Bytes pcx8(int w, int h, std::uint8_t seed = 7) {
    return encode(picture8(w, h, [](int x, int y) { return (x + 3 * y) % 256; }, seed));
}

inline std::unique_ptr<TSFFSprite> spriteWith(std::optional<Bytes> data, std::uint16_t group = 0,
                                              std::uint16_t image = 0, std::uint8_t samePalette = 0) {
    auto s = std::make_unique<TSFFSprite>();
    s->PcxData = std::move(data);
    s->Group = group;
    s->ImageNo = image;
    s->SamePalette = samePalette;
    return s;
}

// PCX data without its 768-byte palette tail.
inline Bytes withoutPalette(Bytes d) {
    d.resize(d.size() - 768);
    return d;
}

inline Bytes filled(std::size_t n, std::uint8_t v) { return Bytes(n, v); }

inline Bytes saveToBytes(TSFF& sff) {
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    sff.Save(buf);
    const QByteArray& a = buf.data();
    return Bytes(a.begin(), a.end());
}

inline void loadFromBytes(TSFF& sff, const Bytes& bytes) {
    QByteArray a(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    QBuffer buf(&a);
    buf.open(QIODevice::ReadOnly);
    sff.Load(buf);
}

// The picture the sprite tab shows for the sprite right after opening the
// list; empty when it shows none.
inline TPCX shownPcx(const TSFF& sff, int index) {
    TSpriteDisplayState state;
    TakeOpeningPalette(sff, state);
    TPCX pcx;
    if (const auto data = ShownSpriteData(sff, index, state)) pcx.LoadFromBytes(*data);
    return pcx;
}

// An 8-bit picture's pixels, top row first, and its 256 colours as red,
// green, blue.
inline Bytes indicesOf(const TPCX& pcx) {
    Bytes out;
    for (int y = 0; y < pcx.Height; ++y) out.insert(out.end(), pcx.line(y), pcx.line(y) + pcx.Width);
    return out;
}
inline Bytes coloursOf(const TPCX& pcx) {
    Bytes out;
    for (int i = 0; i < 256 && pcx.BitCount == 8; ++i) {
        const QRgb c = pcx.color(i);
        out.insert(out.end(), {std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c))});
    }
    return out;
}

// What each sprite shows right after opening the list: an 8-bit picture's
// pixels and colours, a 24-bit one as a picture.
struct ShownSprites {
    std::vector<Bytes> indices, colours;
    std::vector<QImage> pictures;
    bool operator==(const ShownSprites&) const = default;
};
inline ShownSprites shownSprites(const TSFF& sff) {
    ShownSprites s;
    for (int i = 0; i < sff.count(); ++i) {
        const TPCX pcx = shownPcx(sff, i);
        s.indices.push_back(indicesOf(pcx));
        s.colours.push_back(coloursOf(pcx));
        s.pictures.push_back(pcx.BitCount == 24 ? pcx.toQImage() : QImage());
    }
    return s;
}

// The picture as a PNG file's bytes.
inline Bytes pngBytes(const QImage& image) {
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "PNG");
    return Bytes(buf.data().begin(), buf.data().end());
}

}  // namespace tessaron::testing
