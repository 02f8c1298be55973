#pragma once

#include "core/animations/Air.h"
#include "core/animations/FramePlacement.h"

#include <QImage>
#include <QPoint>
#include <QPointF>

namespace tessaron {

// How the engine draws a frame at one tick of its time.
//
// From the engine's AIR documentation (1.1): fields 8 and 9 scale the sprite
// and field 10 turns it by that many degrees counter-clockwise, both about
// the sprite's axis; the offset is not turned; collision boxes are neither
// scaled nor turned. An "Interpolate …" line stands between two frames: the
// first frame's values move towards the second's during the first frame's
// time, and for a looping action the lines above the loop start serve the
// last frame, which moves towards the loop start.
// From Ikemen GO's behaviour (src/anim.go): a scale of 0 or none is 1, no
// angle is 0; the offset is not scaled by the frame's own scale; at tick t of
// a frame of time T the value is v + (next - v) * t / T; a frame mirrors,
// then scales, then turns.
struct FrameDrawing {
    QPointF offset;
    double xScale = 1;
    double yScale = 1;
    double angle = 0;  // degrees, counter-clockwise on the screen
    FrameFlip flip = FrameFlip::None;

    bool operator==(const FrameDrawing&) const = default;
};

// The frame as it stands, without moving towards the next.
FrameDrawing DrawingOf(const TAIRFrame& frame);

// The frame playback shows after this one: the next, or the loop start after
// the last.
int FrameAfter(const TAIRAction& action, int frame, int loopStart);

// Whether the frame's picture changes during its time: the frame after it
// has an Interpolate line for the offset, the scale or the angle, and the
// frame shows for a time of at least 2 ticks. (The editor draws no colour
// effects, so a blend moving shows nothing.)
bool FrameMoves(const TAIRAction& action, int frame, int loopStart);

// The frame at tick (0 to its time - 1), moved towards the frame after it
// where that one says so.
FrameDrawing DrawingAt(const TAIRAction& action, int frame, int tick, int loopStart);

// A sprite's picture as the frame draws it: mirrored, scaled and turned about
// its axis. topLeft is where the picture's top-left pixel lies from the pixel
// the axis falls on. Pixels the sprite does not cover are colour 0 (an
// indexed picture keeps its colours). The picture is cut at kDrawReach
// pixels from the axis, past any screen the engine draws on.
struct DrawnSprite {
    QImage picture;
    QPoint topLeft;
};
inline constexpr int kDrawReach = 2048;
DrawnSprite DrawSprite(const QImage& sprite, QPoint axis, const FrameDrawing& drawing);

}  // namespace tessaron
