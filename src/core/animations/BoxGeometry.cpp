/*
 * Converts collision boxes between the numbers a frame stores and rectangles on the view.
 * BoxToScreen and ScreenToBox are inverses for normalised boxes within the view's limits.
 * SizerPosition and ResizedBySizer are a like pair for the handle, and CollectBoxes uses
 * ScreenToBox to turn shapes back into lists. Sums are taken in 64 bits and clamped only when
 * narrowed.
 */
#include "core/animations/BoxGeometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace tessaron {

namespace {

// Widget positions and sizes stay well inside this, so that no sum of them
// overflows.
constexpr std::int64_t kViewLimit = 1 << 24;

int onView(std::int64_t v) { return int(std::clamp(v, -kViewLimit, kViewLimit)); }
int sizeOnView(std::int64_t v) { return int(std::clamp<std::int64_t>(v, 0, kViewLimit)); }
std::int32_t inBox(std::int64_t v) {
    return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

BoxKind BoxKindOfOutline(QRgb outline) {
    // Alpha is not compared.
    return qRed(outline) == 255 && qGreen(outline) == 0 && qBlue(outline) == 0 ? BoxKind::Clsn1 : BoxKind::Clsn2;
}

Rect NormalizeRect(Rect r) {
    if (r.right < r.left) std::swap(r.left, r.right);
    if (r.bottom < r.top) std::swap(r.top, r.bottom);
    return r;
}

QPoint BoxOrigin(QPoint spriteCross) { return spriteCross + QPoint(kCrossMark, kCrossMark); }

// With the origin at (160, 200), the box -10, -80, 10, 0 becomes a shape at (150, 120) of 20 × 80.
QRect BoxToScreen(const Rect& box, QPoint origin) {
    const Rect n = NormalizeRect(box);
    return QRect(onView(std::int64_t(origin.x()) + n.left), onView(std::int64_t(origin.y()) + n.top),
                 sizeOnView(std::int64_t(n.right) - n.left), sizeOnView(std::int64_t(n.bottom) - n.top));
}

Rect ScreenToBox(const QRect& shape, QPoint origin) {
    const std::int64_t x1 = std::int64_t(shape.x()) - origin.x();
    const std::int64_t y1 = std::int64_t(shape.y()) - origin.y();
    // Uses x plus width, not QRect::right(), which is one less and would shrink the box on each
    // round trip.
    return {inBox(x1), inBox(y1), inBox(x1 + shape.width()), inBox(y1 + shape.height())};
}

std::string BoxHint(const Rect& box) {
    return std::to_string(box.left) + ", " + std::to_string(box.top) + ", " + std::to_string(box.right) + ", " +
           std::to_string(box.bottom);
}

QPoint SizerPosition(const QRect& shape) {
    constexpr int half = kSizerSize / 2;
    return {shape.x() + shape.width() - half, shape.y() + shape.height() - half};
}

QRect ResizedBySizer(const QRect& shape, QPoint sizer) {
    constexpr int half = kSizerSize / 2;
    // Adding half undoes SizerPosition: a 70 wide shape at 0 has its handle at 65, and 65 + 5 is
    // 70 again. A handle at -25 gives -20, so the width becomes 20.
    const std::int64_t w = std::int64_t(sizer.x()) - shape.x() + half;
    const std::int64_t h = std::int64_t(sizer.y()) - shape.y() + half;
    return QRect(shape.topLeft(), QSize(sizeOnView(w < 0 ? -w : w), sizeOnView(h < 0 ? -h : h)));
}

QRect NewBoxShape(QPoint visibleTopLeft) { return QRect(visibleTopLeft + QPoint(5, 5), QSize(70, 70)); }

void CollectBoxes(TAIRFrame& frame, std::span<const BoxShape> topDown, bool showClsn1, bool showClsn2,
                  QPoint origin) {
    if (showClsn1) frame.Clsn1.reset();
    if (showClsn2) frame.Clsn2.reset();
    for (const BoxShape& s : topDown) {
        const bool first = s.kind == BoxKind::Clsn1;
        if (!(first ? showClsn1 : showClsn2)) continue;
        std::optional<TRectStream>& list = first ? frame.Clsn1 : frame.Clsn2;
        // The list is made by its first shape, not up front: ActionWriter writes a header with the
        // count 0 for an empty list, but none for a missing one without the Default flag.
        if (!list) list.emplace();
        list->AddRect(ScreenToBox(s.rect, origin));
    }
}

}  // namespace tessaron
