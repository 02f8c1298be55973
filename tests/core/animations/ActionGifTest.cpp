/*
 * Builds small sprites and actions in memory, turns them into GIFs and compares the result with
 * what the view would show. ComposeActionGif gives the frames at their view places, FitGIFBounds
 * moves them into the smallest screen that holds the pictures, and ActionGif or WriteActionGif
 * encodes them. The output is read back in two ways: readGifStructure gives the stored blocks,
 * sizes and delays, and readGifScreens the screens that a player shows. The display state carries
 * a palette from frame to frame, so two runs can be compared only from equal states.
 */
#include "AirTestSupport.h"
#include "GifScreens.h"
#include "GifStructure.h"
#include "SpriteTesting.h"

#include "AllocatedBytes.h"
#include "Corpus.h"
#include "core/animations/ActionGif.h"
#include "core/common/Error.h"
#include "core/sprites/PCX.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using namespace tessaron;
using tessaron::testing::readGifStructure;

namespace {

// What the GIF must show: each frame's picture alone at its place, for its delay.
std::vector<tessaron::testing::GifScreen> expectedTimeline(AnimatedGif gif) {
    FitGIFBounds(gif);
    std::vector<tessaron::testing::Shown> frames;
    for (const GifFrame& f : gif.frames) frames.push_back({f.holdsPicture() ? f.picture : QImage(), f.position, f.delay});
    return tessaron::testing::timelineShowing(gif.screen, frames);
}

// The GIF of the action shows exactly what the view shows of each frame, as long.
void expectShowsTheFrames(const TAIRAction& action, const TSFF& sff, const TSpriteDisplayState& start) {
    // Both runs may change the palette in the state they are given, so each gets its own copy of
    // start. With one shared state the second run would begin with the colours the first one ended
    // on.
    TSpriteDisplayState forGif = start, forView = start;
    const Bytes bytes = ActionGif(action, sff, forGif);
    // Whole screens over time are compared, not the stored images: the writer may store just the
    // part of a frame that changed, and the two timelines still agree.
    const auto shown = tessaron::testing::readGifScreens(bytes).timeline;
    const auto expected = expectedTimeline(ComposeActionGif(action, sff, forView));
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].screen, expected[i].screen) << "screen " << i;
        EXPECT_EQ(shown[i].delay, expected[i].delay) << "screen " << i;
    }
}

std::unique_ptr<TSFFSprite> sprite(int w, int h, std::uint16_t group, std::uint16_t image, std::int16_t ax,
                                   std::int16_t ay, std::uint8_t seed) {
    // The indexes begin at 1, so a small picture has no pixel of the transparent colour 0: 10 x 10
    // runs from 1 to 1 + 9 + 16 * 9 = 154. The tests pass different seeds where two sprites need
    // different palettes.
    auto s = tessaron::testing::spriteWith(
        tessaron::testing::encode(tessaron::testing::picture8(w, h, [](int x, int y) { return 1 + x + 16 * y; }, seed)),
        group, image);
    s->AxisX = ax;
    s->AxisY = ay;
    return s;
}

TAIRFrame frame(std::int32_t group, std::int32_t image, std::int16_t x, std::int16_t y, std::int32_t time,
                std::string flip = {}) {
    TAIRFrame f;
    f.Group = group;
    f.Image = image;
    f.X = x;
    f.Y = y;
    f.Time = time;
    f.Flip = std::move(flip);
    return f;
}

QImage decoded(const TSFF& sff, int index) {
    TPCX pcx;
    // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(pcx.LoadFromBytes(*sff.sprite(index).PcxData));
    return pcx.toQImage();
}

}  // namespace

TEST(ActionGif, DelaysAreHundredthsOfTheFrameTime) {
    struct Case { std::int32_t time; std::uint16_t delay; };
    // A tick is 1/60 s, so a time becomes time * 100 / 60, rounded to the nearest: 4 gives 6.67
    // and so 7. A GIF delay has 16 bits: 39321 gives exactly 65535, and longer times stay there.
    // The negative times here are not scaled but give their low 16 bits: -2 is 65534 and INT_MIN
    // is 0.
    const Case cases[] = {{1, 2},      {3, 5},         {4, 7},        {6, 10},        {10, 17},
                          {60, 100},   {0, 0},         {-1, 65535},   {-2, 65534},    {39321, 65535},
                          {40000, 65535}, {INT_MAX, 65535}, {INT_MIN, 0}};
    for (const Case& c : cases) EXPECT_EQ(GifDelay(c.time), c.delay) << c.time;
}

TEST(ActionGif, FitGIFBoundsCropsToTheUnionOfThePictures) {
    AnimatedGif gif;
    gif.frames.push_back({QImage(10, 10, QImage::Format_Indexed8), {40, 30}, 1});
    gif.frames.push_back({QImage(), {999, 999}, 1});
    gif.frames.push_back({QImage(8, 6, QImage::Format_Indexed8), {25, 50}, 1});
    FitGIFBounds(gif);
    // The pictures cover x from 25 to 50 and y from 30 to 56, so the screen is 25 x 26, and 25 and
    // 30 are taken off the positions: (40, 30) becomes (15, 0).
    EXPECT_EQ(gif.frames[0].position, QPoint(15, 0));
    EXPECT_EQ(gif.frames[1].position, QPoint(0, 0)) << "a frame without a picture takes no part";
    EXPECT_EQ(gif.frames[2].position, QPoint(0, 20));
    EXPECT_EQ(gif.screen, QSize(25, 26));

    // Far left of and above the view, as far right and below: no position wraps.
    AnimatedGif far;
    far.frames.push_back({QImage(4, 4, QImage::Format_Indexed8), {-9000, -7000}, 1});
    far.frames.push_back({QImage(4, 4, QImage::Format_Indexed8), {9000, 7000}, 1});
    FitGIFBounds(far);
    EXPECT_EQ(far.frames[1].position, QPoint(18000, 14000));
    EXPECT_EQ(far.screen, QSize(18004, 14004));

    AnimatedGif none;
    none.frames.push_back({QImage(), {5, 5}, 1});
    FitGIFBounds(none);
    EXPECT_EQ(none.screen, QSize(1, 1));

    AnimatedGif huge;
    huge.frames.push_back({QImage(4, 4, QImage::Format_Indexed8), {-30000, 0}, 1});
    huge.frames.push_back({QImage(4, 4, QImage::Format_Indexed8), {35600, 0}, 1});
    // The union is 30000 + 35600 + 4 = 65604 pixels wide, past the 65535 that the 16-bit width of
    // a GIF can hold, so it is refused instead of wrapping to 68.
    EXPECT_THROW(FitGIFBounds(huge), Error);
}

TEST(ActionGif, TwoFramesAtTheirViewPlacesReadBackWithTheirExtensions) {
    TSFF sff;
    sff.Sprites.push_back(sprite(10, 10, 1, 0, 0, 0, 11));
    sff.Sprites.push_back(sprite(8, 6, 1, 1, 2, 3, 22));
    TAIRAction action;
    // With the sprite cross at (0, 0) the pictures lie at (40, 30) and (25, 50).
    action.Frames = {frame(1, 0, 33, 23, 10), frame(1, 1, 20, 46, -1)};
    TSpriteDisplayState state;
    state.HoldDisplayPalette = false;
    const AnimatedGif composed = ComposeActionGif(action, sff, state);
    ASSERT_EQ(composed.frames.size(), 2u);
    // A place is the frame's offset plus 7 less the sprite's axis: 33 + 7 - 0 = 40 for the first,
    // 20 + 7 - 2 = 25 and 46 + 7 - 3 = 50 for the second.
    EXPECT_EQ(composed.frames[0].position, QPoint(40, 30));
    EXPECT_EQ(composed.frames[1].position, QPoint(25, 50));

    const Bytes bytes = ActionGif(action, sff, state);
    const auto gif = readGifStructure(bytes);
    EXPECT_EQ(gif.signature, "GIF89a");
    EXPECT_EQ(gif.width, 25);
    EXPECT_EQ(gif.height, 26);
    EXPECT_TRUE(gif.trailer);
    ASSERT_EQ(gif.images.size(), 2u);
    const auto& first = gif.images[0];
    // The loop and comment blocks belong to the whole file and so stand once, before the first
    // image; the second image has just its control block.
    EXPECT_EQ(first.extensions, (std::vector<std::string>{"loop", "comment", "control"}));
    EXPECT_EQ(first.loopCount, 0);
    const std::string comment = GifComment();
    EXPECT_EQ(first.comment, comment);
    EXPECT_EQ(std::count(comment.begin(), comment.end(), '\n'), 2) << "three lines";
    EXPECT_EQ(comment.rfind("Criado no Tessaron\r\nE-mail: ", 0), 0u);
    const auto& second = gif.images[1];
    EXPECT_EQ(second.extensions, (std::vector<std::string>{"control"}));
    EXPECT_EQ(first.delay, 17) << "10 ticks of 1/60 s";
    EXPECT_EQ(second.delay, 65535) << "a frame of time -1 holds";
    for (const auto& img : gif.images) {
        EXPECT_TRUE(img.transparent);
        EXPECT_EQ(img.transparentIndex, 0);
    }
    // The sprites' palettes differ, but the colours they show fit one table.
    EXPECT_TRUE(gif.globalColours);
    EXPECT_EQ(first.localColours, 0);
    EXPECT_EQ(second.localColours, 0);
    EXPECT_EQ((std::vector<int>{first.left, first.top, first.width, first.height}), (std::vector<int>{15, 0, 10, 10}));
    EXPECT_EQ((std::vector<int>{second.left, second.top, second.width, second.height}), (std::vector<int>{0, 20, 8, 6}));

    // The pictures themselves, through giflib's reader.
    TSpriteDisplayState start;
    start.HoldDisplayPalette = false;
    expectShowsTheFrames(action, sff, start);
    const auto screens = tessaron::testing::readGifScreens(bytes);
    EXPECT_EQ(screens.shown[0], tessaron::testing::screenShowing({25, 26}, decoded(sff, 0), {15, 0}));
    // The second screen must hold its own picture alone, with nothing left of the first one at
    // (15, 0).
    EXPECT_EQ(screens.shown[1], tessaron::testing::screenShowing({25, 26}, decoded(sff, 1), {0, 20}));
}

TEST(ActionGif, FramesAreMirroredAndPalettedAsTheViewShowsThem) {
    TSFF sff;
    sff.Sprites.push_back(sprite(5, 4, 0, 0, 1, 2, 11));
    sff.Sprites.push_back(sprite(5, 4, 0, 1, 1, 2, 22));
    // Shown with sprite 0's colours: its data ends before a palette.
    sff.Sprites[1]->SamePalette = 1;
    sff.Sprites[1]->PcxData = tessaron::testing::withoutPalette(*sff.Sprites[1]->PcxData);
    TSpriteDisplayState state;
    state.HoldDisplayPalette = false;

    const ShownFrame plain = ShowFramePicture(frame(0, 1, 0, 0, 1), sff, state);
    EXPECT_EQ(plain.sprite, 1);
    // Both sprites have index 1 at (0, 0), so equal pixels mean that sprite 1 was drawn with
    // sprite 0's palette; its own seed would give other colours.
    EXPECT_EQ(plain.picture.pixel(0, 0), decoded(sff, 0).pixel(0, 0)) << "the display palette of sprite 0";
    EXPECT_EQ(plain.placement.picture, QPoint(6, 5));

    const ShownFrame both = ShowFramePicture(frame(0, 0, 0, 0, 1, "VH"), sff, state, {100, 100});
    EXPECT_EQ(both.picture, decoded(sff, 0).mirrored(true, true));
    EXPECT_EQ(both.spritePicture, decoded(sff, 0)) << "the sprite before it is drawn";
    // Mirrored, the axis is added and the size subtracted, which gives (103, 105); unmirrored, the
    // axis would be subtracted, as in the (6, 5) above.
    EXPECT_EQ(both.placement.picture, QPoint(107 + 1 - 5, 107 + 2 - 4));
    // Flip letters are matched as capitals here. The AIR reader hands over H for a written h, but
    // a frame built by hand does not pass through it.
    EXPECT_EQ(ShowFramePicture(frame(0, 0, 0, 0, 1, "h"), sff, state).picture, decoded(sff, 0)) << "drawn as is";

    // Frames that show an empty view.
    for (const TAIRFrame& f : {frame(-1, 0, 0, 0, 1), frame(0, -1, 0, 0, 1), frame(7, 7, 0, 0, 1)}) {
        const ShownFrame empty = ShowFramePicture(f, sff, state);
        EXPECT_TRUE(empty.picture.isNull());
        EXPECT_EQ(empty.sprite, -1);
        EXPECT_EQ(FrameSprite(f, sff), -1);
    }
    // 65536 keeps 0 and 65537 keeps 1, which names the sprite at index 1.
    EXPECT_EQ(FrameSprite(frame(65536, 65537, 0, 0, 1), sff), 1) << "the low 16 bits";
    sff.Sprites.push_back(tessaron::testing::spriteWith(tessaron::testing::filled(200, 1), 0, 2));
    EXPECT_TRUE(ShowFramePicture(frame(0, 2, 0, 0, 1), sff, state).picture.isNull()) << "data that does not decode";
}

TEST(ActionGif, AFrameWithoutAPictureIsOneTransparentPixelThatKeepsItsDelay) {
    TSFF sff;
    sff.Sprites.push_back(sprite(6, 6, 0, 0, 0, 0, 11));
    TAIRAction action;
    action.Frames = {frame(0, 0, 0, 0, 6), frame(-1, -1, 50, 50, 0), frame(0, 0, 0, 0, 3, "H")};
    TSpriteDisplayState state;
    TakeOpeningPalette(sff, state);
    const Bytes bytes = ActionGif(action, sff, state);
    const auto gif = readGifStructure(bytes);
    ASSERT_EQ(gif.images.size(), 3u);
    EXPECT_EQ((std::vector<int>{gif.images[1].left, gif.images[1].top, gif.images[1].width, gif.images[1].height}),
              (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(gif.images[1].delay, 0);
    EXPECT_EQ(gif.images[2].delay, 5);
    const auto screens = tessaron::testing::readGifScreens(bytes);
    ASSERT_EQ(screens.shown.size(), 3u);
    // One transparent pixel can leave the screen empty only if the first frame's picture is
    // cleared before it.
    EXPECT_EQ(screens.shown[1], tessaron::testing::emptyScreen({gif.width, gif.height}));
    // state has already been through ActionGif, so the comparison starts from a new one with the
    // opening palette.
    TSpriteDisplayState start;
    TakeOpeningPalette(sff, start);
    expectShowsTheFrames(action, sff, start);

    EXPECT_THROW(ActionGif(TAIRAction{}, sff, state), Error) << "an action without frames";
}

TEST(ActionGif, AFrameThatChangesAFewColoursGetsTheNarrowestCodes) {
    // The same sprite of 100 colours twice, the second with a patch of 3
    // colours; both far from the view's top-left, where the GIF's screen
    // starts.
    const auto colours = [](int x, int y) { return 1 + (x + 20 * y) % 100; };
    const auto patched = [&](int x, int y) { return x >= 8 && x < 12 && y >= 8 && y < 12 ? 101 + (x + y) % 3 : colours(x, y); };
    using tessaron::testing::encode;
    using tessaron::testing::picture8;
    using tessaron::testing::spriteWith;
    TSFF sff;
    sff.Sprites.push_back(spriteWith(encode(picture8(20, 20, colours)), 0, 0));
    sff.Sprites.push_back(spriteWith(encode(picture8(20, 20, patched)), 0, 1));
    TAIRAction action;
    action.Frames = {frame(0, 0, 40, 30, 4), frame(0, 1, 40, 30, 4)};
    TSpriteDisplayState state;
    state.HoldDisplayPalette = false;
    const auto gif = readGifStructure(ActionGif(action, sff, state));
    ASSERT_EQ(gif.images.size(), 2u);
    // Fitted to the screen, the sprites start at (0, 0), so the patch lies at its own pixel
    // coordinates, and the second image stores just those 4 x 4 pixels.
    EXPECT_EQ((std::vector<int>{gif.images[1].left, gif.images[1].top, gif.images[1].width, gif.images[1].height}),
              (std::vector<int>{8, 8, 4, 4}));
    // 100 colours and the transparent entry make 101, which takes 7 bits; the patch's 3 colours
    // and the transparent entry make 4, which takes 2.
    EXPECT_EQ(gif.images[0].codeSize, 7);
    EXPECT_EQ(gif.images[1].codeSize, 2) << "three colours: the first entries after the transparent one";
    TSpriteDisplayState start;
    start.HoldDisplayPalette = false;
    expectShowsTheFrames(action, sff, start);
}

TEST(ActionGif, KungFuManStandingAnimation) {
    TESSARON_REQUIRE_CORPUS();
    TSFF sff;
    sff.Load(tessaron::testing::corpusFile("kfm/kfm.sff"));
    TAIR air;
    air.LoadFromFile(tessaron::testing::corpusFile("kfm/kfm.air"));
    TSpriteDisplayState state;
    TakeOpeningPalette(sff, state);
    const TAIRAction& stand = air.Actions.at(0);
    const Bytes bytes = ActionGif(stand, sff, state);
    const auto gif = readGifStructure(bytes);
    ASSERT_EQ(gif.images.size(), stand.Frames.size());
    for (std::size_t i = 0; i < stand.Frames.size(); ++i) EXPECT_EQ(gif.images[i].delay, GifDelay(stand.Frames[i].Time));
    // Every action, as the editor shows it right after opening both files.
    for (const TAIRAction& action : air.Actions) {
        // ActionGif throws for an action without frames.
        if (action.Frames.empty()) continue;
        SCOPED_TRACE(action.Number);
        // A new state for each action: the palette that one action ends on must not colour the
        // next.
        TSpriteDisplayState again;
        TakeOpeningPalette(sff, again);
        expectShowsTheFrames(action, sff, again);
    }
}

namespace {

// A device that takes every byte and notes the most the heap held above a
// start while it was written to.
class HeapWatch : public QIODevice {
public:
    // Opened here, since QIODevice refuses writes while it is closed. start is the heap level that
    // the peak is measured from.
    explicit HeapWatch(std::size_t start) : start_(start) { open(QIODevice::WriteOnly); }
    std::ptrdiff_t peak = 0;
    qint64 written = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 n) override {
        // The heap is sampled at each write, while the writer still holds whatever it keeps
        // between frames; a peak between two writes is not seen.
        peak = std::max(peak, allocatedSince(start_));
        written += n;
        return n;
    }

private:
    std::size_t start_;
};

}  // namespace

TEST(ActionGif, TheFramesAreWrittenAsTheyComeNotKept) {
    // Two sprites of 100 x 100 in turn, every other one mirrored: 1,000 frames
    // that each draw something, whose pictures together take 10 MB.
    TSFF sff;
    sff.Sprites.push_back(sprite(100, 100, 0, 0, 50, 100, 11));
    sff.Sprites.push_back(sprite(100, 100, 0, 1, 50, 100, 22));
    TAIRAction action;
    for (int i = 0; i < 1000; ++i) action.Frames.push_back(frame(0, i % 2, std::int16_t(i % 7), 0, 2, i % 4 < 2 ? "" : "H"));
    TSpriteDisplayState state;
    state.HoldDisplayPalette = false;
    // Taken after the sprites and the action are built, so that their memory does not count.
    const std::size_t start = allocatedBytes();
    HeapWatch out(start);
    WriteActionGif(action, sff, state, out);
    EXPECT_GT(out.written, 100000) << "every frame drew something";
    // 1 MiB is room for about 104 pictures of 10,000 bytes, so keeping all 1,000 would fail.
    EXPECT_LT(out.peak, 1 << 20) << "a few pictures at a time";
}
