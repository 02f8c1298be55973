/*
 * Loads PCX data by decoding it in a temporary TPCXFile and taking its bitmap only on success, so
 * a throwing load leaves this bitmap unchanged.
 */
#include "core/sprites/PCXBitmap.h"

#include "core/common/FileIO.h"
#include "core/sprites/PCXFile.h"

namespace tessaron {

void TPCXBitmap::LoadFromStream(QIODevice& stream) {
    TPCXFile file;
    file.LoadFromStream(stream);
    QImage::operator=(file.Bitmap);
}

void TPCXBitmap::LoadFromFile(const QString& fileName) {
    const Bytes data = readWholeFile(fileName, SizeClass::Picture);
    TPCXFile file;
    file.LoadFromBytes(data);
    QImage::operator=(file.Bitmap);
}

}  // namespace tessaron
