#include "core/sprites/Sff2Picture.h"

#include "core/common/Messages.h"
#include "core/sprites/Image.h"
#include "core/sprites/PCXEncoder.h"
#include "core/sprites/PcxHeader.h"
#include "core/sprites/PictureChecks.h"
#include "core/sprites/SpriteCodecs.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <cstring>

namespace tessaron::sff2 {

namespace {

// A PNG stream gives at most about 1032 bytes of image data per byte, and
// a byte of image data at most 8 pixels.
constexpr std::uint64_t kMaxPngPixelsPerByte = 8 * 1040;

class SpriteConverter {
public:
    SpriteConverter(const Colours& colours, std::size_t index, const Sff2SpriteNode& node,
                    std::span<const std::uint8_t> data, Converted& out)
        : colours_(colours), index_(index), node_(node), data_(data), out_(out) {}

    void run() {
        const auto format = Sff2Format(node_.Format);
        switch (format) {
        case Sff2Format::Raw:
            if (node_.Depth > 8) return unreadable(Mensagens::tr("sua profundidade de cor não é lida", "sprites.sff2Depth"));
            return palettised(format, data_);
        case Sff2Format::Rle8:
        case Sff2Format::Rle5:
        case Sff2Format::Lz5:
            if (data_.size() < 4) return unreadable(Mensagens::tr("seus dados estão incompletos", "sprites.sff2Incomplete"));
            return palettised(format, data_.subspan(4));
        case Sff2Format::Png8:
        case Sff2Format::Png24:
        case Sff2Format::Png32:
            if (data_.size() < 4) return unreadable(Mensagens::tr("seus dados estão incompletos", "sprites.sff2Incomplete"));
            return png(data_.subspan(4));
        }
        unreadable(Mensagens::tr("seu formato (%1) é desconhecido", "sprites.sff2Format").arg(node_.Format));
    }

private:
    QString sprite() const { return spriteName(index_, node_); }
    void warn(const QString& text) { out_.warnings.push_back(text.toStdString()); }

    bool sizeFits(std::uint64_t w, std::uint64_t h, std::uint64_t maxPixels) {
        if (w == 0 || h == 0 || w > std::uint64_t(kMaxPcxSide) || h > std::uint64_t(kMaxPcxSide)) {
            unreadable(Mensagens::tr("tem um tamanho que não é lido (%1x%2)", "sprites.sff2Size").arg(w).arg(h));
            return false;
        }
        if (w * h > maxPixels) {
            unreadable(Mensagens::tr("tem dados curtos demais para o seu tamanho", "sprites.sff2TooShort"));
            return false;
        }
        return true;
    }

    // What cannot be read becomes a picture of one transparent pixel, so
    // that the sprite keeps its place and fields.
    void unreadable(const QString& why) {
        warn(Mensagens::tr("O sprite %1 não pôde ser lido: %2; fica com uma figura vazia.", "sprites.sff2Unreadable").arg(sprite(), why));
        out_.trueColour = false;
        out_.argb = QImage();
        out_.pcx = encodePcx8(Bytes(1, 0), 1, 1, colours_);
    }

    void palettised(Sff2Format format, std::span<const std::uint8_t> stream) {
        const int w = node_.Width, h = node_.Height;
        if (!sizeFits(std::uint64_t(w), std::uint64_t(h), maxStreamPixels(format, stream.size()))) return;
        Bytes pixels(std::size_t(w) * std::size_t(h), 0);
        StreamEnd end = StreamEnd::Complete;
        switch (format) {
        case Sff2Format::Raw: end = decodeRaw(stream, pixels); break;
        case Sff2Format::Rle8: end = decodeRle8(stream, pixels); break;
        case Sff2Format::Rle5: end = decodeRle5(stream, pixels); break;
        default: end = decodeLz5(stream, pixels); break;
        }
        if (end == StreamEnd::Short) warn(Mensagens::tr("O sprite %1 tem dados que terminam antes do fim da figura; o resto fica transparente.", "sprites.sff2Short").arg(sprite()));
        if (end == StreamEnd::Overrun) warn(Mensagens::tr("O sprite %1 tem dados que passam do fim da figura; o excesso foi ignorado.", "sprites.sff2Overrun").arg(sprite()));
        if (end == StreamEnd::Damaged)
            warn(Mensagens::tr("O sprite %1 tem dados danificados; a figura fica transparente a partir do dano.", "sprites.sff2Damage").arg(sprite()));
        out_.pcx = encodePcx8(pixels, w, h, colours_);
    }

    void png(std::span<const std::uint8_t> stream) {
        const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(stream.data()),
                                                         qsizetype(stream.size()));
        // Qt's PNG library prints its complaints itself: a stream it would
        // complain about is not given to it.
        if (!IsSoundPng(stream)) return unreadable(Mensagens::tr("sua figura PNG está danificada", "sprites.sff2Png"));
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        const QSize size = reader.size();
        if (!size.isValid()) return unreadable(Mensagens::tr("sua figura PNG está danificada", "sprites.sff2Png"));
        if (!sizeFits(std::uint64_t(size.width()), std::uint64_t(size.height()), kMaxPngPixelsPerByte * stream.size()))
            return;
        QImage image;
        if (!reader.read(&image) || image.size() != size) return unreadable(Mensagens::tr("sua figura PNG está danificada", "sprites.sff2Png"));
        const bool indexed = image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
                             image.format() == QImage::Format_MonoLSB || image.format() == QImage::Format_Grayscale8;
        if (Sff2Format(node_.Format) == Sff2Format::Png8 && indexed) return pngIndices(image);
        trueColour(image);
    }

    // The picture's own colours are not used: the sprite's palette is.
    void pngIndices(QImage image) {
        if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB)
            image = image.convertToFormat(QImage::Format_Indexed8);
        const int w = image.width(), h = image.height();
        Bytes pixels(std::size_t(w) * std::size_t(h));
        for (int y = 0; y < h; ++y)
            std::memcpy(pixels.data() + std::size_t(y) * std::size_t(w), image.constScanLine(y), std::size_t(w));
        out_.pcx = encodePcx8(pixels, w, h, colours_);
    }

    // Colours as stored, whatever their alpha: not blended with anything.
    void trueColour(const QImage& image) {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        TImage img;
        img.allocate(argb.width(), argb.height(), 24);
        for (int y = 0; y < img.Height; ++y) {
            const QRgb* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            std::uint8_t* dst = img.line(y);
            for (int x = 0; x < img.Width; ++x) {
                dst[3 * x] = std::uint8_t(qBlue(src[x]));
                dst[3 * x + 1] = std::uint8_t(qGreen(src[x]));
                dst[3 * x + 2] = std::uint8_t(qRed(src[x]));
                out_.alphaDropped = out_.alphaDropped || qAlpha(src[x]) != 255;
            }
        }
        TPCXEncoder e;
        e.Encode(img);
        out_.pcx = std::move(e.Output);
        out_.trueColour = true;
        out_.argb = argb;
    }

    const Colours& colours_;
    std::size_t index_;
    const Sff2SpriteNode& node_;
    std::span<const std::uint8_t> data_;
    Converted& out_;
};

}  // namespace

Bytes encodePcx8(std::span<const std::uint8_t> pixels, int w, int h, const Colours& colours) {
    TImage img;
    img.allocate(w, h, 8);
    for (int k = 0; k < 256; ++k) img.setColor(k, colours[3 * k], colours[3 * k + 1], colours[3 * k + 2]);
    for (int y = 0; y < h; ++y) std::memcpy(img.line(y), pixels.data() + std::size_t(y) * std::size_t(w), std::size_t(w));
    TPCXEncoder e;
    e.Encode(img);
    return std::move(e.Output);
}

void convertSprite(const Colours& colours, std::size_t index, const Sff2SpriteNode& node,
                   std::span<const std::uint8_t> data, Converted& out) {
    SpriteConverter(colours, index, node, data, out).run();
}

}  // namespace tessaron::sff2
