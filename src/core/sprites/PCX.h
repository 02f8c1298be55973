#pragma once

#include "core/common/Error.h"
#include "core/common/Messages.h"
#include "core/sprites/Image.h"
#include "core/sprites/PcxHeader.h"

#include <QString>

#include <span>

class QIODevice;

namespace tessaron {

// Raised inside the decoder for a layout it cannot decode; never leaves it.
class EUnsupportedImage : public Error {
public:
    EUnsupportedImage() : Error(Mensagens::tr("Formato de arquivo não suportado!", "sprites.unsupported")) {}
};

// PCX data and the picture decoded from it. Data keeps the bytes exactly as
// loaded, also when decoding fails, so that saving writes them back unchanged.
class TPCX : public TImage {
public:
    std::uint8_t Planes = 0;
    std::uint32_t BytesPerLine = 0;
    std::array<std::uint8_t, kPcxHeaderSize> Header{};
    Bytes Data;
    // Whether the colours came from the data rather than a built-in palette.
    bool HasOwnPalette = false;

    // Each returns whether a picture was decoded; a failed decode is quiet
    // and leaves the picture empty.
    bool LoadFromStream(QIODevice& stream);  // the whole stream; its position is kept
    bool LoadFromFile(const QString& fileName);  // throws Error when the file cannot be read
    bool LoadFromBytes(Bytes data);
    void SaveToStream(QIODevice& stream) const;
    void SaveToFile(const QString& fileName) const;
    static bool IsPCXFile(const QString& fileName);
    void Clear();

    void Assign(const TPCX& source) { LoadFromBytes(source.Data); }
    // Encodes the bitmap and loads the result.
    void Assign(const TImage& bitmap);
    void AssignTo(TPCX& destination) const { destination.LoadFromBytes(Data); }
    // An empty picture leaves the image as it is.
    void AssignTo(QImage& image) const;

private:
    bool Decode();
    void choosePalette(const PcxHeader& h);
    void decodePixels();
};

}  // namespace tessaron
