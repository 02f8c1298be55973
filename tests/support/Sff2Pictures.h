#pragma once

#include "Corpus.h"

#include "core/sprites/Sff2Records.h"
#include "core/sprites/SpriteCodecs.h"

#include <QFile>
#include <QImage>

#include <cstring>
#include <string>
#include <vector>

// The indexed pictures of the SFF v2 files of the shared corpus, decoded
// with the program's own reader and decoders, each with the size of the
// stream its file holds it in: what the encoders are tried on and measured
// against.
namespace tessaron::testing {

struct StoredPicture {
    std::string name;  // file:index
    int width = 0, height = 0;
    Sff2Format format = Sff2Format::Raw;
    std::size_t storedBytes = 0;  // the stream, without its 4-byte size
    Bytes pixels;
};

inline bool decodedInto(Sff2Format format, std::span<const std::uint8_t> stream, StoredPicture& p) {
    p.pixels.assign(std::size_t(p.width) * std::size_t(p.height), 0);
    switch (format) {
    case Sff2Format::Raw: return decodeRaw(stream, p.pixels) == StreamEnd::Complete;
    case Sff2Format::Rle8: return decodeRle8(stream, p.pixels) == StreamEnd::Complete;
    case Sff2Format::Rle5: return decodeRle5(stream, p.pixels) == StreamEnd::Complete;
    case Sff2Format::Lz5: return decodeLz5(stream, p.pixels) == StreamEnd::Complete;
    case Sff2Format::Png8: {
        QImage image = QImage::fromData(stream.data(), int(stream.size()), "png");
        if (image.format() != QImage::Format_Indexed8) image = image.convertToFormat(QImage::Format_Indexed8);
        if (image.width() != p.width || image.height() != p.height) return false;
        for (int y = 0; y < p.height; ++y)
            std::memcpy(p.pixels.data() + std::size_t(y) * std::size_t(p.width), image.constScanLine(y), std::size_t(p.width));
        return true;
    }
    default: return false;
    }
}

// Every sprite with data of an indexed format (raw of 8 bits, RLE8, RLE5,
// LZ5, PNG8) of every corpus file of version 2; none without the corpus.
inline std::vector<StoredPicture> corpusV2Pictures() {
    std::vector<StoredPicture> out;
    if (!haveCorpus()) return out;
    for (const QString& path : corpusFilesDeep({"*.sff", "*.SFF"})) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray all = f.readAll();
        if (all.size() < 16 || all[15] != 2) continue;
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(all.constData()), std::size_t(all.size()));
        sff2::MemorySource src(bytes);
        const sff2::Header h = sff2::readHeader(src);
        sff2::SpriteList list(src, h);
        for (std::size_t i = 0; i < h.spriteCount; ++i) {
            const Sff2SpriteNode n = list.at(i);
            const auto format = Sff2Format(n.Format);
            const bool indexed = format == Sff2Format::Raw ? n.Depth == 8
                                                           : format == Sff2Format::Rle8 || format == Sff2Format::Rle5 ||
                                                                 format == Sff2Format::Lz5 || format == Sff2Format::Png8;
            const std::size_t skip = format == Sff2Format::Raw ? 0 : 4;
            if (n.Length <= skip || !indexed || !sff2::within(h.blockOffset(n) + n.Offset, n.Length, src.size())) continue;
            StoredPicture p;
            p.name = QDir(corpusDir()).relativeFilePath(path).toStdString() + ":" + std::to_string(i);
            p.width = n.Width;
            p.height = n.Height;
            p.format = format;
            p.storedBytes = n.Length - skip;
            if (decodedInto(format, bytes.subspan(std::size_t(h.blockOffset(n) + n.Offset + skip), p.storedBytes), p))
                out.push_back(std::move(p));
        }
    }
    return out;
}

}  // namespace tessaron::testing
