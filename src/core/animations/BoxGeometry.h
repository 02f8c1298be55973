#pragma once

#include "core/animations/Air.h"

#include <QPoint>
#include <QRect>
#include <QRgb>

#include <span>
#include <string>

namespace tessaron {

// The collision boxes of a frame as shapes on the sprite view: where a box
// stands, how the sizing handle moves it, and how the shapes become the
// frame's lists again. Boxes are relative to the centre of the sprite cross.

// The mark of a cross lies this many pixels right of and below its top-left.
inline constexpr int kCrossMark = 7;

enum class BoxKind { Clsn1, Clsn2 };

// Outline colours of the shapes; a rebuild tells the kinds apart by them.
inline constexpr QRgb kClsn1Outline = 0xffff0000;  // red
inline constexpr QRgb kClsn2Outline = 0xff0000ff;  // blue
// Red belongs to Clsn1, any other colour to Clsn2.
BoxKind BoxKindOfOutline(QRgb outline);

// Left and right exchanged when right < left, top and bottom when bottom < top.
Rect NormalizeRect(Rect r);

// The origin of the boxes for a sprite cross with this top-left corner.
QPoint BoxOrigin(QPoint spriteCross);

// The shape of a box: the box normalised, moved to the origin. Positions
// and sizes beyond what a view can hold are clamped to it.
QRect BoxToScreen(const Rect& box, QPoint origin);
// The box of a shape: (left, top) from the origin, then right and bottom
// from the size.
Rect ScreenToBox(const QRect& shape, QPoint origin);
// A shape's hint: "x1, y1, x2, y2".
std::string BoxHint(const Rect& box);

// The sizing handle, 10 × 10, sits centred on the shape's bottom-right corner.
inline constexpr int kSizerSize = 10;
QPoint SizerPosition(const QRect& shape);
// The shape resized so that its corner follows the handle; its top-left
// stays put, and a handle dragged past it gives the positive distance.
QRect ResizedBySizer(const QRect& shape, QPoint sizer);

// The shape of a box the add buttons make: 70 × 70, 5 pixels into the
// visible area whose top-left is given.
QRect NewBoxShape(QPoint visibleTopLeft);

struct BoxShape {
    BoxKind kind;
    QRect rect;
};

// Rebuilds the frame's lists of the shown kinds from the shapes, given from
// the top of the view's stacking order down (so the list follows that order).
// A shown kind without shapes ends with no list; a hidden kind keeps its list
// and its shapes are not taken (show the kind before adding to it). The
// Default flags are not touched.
void CollectBoxes(TAIRFrame& frame, std::span<const BoxShape> topDown, bool showClsn1, bool showClsn2,
                  QPoint origin);

}  // namespace tessaron
