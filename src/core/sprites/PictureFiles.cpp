#include "core/sprites/PictureFiles.h"

#include "core/common/FileIO.h"
#include "core/common/Messages.h"
#include "core/common/QtMessages.h"
#include "core/sprites/PCX.h"
#include "core/sprites/PCXEncoder.h"
#include "core/sprites/PictureChecks.h"

#include <QBuffer>
#include <QFileInfo>

#include <unordered_map>

namespace tessaron {

namespace {

QImage readCheckedImage(const Bytes& file, const QString& fileName) {
    CheckPictureFile(file, fileName);
    QImage image;
    // A picture Qt complains about is not trusted, even when it gave one.
    QtMessageCatcher complaints;
    const bool read = image.loadFromData(file.data(), int(file.size()));
    if (read && complaints.any()) RefuseDamagedPicture(fileName);
    if (!read) throw Error(Mensagens::tr("Não foi possível ler a imagem \"%1\".", "pictures.cannotRead").arg(fileName));
    return image;
}

// A picture of at most 256 colours as 8 bits with its palette: an indexed
// one keeps its palette, a true-colour one gets its colours in the order they
// first appear (so the top-left pixel, usually the background, is entry 0).
// Transparency is not kept: a pixel counts by its colour alone.
TImage eightBitPicture(const QImage& image, const QString& fileName) {
    if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
        image.format() == QImage::Format_MonoLSB)
        return TImage::fromQImage(image, 8);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    std::unordered_map<QRgb, int> entries;
    QList<QRgb> table;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* dst = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = src[x] | 0xFF000000u;
            auto [it, added] = entries.try_emplace(c, int(table.size()));
            if (added) {
                if (table.size() == 256) throw Error(tooManyColoursText(fileName));
                table.push_back(c);
            }
            dst[x] = uchar(it->second);
        }
    }
    indexed.setColorTable(table);
    return TImage::fromQImage(indexed, 8);
}

}  // namespace

std::string tooManyColoursText(const QString& fileName) {
    return Mensagens::tr("A imagem \"%1\" tem mais de 256 cores; um sprite aceita só imagens de até 256 cores.",
                        "pictures.tooManyColours")
        .arg(fileName)
        .toStdString();
}

TImage loadPictureFile(const QString& fileName) {
    const Bytes file = readWholeFile(fileName, SizeClass::Picture);
    const QImage image = readCheckedImage(file, fileName);
    const int bmpBits = BmpBitCount(file);
    int bits = 0;
    if (bmpBits != 0) {
        bits = bmpBits;
        if (bits != 1 && bits != 4 && bits != 8) bits = 24;
        if (image.format() != QImage::Format_Indexed8 && image.format() != QImage::Format_Mono &&
            image.format() != QImage::Format_MonoLSB)
            bits = 24;
    }
    return TImage::fromQImage(image, bits);
}

Bytes encodeBmpFile(const QString& fileName) {
    TPCXEncoder encoder;
    encoder.Encode(loadPictureFile(fileName));
    return std::move(encoder.Output);
}

Bytes encodePngFile(const QString& fileName) { return encodePngPicture(readPngFile(fileName), fileName); }

QImage readPngFile(const QString& fileName) {
    return readCheckedImage(readWholeFile(fileName, SizeClass::Picture), fileName);
}

Bytes encodePngPicture(const QImage& picture, const QString& fileName) {
    TPCXEncoder encoder;
    encoder.Encode(eightBitPicture(picture, fileName));
    return std::move(encoder.Output);
}

Bytes readPcxFile(const QString& fileName) {
    Bytes data = readWholeFile(fileName, SizeClass::Picture);
    // A sprite's data is shown by decoding it: what does not decode would be
    // a sprite that silently shows the picture before it. An empty file is
    // left to the caller (an inserted sprite then has no data).
    if (TPCX pcx; !data.empty() && !pcx.LoadFromBytes(data)) RefuseDamagedPicture(fileName);
    return data;
}

std::optional<Bytes> SpriteDataFromPictureFile(const QString& fileName, OtherPictureFiles others) {
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == "bmp") return encodeBmpFile(fileName);
    if (ext == "png") return encodePngFile(fileName);
    if (ext == "pcx" || others == OtherPictureFiles::AsBytes) return readPcxFile(fileName);
    return std::nullopt;
}

Bytes encodePicture(const QImage& picture, const QString& format) {
    QImage out = picture;
    if (format == "bmp" && (out.format() == QImage::Format_Mono || out.format() == QImage::Format_MonoLSB))
        out = out.convertToFormat(QImage::Format_Indexed8);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!out.save(&buffer, format == "png" ? "PNG" : "BMP")) throw Error(Mensagens::tr("Não foi possível gravar a imagem.", "pictures.cannotSave"));
    const QByteArray& bytes = buffer.data();
    return Bytes(bytes.begin(), bytes.end());
}

void savePictureFile(const QImage& picture, const QString& fileName) {
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext != "png" && ext != "bmp")
        throw Error(Mensagens::tr("Formato de imagem não suportado: \"%1\".", "pictures.unsupported").arg(fileName));
    Bytes bytes;
    try {
        bytes = encodePicture(picture, ext);
    } catch (const Error&) {
        throw Error(Mensagens::tr("Não foi possível gravar a imagem \"%1\".", "pictures.cannotSaveFile").arg(fileName));
    }
    writeFileAtomic(fileName, bytes);
}

}  // namespace tessaron
