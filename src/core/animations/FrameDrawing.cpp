/*
 * Works out how a frame looks at a tick and draws its sprite that way. DrawingOf reads the frame's
 * own values, and DrawingAt moves them towards those of the frame FrameAfter names. FrameMoves
 * tells beforehand whether that can change anything. DrawSprite takes the resulting FrameDrawing
 * and makes the picture, placed relative to the axis.
 */
#include "core/animations/FrameDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaron {

namespace {

double scaleOf(const std::optional<float>& v) { return v && *v != 0 ? double(*v) : 1.0; }

const TAIRFrame& at(const TAIRAction& a, int i) { return a.Frames[std::size_t(i)]; }

}  // namespace

FrameDrawing DrawingOf(const TAIRFrame& f) {
    FrameDrawing d;
    d.offset = QPointF(f.X, f.Y);
    d.xScale = scaleOf(f.XScale);
    d.yScale = scaleOf(f.YScale);
    d.angle = f.Angle ? double(*f.Angle) : 0.0;
    d.flip = FrameFlipOf(f.Flip);
    return d;
}

int FrameAfter(const TAIRAction& action, int frame, int loopStart) {
    const int last = int(action.Frames.size()) - 1;
    if (frame < last) return frame + 1;
    // A loop start outside the action is pulled to its nearest frame: with 3 frames, 7 becomes 2.
    // An action without frames gives 0, which is no valid index.
    return std::clamp(loopStart, 0, std::max(last, 0));
}

bool FrameMoves(const TAIRAction& action, int frame, int loopStart) {
    // A frame of 1 tick shows only tick 0, where nothing has moved yet.
    if (frame < 0 || frame >= int(action.Frames.size()) || at(action, frame).Time < 2) return false;
    const TAIRFrame& next = at(action, FrameAfter(action, frame, loopStart));
    return next.interpolates(InterpolateOffset) || next.interpolates(InterpolateScale) ||
           next.interpolates(InterpolateAngle);
}

// The frame must be a valid index, as it is not checked here. The flip is not moved and stays this
// frame's own.
FrameDrawing DrawingAt(const TAIRAction& action, int frame, int tick, int loopStart) {
    const TAIRFrame& f = at(action, frame);
    FrameDrawing d = DrawingOf(f);
    if (f.Time <= 0 || tick <= 0) return d;
    const TAIRFrame& next = at(action, FrameAfter(action, frame, loopStart));
    const FrameDrawing to = DrawingOf(next);
    // With Time 4 and X going from 0 to 20, tick 1 gives 5 and tick 3 gives 15; 20 itself comes
    // with the next frame.
    const double part = double(std::min(tick, f.Time)) / double(f.Time);
    auto move = [part](double from, double toValue) { return from + (toValue - from) * part; };
    if (next.interpolates(InterpolateOffset))
        d.offset = QPointF(move(d.offset.x(), to.offset.x()), move(d.offset.y(), to.offset.y()));
    if (next.interpolates(InterpolateScale)) {
        d.xScale = move(d.xScale, to.xScale);
        d.yScale = move(d.yScale, to.yScale);
    }
    // The angle moves by plain numbers, not the shorter way round: halfway from 350 to 10 it is
    // 180.
    if (next.interpolates(InterpolateAngle)) d.angle = move(d.angle, to.angle);
    return d;
}

DrawnSprite DrawSprite(const QImage& sprite, QPoint axis, const FrameDrawing& d) {
    const bool mirrorX = d.flip == FrameFlip::Horizontal || d.flip == FrameFlip::Both;
    const bool mirrorY = d.flip == FrameFlip::Vertical || d.flip == FrameFlip::Both;
    if (sprite.isNull()) return {QImage(), -axis};
    const int w = sprite.width(), h = sprite.height();
    // Whole turns drop out, so an angle of 360 still takes the mirror branch below.
    const double turn = std::fmod(d.angle, 360.0);
    if (std::abs(d.xScale) == 1 && std::abs(d.yScale) == 1 && turn == 0) {
        // Mirrors only: whole pixels, as the sprite view has always drawn them.
        const bool mx = mirrorX != (d.xScale < 0), my = mirrorY != (d.yScale < 0);
        // A mirrored sprite reaches from axis - size to axis: 30 wide with its axis at 10, it
        // starts at -20 instead of -10.
        const QPoint topLeft(mx ? axis.x() - w : -axis.x(), my ? axis.y() - h : -axis.y());
        return {mx || my ? sprite.mirrored(mx, my) : sprite, topLeft};
    }
    // A flip and a negative scale on the same side cancel out.
    const double sx = d.xScale * (mirrorX ? -1 : 1), sy = d.yScale * (mirrorY ? -1 : 1);
    const double radians = turn * std::numbers::pi / 180.0;
    // Quarter turns are exact, so that their edges fall on whole pixels.
    auto exact = [](double v) { return std::abs(v) < 1e-12 ? 0.0 : std::abs(v - std::round(v)) < 1e-12 ? std::round(v) : v; };
    const double c = exact(std::cos(radians)), s = exact(std::sin(radians));
    // Sprite coordinates from the axis to the screen's, y pointing down:
    // counter-clockwise on the screen is x' = x c + y s, y' = -x s + y c.
    auto forward = [&](double u, double v) { return QPointF(u * sx * c + v * sy * s, -u * sx * s + v * sy * c); };
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    // The four corners are enough, since scaling and turning keep straight edges straight. They
    // are pixel edges, so the far one is the size less the axis, without a -1.
    for (double u : {double(-axis.x()), double(w - axis.x())})
        for (double v : {double(-axis.y()), double(h - axis.y())}) {
            const QPointF p = forward(u, v);
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
    // Clamping comes before the conversion to int, which a huge scale would overflow, and keeps
    // the picture within 4096 × 4096.
    constexpr double reach = kDrawReach;
    const int left = int(std::floor(std::clamp(minX, -reach, reach)));
    const int top = int(std::floor(std::clamp(minY, -reach, reach)));
    const int right = int(std::ceil(std::clamp(maxX, -reach, reach)));
    const int bottom = int(std::ceil(std::clamp(maxY, -reach, reach)));
    // A sprite wholly past the reach has both its edges clamped to the same value and ends here.
    if (right <= left || bottom <= top) return {QImage(), QPoint(left, top)};

    const bool indexed = sprite.format() == QImage::Format_Indexed8;
    // Other formats become ARGB32 because the loop below reads and writes whole QRgb values.
    const QImage source = indexed ? sprite : sprite.convertToFormat(QImage::Format_ARGB32);
    QImage out(right - left, bottom - top, indexed ? QImage::Format_Indexed8 : QImage::Format_ARGB32);
    if (indexed) out.setColorTable(sprite.colorTable());
    out.fill(0);
    for (int y = top; y < bottom; ++y) {
        uchar* line = out.scanLine(y - top);
        for (int x = left; x < right; ++x) {
            // The screen pixel's middle, turned back and scaled back into the sprite.
            const double px = x + 0.5, py = y + 0.5;
            // Going from screen to sprite gives each pixel one source, where the other way would
            // leave gaps when enlarging. At scale 2 with the axis at 5, screen pixels 2 and 3 give
            // 6.25 and 6.75, both column 6.
            const double u = (px * c - py * s) / sx, v = (px * s + py * c) / sy;
            // Rounds down rather than towards zero, or -0.4 would count as column 0.
            const double fu = std::floor(u + axis.x()), fv = std::floor(v + axis.y());
            if (fu < 0 || fv < 0 || fu >= w || fv >= h) continue;
            const int su = int(fu), sv = int(fv);
            if (indexed)
                line[x - left] = source.constScanLine(sv)[su];
            else
                reinterpret_cast<QRgb*>(line)[x - left] = reinterpret_cast<const QRgb*>(source.constScanLine(sv))[su];
        }
    }
    return {out, QPoint(left, top)};
}

}  // namespace tessaron
