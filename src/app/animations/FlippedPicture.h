#pragma once

#include "animations/FramePlacement.h"

#include <QImage>

namespace tessaron::app {

// The picture mirrored as a frame's flip says (a half turn for both).
inline QImage flippedPicture(const QImage& picture, FrameFlip flip) {
    if (flip == FrameFlip::None) return picture;
    return picture.mirrored(flip != FrameFlip::Vertical, flip != FrameFlip::Horizontal);
}

}  // namespace tessaron::app
