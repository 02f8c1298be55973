#pragma once

#include "core/common/Error.h"
#include "core/common/Messages.h"
#include "core/sprites/PcxHeader.h"

#include <QImage>

#include <span>

class QIODevice;

namespace tessaron {

class EGraphicFormat : public Error {
public:
    using Error::Error;
};

// The PCX reader and writer that works on a bitmap (a QImage): 8-bit
// pictures as Format_Indexed8 with 256 colours, true colour as
// Format_RGB888. Lines are coded one by one; runs never cross them.
class TPCXFile {
public:
    PcxHeader Header;
    // 0: 16 colours in 4 planes of 1 bit; 1: 256 colours; 2: true colour in 3 planes.
    std::uint8_t Mode = 0;
    QImage Bitmap;

    // Indexed and monochrome pictures are taken as 256 colours, everything
    // else as true colour.
    void AssignBitmap(const QImage& bitmap);
    void SaveToStream(QIODevice& stream);
    Bytes SaveToBytes();
    // Throws EGraphicFormat; Bitmap keeps what was decoded before the error.
    void LoadFromStream(QIODevice& stream);
    void LoadFromBytes(std::span<const std::uint8_t> data);

private:
    void encodeLine(Bytes& out, const std::uint8_t* line, std::size_t n) const;
};

inline constexpr MessageText kPcxVersionText =
    QT_TRANSLATE_NOOP3("Mensagens", "Versão de PCX inválida (é preciso a versão 5)", "sprites.pcxVersion");
inline constexpr const char* kPcxErrorText = "PCX Error";

}  // namespace tessaron
