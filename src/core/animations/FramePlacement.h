#pragma once

#include <QPoint>
#include <QSize>

#include <string_view>

namespace tessaron {

// Where the sprite view puts a frame: its picture under the sprite cross,
// moved by the frame's offset and mirrored as its flip says, and the AIR
// cross on the frame's axis.

enum class FrameFlip { None, Horizontal, Vertical, Both };

// Only "H", "V", "VH" and "HV", compared exactly, mirror the picture.
FrameFlip FrameFlipOf(std::string_view flip);

struct FramePlacement {
    QPoint airCross;  // top-left of the AIR cross
    QPoint picture;   // top-left of the picture, after the flip
    FrameFlip flip = FrameFlip::None;

    bool operator==(const FramePlacement&) const = default;
};

// spriteCross: top-left of the sprite cross; axis: the axis of the sprite
// shown; picture: its size; offset: the frame's X and Y. A mirrored picture
// has its mirrored axis point on the AIR cross's mark.
FramePlacement PlaceFrame(QPoint spriteCross, QPoint axis, QSize picture, QPoint offset, std::string_view flip);

}  // namespace tessaron
