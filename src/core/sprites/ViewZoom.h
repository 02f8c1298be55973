#pragma once

#include <QPoint>
#include <QRect>

#include <array>

namespace tessaron {

// The enlargement of the sprite view. The view keeps every position in view
// pixels: a picture's own pixels, laid out as the workspace shows them at 1×.
// At a factor each view pixel covers factor × factor screen pixels, counted
// from a fixed point that lies on the same screen pixel at every factor; at
// 1× view and screen pixels are the same.

inline constexpr std::array<int, 6> kViewZoomFactors{1, 2, 3, 4, 6, 8};

bool IsViewZoomFactor(int factor);
// The factor steps places along the list from factor (positive: larger),
// held at its ends; a factor outside the list counts as 1.
int SteppedViewZoom(int factor, int steps);

struct ViewZoom {
    int factor = 1;
    QPoint fixed;  // a view point, on the screen pixel of the same coordinates

    // The screen pixel at the top-left of view pixel p.
    QPoint toScreen(QPoint p) const;
    QRect toScreen(const QRect& r) const;
    // The view pixel that covers screen pixel s.
    QPoint toView(QPoint s) const;
    // A distance the mouse moved on the screen, in whole view pixels, the
    // nearest ones (halves away from 0), so an object follows the pointer.
    QPoint distanceToView(QPoint screenDistance) const;
};

}  // namespace tessaron
