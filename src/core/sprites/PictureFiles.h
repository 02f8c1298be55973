#pragma once

#include "core/common/Bytes.h"
#include "core/sprites/Image.h"

#include <QImage>
#include <QString>

#include <optional>
#include <string>

namespace tessaron {

// A BMP or PNG file as a bitmap with its palette. For BMP files the depth is
// the file's own (1, 4, 8 or 24 bits; 16 and 32 become 24), read from its
// header, since QImage loads 4- and 8-bit files alike. Other files: 1 bit
// for monochrome images, 8 for indexed ones, 24 for the rest.
TImage loadPictureFile(const QString& fileName);

// A BMP file encoded to PCX data with its palette.
Bytes encodeBmpFile(const QString& fileName);
// A PNG file encoded to 8-bit PCX data with its palette: an indexed PNG
// keeps its palette; a true-colour one of at most 256 colours is converted;
// more colours are refused (tooManyColoursText).
Bytes encodePngFile(const QString& fileName);
std::string tooManyColoursText(const QString& fileName);
// The two halves of encodePngFile: the PNG file's picture, read and checked,
// and that picture encoded (fileName names the file in the refusal).
QImage readPngFile(const QString& fileName);
Bytes encodePngPicture(const QImage& picture, const QString& fileName);

enum class OtherPictureFiles { Skip, AsBytes };

// A PCX file's bytes, unchanged; a file that does not decode as PCX is
// refused as damaged (RefuseDamagedPicture), an empty one given as it is.
Bytes readPcxFile(const QString& fileName);

// What a picture file becomes as a sprite's data, by its extension in small
// letters: ".pcx" readPcxFile, ".bmp" encodeBmpFile, ".png"
// encodePngFile. Other files give none ("Inserir" makes a sprite without
// data), or with AsBytes readPcxFile ("Abrir imagem"). Throws Error when
// the file cannot be read or is refused.
std::optional<Bytes> SpriteDataFromPictureFile(const QString& fileName,
                                               OtherPictureFiles others = OtherPictureFiles::Skip);

// The picture as the bytes of a PNG or BMP file (format "png" or "bmp");
// BMP files of pictures with a palette are 8-bit. Throws Error.
Bytes encodePicture(const QImage& picture, const QString& format);

// Writes the picture as PNG or BMP, by the file's extension; BMP files of
// pictures with a palette are 8-bit. Atomic; throws Error.
void savePictureFile(const QImage& picture, const QString& fileName);

}  // namespace tessaron
