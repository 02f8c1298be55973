/*
 * Checks the arithmetic that carries collision boxes between a frame's own coordinates and view
 * pixels, and the placing of the frame's picture beside them. `BoxOrigin` gives the pixel both
 * directions of the conversion start from, so a box drawn and read back keeps its values.
 * `CollectBoxes` applies that conversion to the shapes of a view and writes the result into a
 * frame. The placement tests rest on the same cross centre, 7 pixels right of and below the
 * cross's position.
 */
#include "AirTestSupport.h"
#include "core/animations/BoxGeometry.h"
#include "core/animations/FramePlacement.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace tessaron;
using tessaron::testing::boxes;

TEST(BoxGeometry, ABoxStandsAtTheSpriteCrossCentre) {
    const QPoint origin = BoxOrigin({200, 150});
    EXPECT_EQ(origin, QPoint(207, 157));
    // Drawn 20 × 20, its top-left 10 left of and 20 above the cross centre;
    // a reversed box draws the same.
    for (const Rect& box : {Rect{-10, -20, 10, 0}, Rect{10, 0, -10, -20}, Rect{10, -20, -10, 0}}) {
        // With the origin at (207, 157), left is 207 - 10 = 197 and top 157 - 20 = 137. Reading
        // back returns ordered sides, so a reversed box does not regain its reversed order.
        EXPECT_EQ(BoxToScreen(box, origin), QRect(197, 137, 20, 20));
        EXPECT_EQ(BoxHint(NormalizeRect(box)), "-10, -20, 10, 0");
        EXPECT_EQ(ScreenToBox(BoxToScreen(box, origin), origin), (Rect{-10, -20, 10, 0}));
    }
    // Width is right minus left with no extra pixel, so a box with equal sides has size 0.
    EXPECT_EQ(BoxToScreen({3, 4, 3, 4}, origin), QRect(210, 161, 0, 0));
}

TEST(BoxGeometry, NormalizeRectExchangesReversedSides) {
    struct Case { Rect in, out; };
    const Case cases[] = {
        {{1, 2, 3, 4}, {1, 2, 3, 4}},   {{3, 2, 1, 4}, {1, 2, 3, 4}},
        {{1, 4, 3, 2}, {1, 2, 3, 4}},   {{3, 4, 1, 2}, {1, 2, 3, 4}},
        {{5, 5, 5, 5}, {5, 5, 5, 5}},   {{INT_MAX, 0, INT_MIN, 0}, {INT_MIN, 0, INT_MAX, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(NormalizeRect(c.in), c.out);
}

TEST(BoxGeometry, BoxesFarOutsideAViewAreClampedWithoutOverflow) {
    // The sums here leave the range of int. Position and size are each limited to 1 << 24, which
    // is why the width is not the 1 << 25 between two clamped edges.
    const QRect r = BoxToScreen({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, INT_MIN + 10});
    EXPECT_EQ(r.x(), -(1 << 24));
    EXPECT_EQ(r.y(), -(1 << 24));
    EXPECT_EQ(r.width(), 1 << 24);
    // 0 - INT_MIN is one more than INT_MAX, so all four sides end at INT_MAX.
    EXPECT_EQ(ScreenToBox(QRect(0, 0, 10, 10), {INT_MIN, INT_MIN}), (Rect{INT_MAX, INT_MAX, INT_MAX, INT_MAX}));
}

TEST(BoxGeometry, SizerSitsOnTheCornerAndTheCornerFollowsIt) {
    const QRect shape(100, 100, 70, 70);
    // The shape ends at 170 and the sizer sits 5 pixels before that. `ResizedBySizer` adds the 5
    // back: 185 + 5 - 100 gives the width 90.
    EXPECT_EQ(SizerPosition(shape), QPoint(165, 165));
    EXPECT_EQ(ResizedBySizer(shape, SizerPosition(shape)), shape);
    EXPECT_EQ(ResizedBySizer(shape, {185, 175}), QRect(100, 100, 90, 80));
    // Past the top-left the size is the positive distance; the corner stays put.
    EXPECT_EQ(ResizedBySizer(shape, {80, 90}), QRect(100, 100, 15, 5));
}

TEST(BoxGeometry, AddedBoxesAre70By70InsideTheVisibleArea) {
    EXPECT_EQ(NewBoxShape({30, 40}), QRect(35, 45, 70, 70));
    // The new shape starts 5 pixels into the visible area while the origin lies at 7, hence -2,
    // and 75 - 7 = 68 at the far side.
    EXPECT_EQ(ScreenToBox(NewBoxShape({0, 0}), BoxOrigin({0, 0})), (Rect{-2, -2, 68, 68}));
}

TEST(BoxGeometry, OutlineColoursTellTheKinds) {
    EXPECT_EQ(BoxKindOfOutline(kClsn1Outline), BoxKind::Clsn1);
    EXPECT_EQ(BoxKindOfOutline(kClsn2Outline), BoxKind::Clsn2);
    // Colours that are neither outline count as Clsn2, even one close to pure red.
    EXPECT_EQ(BoxKindOfOutline(qRgb(0, 255, 0)), BoxKind::Clsn2);
    EXPECT_EQ(BoxKindOfOutline(qRgb(255, 0, 1)), BoxKind::Clsn2);
}

TEST(BoxGeometry, CollectBoxesRebuildsTheShownKindsInStackingOrder) {
    const QPoint origin(100, 100);
    TAIRFrame kept;
    kept.Clsn1 = boxes({{1, 1, 2, 2}});
    kept.Clsn2 = boxes({{3, 3, 4, 4}});
    kept.Clsn1Default = true;
    // List order is the order of the shapes, top first, so the upper Clsn2 shape becomes
    // `Clsn2[0]`. The Clsn1 shape between them takes no index from that list.
    const std::vector<BoxShape> shapes = {
        {BoxKind::Clsn2, QRect(90, 80, 20, 20)},  // top of the stack
        {BoxKind::Clsn1, QRect(100, 100, 5, 6)},
        {BoxKind::Clsn2, QRect(110, 70, 1, 2)},
    };

    TAIRFrame both = kept;
    CollectBoxes(both, shapes, true, true, origin);
    EXPECT_EQ(both.Clsn1, boxes({{0, 0, 5, 6}}));
    EXPECT_EQ(both.Clsn2, boxes({{-10, -20, 10, 0}, {10, -30, 11, -28}}));
    EXPECT_TRUE(both.Clsn1Default) << "the Default flags are not touched";

    // Hiding a kind never costs its boxes.
    TAIRFrame clsn2Only = kept;
    // The Clsn1 shape is still passed in but ignored, since the first flag says that kind is not
    // shown.
    CollectBoxes(clsn2Only, shapes, false, true, origin);
    EXPECT_EQ(clsn2Only.Clsn1, kept.Clsn1);
    EXPECT_EQ(clsn2Only.Clsn2, both.Clsn2);

    // A shown kind without shapes has no list at all.
    TAIRFrame none = kept;
    CollectBoxes(none, std::vector<BoxShape>{{BoxKind::Clsn1, QRect(100, 100, 1, 1)}}, true, true, origin);
    EXPECT_EQ(none.Clsn1, boxes({{0, 0, 1, 1}}));
    // Unset rather than empty matters on saving, where an empty list would still write a header
    // with count 0.
    EXPECT_FALSE(none.Clsn2.has_value());
}

TEST(FramePlacement, OnlyExactFlipCodesMirror) {
    // Both orders of the two letters flip both ways: the engine takes each
    // letter wherever it stands (Ikemen GO's src/anim.go, ReadAnimFrame).
    struct Case { const char* text; FrameFlip flip; };
    const Case cases[] = {{"H", FrameFlip::Horizontal}, {"V", FrameFlip::Vertical}, {"VH", FrameFlip::Both},
                          {"HV", FrameFlip::Both},      {"", FrameFlip::None},      {"h", FrameFlip::None},
                          {" H", FrameFlip::None},      {"VHX", FrameFlip::None}};
    // The match is exact: lower case, a leading space or an extra letter all give no flip.
    for (const Case& c : cases) EXPECT_EQ(FrameFlipOf(c.text), c.flip) << c.text;
}

TEST(FramePlacement, PictureUnderTheCrossMovedByTheOffsetAndMirroredAroundTheAirCross) {
    const QPoint cross(200, 150), axis(30, 100);
    const QSize size(60, 110);
    // The axis point on the cross's mark: (207, 157) - (30, 100).
    EXPECT_EQ(PlaceFrame(cross, axis, size, {0, 0}, ""), (FramePlacement{{200, 150}, {177, 57}, FrameFlip::None}));
    EXPECT_EQ(PlaceFrame(cross, axis, size, {5, -3}, "h"), (FramePlacement{{205, 147}, {182, 54}, FrameFlip::None}));
    // Mirrored: the mirrored axis point (W - ax, H - ay) lies on the AIR cross's mark (212, 154).
    EXPECT_EQ(PlaceFrame(cross, axis, size, {5, -3}, "H"), (FramePlacement{{205, 147}, {182, 54}, FrameFlip::Horizontal}));
    // In the case above, the axis at half the width gives 212 + 30 - 60 = 182, the same x as
    // unmirrored. An axis at 10 tells the two apart: 162 against 202.
    EXPECT_EQ(PlaceFrame(cross, {10, 100}, size, {5, -3}, "H").picture, QPoint(212 + 10 - 60, 54));
    EXPECT_EQ(PlaceFrame(cross, axis, size, {5, -3}, "V").picture, QPoint(182, 154 + 100 - 110));
    EXPECT_EQ(PlaceFrame(cross, {10, 20}, size, {5, -3}, "VH").picture, QPoint(212 + 10 - 60, 154 + 20 - 110));
}
