#pragma once

#include "core/common/Bytes.h"
#include "core/sprites/Sff2Data.h"

#include <QImage>

#include <cstdint>
#include <memory>

namespace tessaron {

// A picture to be stored in an SFF v2 file: indexed pixels (one byte each,
// rows top first) or a true-colour image.
struct PictureToStore {
    int width = 0, height = 0;
    Bytes indices;  // empty for true colour
    QImage trueColour;
};

// The picture as a file of version 2.minor stores it, in the literal block.
// Indexed pictures are stored raw; true colour as PNG32 (2.01 only: the
// caller refuses it for 2.00).
std::shared_ptr<const Sff2Data> storePicture(const PictureToStore& picture, std::uint8_t minor);

}  // namespace tessaron
