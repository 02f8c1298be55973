#include "core/sprites/ViewZoom.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tessaron {

namespace {

// Screen positions stay inside what a widget can take; a view position is
// never lost by this, only where its widget stands.
int onScreen(std::int64_t v) {
    constexpr std::int64_t limit = std::numeric_limits<int>::max() / 2;
    return int(std::clamp(v, -limit, limit));
}

std::int64_t floorDiv(std::int64_t v, int d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }

int nearestDiv(std::int64_t v, int d) { return int(v >= 0 ? (v + d / 2) / d : -((-v + d / 2) / d)); }

}  // namespace

bool IsViewZoomFactor(int factor) {
    return std::find(kViewZoomFactors.begin(), kViewZoomFactors.end(), factor) != kViewZoomFactors.end();
}

int SteppedViewZoom(int factor, int steps) {
    const auto at = std::find(kViewZoomFactors.begin(), kViewZoomFactors.end(), factor);
    const int index = at == kViewZoomFactors.end() ? 0 : int(at - kViewZoomFactors.begin());
    return kViewZoomFactors[std::size_t(std::clamp(index + steps, 0, int(kViewZoomFactors.size()) - 1))];
}

QPoint ViewZoom::toScreen(QPoint p) const {
    auto map = [this](int v, int f) { return onScreen(std::int64_t(f) + (std::int64_t(v) - f) * factor); };
    return {map(p.x(), fixed.x()), map(p.y(), fixed.y())};
}

QRect ViewZoom::toScreen(const QRect& r) const {
    auto size = [this](int v) { return onScreen(std::int64_t(v) * factor); };
    return QRect(toScreen(r.topLeft()), QSize(size(r.width()), size(r.height())));
}

QPoint ViewZoom::toView(QPoint s) const {
    auto map = [this](int v, int f) { return int(f + floorDiv(std::int64_t(v) - f, factor)); };
    return {map(s.x(), fixed.x()), map(s.y(), fixed.y())};
}

QPoint ViewZoom::distanceToView(QPoint d) const {
    return {nearestDiv(d.x(), factor), nearestDiv(d.y(), factor)};
}

}  // namespace tessaron
