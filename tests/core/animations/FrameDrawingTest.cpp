// Frames drawn as the engine draws them: scaled and turned about the axis,
// moving towards the next frame where an Interpolate line says so. The facts
// come from the engine's AIR documentation (1.1) and Ikemen GO's behaviour
// (src/anim.go), as FrameDrawing.h says; the fixtures are our own.
#include "AirTestSupport.h"

#include "core/animations/ActionGif.h"
#include "core/animations/BoxGeometry.h"
#include "core/animations/FrameDrawing.h"
#include "core/animations/Playback.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace tessaron;
using tessaron::testing::airText;
using tessaron::testing::readAir;

namespace {

TAIRAction actionOf(std::initializer_list<std::string_view> lines) {
    std::vector<std::string_view> all{"[Begin Action 1]"};
    all.insert(all.end(), lines.begin(), lines.end());
    std::string text;
    for (auto l : all) text.append(l).append("\r\n");
    auto r = readAir(text);
    EXPECT_TRUE(r.warnings.empty());
    return r.air.Actions.at(0);
}

// A 4 x 2 picture whose pixels are numbered 1 to 8, row by row.
QImage numbered() {
    QImage p(4, 2, QImage::Format_Indexed8);
    p.setColorCount(256);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) p.scanLine(y)[x] = uchar(1 + y * 4 + x);
    return p;
}

// The pixel that lands dx, dy from the axis's pixel, 0 where none does.
int pixelAt(const DrawnSprite& d, int dx, int dy) {
    const QPoint p = QPoint(dx, dy) - d.topLeft;
    if (!QRect(QPoint(), d.picture.size()).contains(p)) return 0;
    return d.picture.constScanLine(p.y())[p.x()];
}

}  // namespace

TEST(FrameDrawing, TheFramesOwnValues) {
    const TAIRAction a = actionOf({"0,0, 3,-4, 5", "0,0, 0,0, 5, H, , 1.5,0, 30", "0,0, 0,0, 5, VH, A, -2"});
    const FrameDrawing plain = DrawingOf(a.Frames[0]);
    EXPECT_EQ(plain.offset, QPointF(3, -4));
    EXPECT_EQ(plain.xScale, 1) << "no scale is 1";
    EXPECT_EQ(plain.angle, 0);
    const FrameDrawing scaled = DrawingOf(a.Frames[1]);
    EXPECT_EQ(scaled.xScale, 1.5);
    EXPECT_EQ(scaled.yScale, 1) << "a scale of 0 is 1 (Ikemen GO)";
    EXPECT_EQ(scaled.angle, 30);
    EXPECT_EQ(scaled.flip, FrameFlip::Horizontal);
    EXPECT_EQ(DrawingOf(a.Frames[2]).xScale, -2);
}

TEST(FrameDrawing, ValuesMoveTowardsTheFrameThatInterpolates) {
    // The lines above frame 1 move frame 0 towards it during frame 0's time;
    // the lines above the loop start move the last frame towards it.
    const TAIRAction a = actionOf({"Interpolate Angle", "0,0, 0,0, 4, , , 1,1, 0", "Interpolate Offset",
                                   "Interpolate Scale", "0,0, 40,20, 4, , , 2,0.5, 90", "Loopstart", "0,0, 0,0, 10",
                                   "0,0, 8,0, 2, , , , , 180"});
    struct Case { int frame, tick; QPointF offset; double xs, ys, angle; };
    const Case cases[] = {
        {0, 0, {0, 0}, 1, 1, 0},       {0, 1, {10, 5}, 1.25, 0.875, 0}, {0, 2, {20, 10}, 1.5, 0.75, 0},
        {0, 3, {30, 15}, 1.75, 0.625, 0},
        {1, 2, {40, 20}, 2, 0.5, 90},  // frame 2 has no Interpolate line: frame 1 holds
        {3, 1, {8, 0}, 1, 1, 180},     // the loop start (frame 2) has none either
    };
    for (const Case& c : cases) {
        const FrameDrawing d = DrawingAt(a, c.frame, c.tick, 2);
        EXPECT_EQ(d.offset, c.offset) << c.frame << "@" << c.tick;
        EXPECT_DOUBLE_EQ(d.xScale, c.xs) << c.frame << "@" << c.tick;
        EXPECT_DOUBLE_EQ(d.yScale, c.ys) << c.frame << "@" << c.tick;
        EXPECT_DOUBLE_EQ(d.angle, c.angle) << c.frame << "@" << c.tick;
    }
    EXPECT_TRUE(FrameMoves(a, 0, 2));
    EXPECT_FALSE(FrameMoves(a, 1, 2));
    // Without a loop mark the last frame moves towards frame 0 and its angle line.
    const TAIRAction loop = actionOf({"Interpolate Angle", "0,0, 0,0, 4, , , , , 90", "0,0, 0,0, 4"});
    EXPECT_TRUE(FrameMoves(loop, 1, 0));
    EXPECT_DOUBLE_EQ(DrawingAt(loop, 1, 2, 0).angle, 45);
    // A blend moving shows nothing in the editor; a frame of one tick has no time to move.
    EXPECT_FALSE(FrameMoves(actionOf({"0,0, 0,0, 4", "Interpolate Blend", "0,0, 0,0, 4, , A"}), 0, 0));
    EXPECT_FALSE(FrameMoves(actionOf({"0,0, 0,0, 1", "Interpolate Offset", "0,0, 9,0, 4"}), 0, 0));
}

TEST(FrameDrawing, SpritesMirrorScaleAndTurnAboutTheirAxis) {
    const QImage p = numbered();
    const QPoint axis(1, 2);  // under pixel 6's left edge, below the picture
    FrameDrawing d;
    DrawnSprite same = DrawSprite(p, axis, d);
    EXPECT_EQ(same.picture, p);
    EXPECT_EQ(same.topLeft, QPoint(-1, -2));

    // "H" mirrors about the axis as the view always has: the axis stays put.
    d.flip = FrameFlip::Horizontal;
    DrawnSprite mirrored = DrawSprite(p, axis, d);
    const FramePlacement place = PlaceFrame({}, axis, p.size(), {}, "H");
    EXPECT_EQ(mirrored.topLeft, place.picture - QPoint(kCrossMark, kCrossMark));
    EXPECT_EQ(pixelAt(mirrored, -1, -1), 6) << "the pixel right of the axis goes to its left";

    // Twice as wide: each pixel two pixels wide, the axis in place.
    d = {};
    d.xScale = 2;
    DrawnSprite wide = DrawSprite(p, axis, d);
    EXPECT_EQ(wide.picture.size(), QSize(8, 2));
    EXPECT_EQ(wide.topLeft, QPoint(-2, -2));
    EXPECT_EQ(pixelAt(wide, 0, -1), 6);
    EXPECT_EQ(pixelAt(wide, 1, -1), 6);
    EXPECT_EQ(pixelAt(wide, 2, -1), 7);

    // 90 degrees counter-clockwise on the screen: what stood right of the axis
    // stands above it, what stood above it stands to its left.
    d = {};
    d.angle = 90;
    DrawnSprite turned = DrawSprite(p, axis, d);
    EXPECT_EQ(turned.picture.size(), QSize(2, 4));
    EXPECT_EQ(pixelAt(turned, -1, -1), 6) << "pixel 6, right of and above the axis, goes above and left";
    EXPECT_EQ(pixelAt(turned, -1, -3), 8);
    EXPECT_EQ(pixelAt(turned, -2, 0), 1);
    // Pixels the turned sprite leaves open are colour 0.
    d.angle = 45;
    DrawnSprite half = DrawSprite(p, axis, d);
    EXPECT_EQ(half.picture.format(), QImage::Format_Indexed8);
    EXPECT_EQ(half.picture.constScanLine(0)[0], 0);
}

TEST(FrameDrawing, AHugeScaleIsCutFarFromTheAxis) {
    FrameDrawing d;
    d.xScale = d.yScale = 100000;
    const DrawnSprite huge = DrawSprite(numbered(), {1, 2}, d);
    EXPECT_LE(huge.picture.width(), 2 * kDrawReach);
    EXPECT_LE(huge.picture.height(), 2 * kDrawReach);
}

TEST(FrameDrawing, PlaybackShowsAMovingFrameAtEveryTick) {
    const TAIRAction a = actionOf({"0,0, 0,0, 3", "Interpolate Offset", "0,1, 30,0, 5"});
    auto step = PlaybackStart(a);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->ticks, 1);
    std::vector<std::pair<int, int>> shown{{step->frame, step->tick}};
    for (int n = 0; n < 4; ++n) {
        step = PlaybackTick(a, step->frame, step->loopStart, step->tick);
        shown.emplace_back(step->frame, step->tick);
    }
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {0, 0}}));
    EXPECT_EQ(PlaybackTick(a, 0, 0, 2)->ticks, 5) << "frame 1 holds still";
}

TEST(FrameDrawing, GifPicturesFollowTheTicksOfAMovingFrame) {
    const TAIRAction a = actionOf({"0,0, 0,0, 7", "Interpolate Angle", "0,1, 0,0, 10, , , , , 90", "0,2, 0,0, 0"});
    const auto pictures = GifPictures(a);
    std::vector<int> ticks;
    int total = 0;
    for (const GifPicture& p : pictures) {
        if (p.frame == 0) {
            ticks.push_back(p.tick);
            total += p.delay;
            EXPECT_GE(p.delay, 2) << "viewers keep delays of 2 hundredths and more";
        }
    }
    EXPECT_EQ(ticks, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(total, GifDelay(7));
    EXPECT_EQ(pictures.back(), (GifPicture{2, 0, 0}));
    EXPECT_EQ(pictures[pictures.size() - 2], (GifPicture{1, 0, GifDelay(10)}));
}

TEST(FrameDrawing, AMovingFrameOfTheLongestTimeGivesAFewPictures) {
    const TAIRAction a = actionOf({"0,0, 0,0, 2147483647", "Interpolate Offset", "0,1, 30,0, 5"});
    const auto pictures = GifPictures(a);
    ASSERT_GE(pictures.size(), 2u);
    EXPECT_LE(pictures.size(), 122u);
    EXPECT_EQ(pictures.front(), (GifPicture{0, 0, pictures.front().delay}));
    for (std::size_t i = 1; i + 1 < pictures.size(); ++i) EXPECT_GT(pictures[i].tick, pictures[i - 1].tick);
    EXPECT_EQ(pictures.back().frame, 1);
}
