/*
 * Places a frame's picture so that its axis point, mirrored or not, falls on the mark of the AIR
 * cross.
 */
#include "core/animations/FramePlacement.h"

#include "core/animations/BoxGeometry.h"

namespace tessaron {

FrameFlip FrameFlipOf(std::string_view flip) {
    if (flip == "H") return FrameFlip::Horizontal;
    if (flip == "V") return FrameFlip::Vertical;
    if (flip == "VH" || flip == "HV") return FrameFlip::Both;
    return FrameFlip::None;
}

FramePlacement PlaceFrame(QPoint spriteCross, QPoint axis, QSize picture, QPoint offset, std::string_view flip) {
    FramePlacement p;
    p.flip = FrameFlipOf(flip);
    p.airCross = spriteCross + offset;
    const QPoint mark = p.airCross + QPoint(kCrossMark, kCrossMark);
    p.picture = mark - axis;
    // With the mark at 107, the axis at 10 and a width of 30, the left edge moves from 97 to 87,
    // matching DrawSprite's mirrored offset of -20.
    if (p.flip == FrameFlip::Horizontal || p.flip == FrameFlip::Both) p.picture.setX(mark.x() + axis.x() - picture.width());
    if (p.flip == FrameFlip::Vertical || p.flip == FrameFlip::Both) p.picture.setY(mark.y() + axis.y() - picture.height());
    return p;
}

}  // namespace tessaron
