#include "sprites/PictureFiles.h"

#include "common/FileIO.h"
#include "sprites/PCXEncoder.h"

#include <QBuffer>
#include <QFileInfo>

namespace tessaron {

namespace {

int bmpBitCount(const Bytes& file) {
    if (file.size() < 30 || file[0] != 'B' || file[1] != 'M') return 0;
    const std::uint32_t infoSize = std::uint32_t(file[14]) | (std::uint32_t(file[15]) << 8) |
                                   (std::uint32_t(file[16]) << 16) | (std::uint32_t(file[17]) << 24);
    const std::size_t at = infoSize == 12 ? 24 : 28;  // the old OS/2 header has 16-bit sizes
    return file[at] | (file[at + 1] << 8);
}

}  // namespace

TImage loadPictureFile(const QString& fileName) {
    const Bytes file = readWholeFile(fileName);
    QImage image;
    if (!image.loadFromData(file.data(), int(file.size())))
        throw Error("Não foi possível ler a imagem \"" + fileName.toStdString() + "\".");
    int bits = 0;
    if (QFileInfo(fileName).suffix().compare("bmp", Qt::CaseInsensitive) == 0) {
        bits = bmpBitCount(file);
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

void savePictureFile(const QImage& picture, const QString& fileName) {
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext != "png" && ext != "bmp")
        throw Error("Formato de imagem não suportado: \"" + fileName.toStdString() + "\".");
    QImage out = picture;
    if (ext == "bmp" && (out.format() == QImage::Format_Mono || out.format() == QImage::Format_MonoLSB))
        out = out.convertToFormat(QImage::Format_Indexed8);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!out.save(&buffer, ext == "png" ? "PNG" : "BMP"))
        throw Error("Não foi possível gravar a imagem \"" + fileName.toStdString() + "\".");
    const QByteArray& bytes = buffer.data();
    writeFileAtomic(fileName, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        std::size_t(bytes.size())));
}

}  // namespace tessaron
