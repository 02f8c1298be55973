#pragma once

#include "core/common/Bytes.h"

#include <QString>

namespace tessaron {

// Checks a BMP or PNG file before Qt reads it, since Qt takes some damaged
// files with a flood of complaints on stderr (a 1-bit BMP announcing 256
// colours) or lets its PNG library print them (a damaged chunk). Throws
// Error "A imagem "name" está danificada." for a file that fails.
// BMP: the header's sizes, depth and colour count. PNG: IsSoundPng. Other
// files pass unchecked.
void CheckPictureFile(std::span<const std::uint8_t> file, const QString& fileName);

// Whether a PNG stream is one that Qt's PNG library reads without printing a
// complaint of its own on stderr: every chunk lies in the stream and matches
// its checksum, the header's fields are those the library takes (sides up to
// kMaxPcxSide), no critical chunk is unknown or out of place, a palette comes
// before the pixels of a palettised picture, and the pixels inflate.
bool IsSoundPng(std::span<const std::uint8_t> png);

// The bits per pixel a BMP header gives, 0 for other files.
int BmpBitCount(std::span<const std::uint8_t> file);

[[noreturn]] void RefuseDamagedPicture(const QString& fileName);

}  // namespace tessaron
