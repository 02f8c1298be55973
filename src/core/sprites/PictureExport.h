#pragma once

#include "core/common/Bytes.h"
#include "core/sprites/SFF.h"
#include "core/sprites/SpriteDisplay.h"

#include <QImage>
#include <QString>

#include <string>
#include <vector>

namespace tessaron {

enum class PictureFormat { Pcx, Bmp, Png };

// ".pcx", ".bmp" or ".png".
const char* PictureExtension(PictureFormat format);

// One file of an export: PCX data and the file it becomes. PCX files get
// the data unchanged, BMP and PNG files the picture decoded from it.
struct PictureJob {
    int index = 0;  // the sprite's position, for the report
    QString path;
    Bytes pcx;
    PictureFormat format = PictureFormat::Png;
    QImage picture;  // when set, what BMP and PNG files get instead: a true-colour picture with its alpha
};

struct ExportReport {
    int written = 0;
    std::vector<int> undecodable;  // sprites whose data is no picture: nothing written for them
    std::vector<std::string> errors;  // files that could not be written, one line each
};

// Decodes and encodes the jobs on all cores and writes the files as one
// AtomicFileBatch: each through a temporary name, one flush to the disk for
// all, then the renames. A failed file leaves nothing behind.
ExportReport WritePictures(std::vector<PictureJob> jobs);

// "Salvar todas as imagens...": every sprite shown in list order; each one
// with data becomes the file chosenName + "0" + its position + extension,
// as PCX its own data with the display palette appended when it shares the
// previous palette, as BMP or PNG the picture as shown (a stored true-colour
// one with its alpha, StoredTrueColour). Sprites without data (linked ones)
// are skipped, so their positions leave gaps.
std::vector<PictureJob> SaveAllImagesJobs(const TSFF& sff, TSpriteDisplayState& state, const QString& chosenName,
                                          PictureFormat format);

// What "Salvar imagem..." writes as BMP or PNG, from the picture the sprite
// view shows (SpriteViewPicture): that picture, but with the colours of a
// picture with a palette opaque, as every export of a palettised sprite
// writes them (the alpha of a 2.01 palette is how the view draws them). A
// true-colour picture keeps its alpha (in PNG; BMP holds the colours alone).
QImage PictureToSave(const QImage& shown);

}  // namespace tessaron
