#pragma once

#include <QImage>
#include <QString>

class QIODevice;

namespace tessaron {

// A bitmap that loads PCX data (through TPCXFile) when loaded from a stream
// or a ".pcx" file. Throws EGraphicFormat for data it cannot read.
class TPCXBitmap : public QImage {
public:
    using QImage::QImage;
    void LoadFromStream(QIODevice& stream);
    void LoadFromFile(const QString& fileName);

    static constexpr const char* kExtension = "PCX";
    static constexpr const char* kDescription = "PCX-Format";
};

}  // namespace tessaron
