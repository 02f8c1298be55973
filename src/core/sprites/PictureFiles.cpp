#include "sprites/PictureFiles.h"

#include "common/FileIO.h"
#include "common/QtMessages.h"
#include "sprites/PCXEncoder.h"
#include "sprites/PictureChecks.h"

#include <QBuffer>
#include <QFileInfo>

namespace tessaron {

TImage loadPictureFile(const QString& fileName) {
    const Bytes file = readWholeFile(fileName);
    CheckPictureFile(file, fileName);
    const int bmpBits = BmpBitCount(file);
    QImage image;
    {
        // A picture Qt complains about is not trusted, even when it gave one.
        QtMessageCatcher complaints;
        const bool read = image.loadFromData(file.data(), int(file.size()));
        if (read && complaints.any()) RefuseDamagedPicture(fileName);
        if (!read) throw Error("Não foi possível ler a imagem \"" + fileName.toStdString() + "\".");
    }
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

Bytes encodePicture(const QImage& picture, const QString& format) {
    QImage out = picture;
    if (format == "bmp" && (out.format() == QImage::Format_Mono || out.format() == QImage::Format_MonoLSB))
        out = out.convertToFormat(QImage::Format_Indexed8);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!out.save(&buffer, format == "png" ? "PNG" : "BMP")) throw Error("Não foi possível gravar a imagem.");
    const QByteArray& bytes = buffer.data();
    return Bytes(bytes.begin(), bytes.end());
}

void savePictureFile(const QImage& picture, const QString& fileName) {
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext != "png" && ext != "bmp")
        throw Error("Formato de imagem não suportado: \"" + fileName.toStdString() + "\".");
    Bytes bytes;
    try {
        bytes = encodePicture(picture, ext);
    } catch (const Error&) {
        throw Error("Não foi possível gravar a imagem \"" + fileName.toStdString() + "\".");
    }
    writeFileAtomic(fileName, bytes);
}

}  // namespace tessaron
