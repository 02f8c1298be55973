/*
 * Checks the zoom arithmetic on plain values, without a window. Points and rectangles are scaled
 * about a fixed point and mapped back, while mouse distances are only scaled. Expected values are
 * worked out by hand for factors 1, 4 and 8.
 */
#include "core/sprites/ViewZoom.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(ViewZoom, StepsThroughTheFactorsAndHoldsAtTheEnds) {
    // 5 is no factor, yet a step up from it gives 2, as from 1.
    const struct { int from, steps, to; } cases[] = {
        {1, 1, 2}, {4, 1, 6}, {6, 1, 8}, {8, 1, 8}, {8, -1, 6}, {1, -1, 1}, {3, -2, 1}, {5, 1, 2}, {0, -1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SteppedViewZoom(c.from, c.steps), c.to) << c.from << " by " << c.steps;
    EXPECT_TRUE(IsViewZoomFactor(6));
    EXPECT_FALSE(IsViewZoomFactor(5));
    EXPECT_FALSE(IsViewZoomFactor(0));
}

TEST(ViewZoom, ViewPixelsBecomeSquaresAroundTheFixedPoint) {
    const ViewZoom zoom{4, {207, 157}};
    EXPECT_EQ(zoom.toScreen(QPoint(207, 157)), QPoint(207, 157));
    EXPECT_EQ(zoom.toScreen(QPoint(177, 57)), QPoint(207 - 4 * 30, 157 - 4 * 100));
    // Left edge: 207 + 4 * (210 - 207) = 219; top: 157 + 4 * (150 - 157) = 129.
    EXPECT_EQ(zoom.toScreen(QRect(210, 150, 20, 10)), QRect(219, 129, 80, 40));
    // Every screen pixel of a square belongs to its view pixel, left and right of the fixed point.
    for (int dx = 0; dx < 4; ++dx) {
        EXPECT_EQ(zoom.toView(QPoint(219 + dx, 129)), QPoint(210, 150));
        // Left of the fixed point the division must round down: 198 gives -9 / 4, and truncating
        // to -2 would yield 205.
        EXPECT_EQ(zoom.toView(QPoint(195 + dx, 157)), QPoint(204, 157));
    }
    // At 1x view and screen pixels are the same.
    const ViewZoom one{1, {13, -9}};
    EXPECT_EQ(one.toScreen(QRect(-5, 8, 3, 4)), QRect(-5, 8, 3, 4));
    EXPECT_EQ(one.toView(QPoint(-5, 8)), QPoint(-5, 8));
}

TEST(ViewZoom, MouseDistancesGoToTheNearestViewPixel) {
    const ViewZoom zoom{4, {}};
    // Halves round away from zero: 2 / 4 gives 1, -2 / 4 gives -1.
    const struct { int screen, view; } cases[] = {{8, 2}, {-8, -2}, {1, 0}, {-1, 0}, {2, 1}, {-2, -1}, {5, 1}, {7, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(zoom.distanceToView(QPoint(c.screen, 0)), QPoint(c.view, 0)) << c.screen;
        EXPECT_EQ(zoom.distanceToView(QPoint(0, c.screen)), QPoint(0, c.view)) << c.screen;
    }
    EXPECT_EQ((ViewZoom{1, {}}.distanceToView(QPoint(-7, 3))), QPoint(-7, 3));
}

TEST(ViewZoom, FarPositionsStayOnAScreen) {
    const ViewZoom zoom{8, {}};
    // 8 * 2^29 is 2^32, which would wrap to 0 in 32 bits.
    const QPoint far = zoom.toScreen(QPoint(1 << 29, -(1 << 29)));
    EXPECT_GT(far.x(), 0);
    EXPECT_LT(far.y(), 0);
    EXPECT_GT(zoom.toScreen(QRect(0, 0, 1 << 29, 1)).width(), 0);
}
