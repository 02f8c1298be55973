/*
 * Encodes small animations with EncodeGif and reads the bytes back in two ways: readGifScreens
 * decodes what a viewer would show, readGifStructure gives the rectangles, colour tables and code
 * sizes. The first checks that the pixels and times are right, the second that no more was written
 * than they need. The pictures are built on picture(), where index 0 is the transparent one and
 * the seed keeps palettes apart. The last test writes to a device that refuses.
 */
#include "GifScreens.h"
#include "GifStructure.h"

#include "core/animations/AnimatedGif.h"
#include "core/animations/GifFrameStream.h"
#include "core/common/Error.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <functional>

using namespace tessaron;
using tessaron::testing::readGifScreens;
using tessaron::testing::readGifStructure;
using tessaron::testing::screenShowing;

namespace {

// An indexed picture whose pixel (x, y) is index(x, y), with `colours`
// colours, colour i being (i, 255 - i, seed).
QImage picture(int w, int h, const std::function<int(int, int)>& index, std::uint8_t seed = 7, int colours = 256) {
    QImage img(w, h, QImage::Format_Indexed8);
    QList<QRgb> table;
    // Palettes of different seeds share no colour and one palette has no duplicates, so a test can
    // count colours by counting indexes.
    for (int i = 0; i < colours; ++i) table.push_back(qRgb(i, 255 - i, seed));
    img.setColorTable(table);
    // Written through scanLine, so an index past the end of the table is stored as it is; the case
    // of 4 colours has indexes up to 9.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.scanLine(y)[x] = uchar(index(x, y));
    return img;
}

QImage solid(int w, int h, int index = 5) { return picture(w, h, [=](int, int) { return index; }); }

// A figure of colour on colour 0, with a hole: what sprites look like.
QImage figure(int w, int h, std::uint8_t seed = 7) {
    return picture(w, h, [=](int x, int y) {
        // Offsets from the centre are doubled to stay whole: at width 12, x = 0 gives -11 and x =
        // 11 gives 11.
        const int dx = 2 * x + 1 - w, dy = 2 * y + 1 - h;
        const int r = dx * dx * h * h + dy * dy * w * w;
        // The ellipse equation multiplied out by w * w * h * h, which avoids division. The hole is
        // an ellipse a third as large, a ninth once squared. The products are ints, so sizes must
        // stay small; 12 by 10 gives a limit of 14400.
        if (r >= w * w * h * h || r < w * w * h * h / 9) return 0;
        return 1 + (x * 5 + y * 3) % 200;
    }, seed);
}

struct Shot {
    QImage picture;
    QPoint at;
};

// Each shown for 4 hundredths unless told.
Bytes encode(QSize screen, const std::vector<Shot>& shots, const std::vector<int>& delays = {}) {
    AnimatedGif gif;
    gif.screen = screen;
    // delays must be empty or as long as shots. A delay is cut to 16 bits, so 65535 is the most
    // one frame can hold.
    for (std::size_t i = 0; i < shots.size(); ++i)
        gif.frames.push_back({shots[i].picture, shots[i].at, std::uint16_t(delays.empty() ? 4 : delays[i])});
    return EncodeGif(gif);
}

struct Case {
    const char* what;
    QSize screen;
    std::vector<Shot> shots;
    std::vector<int> delays = {};
};

std::vector<Case> cases() {
    const QImage fig = figure(12, 10);
    // copy() past the right edge fills the added columns with index 0, so they are transparent.
    QImage spark = fig.copy(0, 0, 18, 10);  // the figure and, right of it, a spark
    for (int y = 3; y < 6; ++y)
        for (int x = 14; x < 17; ++x) spark.scanLine(y)[x] = 9;
    QImage sameColour = fig.copy();
    QList<QRgb> twice = sameColour.colorTable();
    twice[201] = twice[1];  // index 201 shows the colour of index 1
    sameColour.setColorTable(twice);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            if (sameColour.scanLine(y)[x] == 1) sameColour.scanLine(y)[x] = 201;
    // The delays of the last case make three screens: 0, then 7 + 65535 + 1 = 65543, then 0. The
    // middle time is more than one 16-bit delay holds, so it needs several images, which
    // readGifScreens joins again.
    return {
        {"the same picture again and again", {20, 20}, {{fig, {2, 3}}, {fig, {2, 3}}, {fig, {2, 3}}}},
        {"a figure moving right", {30, 12}, {{fig, {0, 0}}, {fig, {3, 1}}, {fig, {6, 2}}, {fig, {17, 0}}}},
        {"a large picture, a small one inside it, the large again",
         {12, 12}, {{solid(12, 12), {0, 0}}, {solid(4, 4, 9), {3, 3}}, {solid(12, 12), {0, 0}}}},
        {"a spark that comes and goes", {20, 12}, {{fig, {1, 1}}, {spark, {1, 1}}, {fig, {1, 1}}, {spark, {1, 1}}}},
        {"frames without a picture between", {20, 20}, {{fig, {0, 0}}, {QImage(), {}}, {fig, {5, 5}}, {QImage(), {}}}},
        {"nothing at all", {4, 4}, {{QImage(), {}}, {QImage(), {}}}},
        {"one frame", {12, 10}, {{fig, {0, 0}}}},
        {"other colours for the same pixels", {12, 10}, {{fig, {0, 0}}, {figure(12, 10, 99), {0, 0}}, {fig, {0, 0}}}},
        {"another index of the same colour", {12, 10}, {{fig, {0, 0}}, {sameColour, {0, 0}}}},
        {"a short colour table", {8, 8},
         {{picture(6, 6, [](int x, int y) { return (x + y) % 10; }, 3, 4), {1, 1}},
          {picture(6, 6, [](int x, int y) { return (x * y) % 10; }, 3, 4), {2, 2}}}},
        {"pictures far apart", {300, 200}, {{fig, {0, 0}}, {fig, {288, 190}}, {fig, {0, 190}}}},
        {"the same picture for no time and for long",
         {20, 20}, {{fig, {2, 3}}, {fig, {2, 3}}, {fig, {2, 3}}, {fig, {2, 3}}, {fig, {2, 3}}}, {0, 7, 65535, 1, 0}},
    };
}

}  // namespace

TEST(GifFrameStream, EveryScreenShowsExactlyItsFramesPictureForItsTime) {
    for (const Case& c : cases()) {
        std::vector<tessaron::testing::Shown> frames;
        for (std::size_t i = 0; i < c.shots.size(); ++i)
            frames.push_back({c.shots[i].picture, c.shots[i].at, c.delays.empty() ? 4 : c.delays[i]});
        // Timelines are compared, not images: screens alike are joined on both sides, so the
        // writer may merge frames or split a long delay.
        const auto shown = readGifScreens(encode(c.screen, c.shots, c.delays)).timeline;
        const auto expected = tessaron::testing::timelineShowing(c.screen, frames);
        ASSERT_EQ(shown.size(), expected.size()) << c.what;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].screen, expected[i].screen) << c.what << ", screen " << i;
            EXPECT_EQ(shown[i].delay, expected[i].delay) << c.what << ", screen " << i;
        }
    }
}

TEST(GifFrameStream, OnlyWhatChangesIsWritten) {
    const QImage fig = figure(12, 10);
    std::vector<Shot> same(40, Shot{fig, {2, 3}});
    const auto gif = readGifStructure(encode({20, 20}, same));
    ASSERT_EQ(gif.images.size(), 1u) << "one picture shown for all their time";
    // 40 frames of 4 hundredths each.
    EXPECT_EQ(gif.images[0].delay, 160);
    // The figure's own transparent border is left out.
    EXPECT_EQ((std::vector<int>{gif.images[0].left, gif.images[0].top, gif.images[0].width, gif.images[0].height}),
              (std::vector<int>{2, 3, 12, 10}));

    // Frames of no time stay, and show nothing new: one pixel each, left transparent.
    const auto zero = readGifStructure(encode({20, 20}, same, std::vector<int>(40, 0)));
    ASSERT_EQ(zero.images.size(), 40u);
    for (std::size_t i = 1; i < zero.images.size(); ++i) EXPECT_EQ(zero.images[i].width * zero.images[i].height, 1) << i;

    // A picture that changes in a corner: only the corner.
    QImage changed = solid(16, 16);
    // x runs from 10 to 12 and y from 12 to 13, hence the 3 by 2 rectangle expected at 10, 12.
    for (int y = 12; y < 14; ++y)
        for (int x = 10; x < 13; ++x) changed.scanLine(y)[x] = 6;
    const auto corner = readGifStructure(encode({16, 16}, {{solid(16, 16), {0, 0}}, {changed, {0, 0}}}));
    ASSERT_EQ(corner.images.size(), 2u);
    EXPECT_EQ((std::vector<int>{corner.images[1].left, corner.images[1].top, corner.images[1].width, corner.images[1].height}),
              (std::vector<int>{10, 12, 3, 2}));
}

TEST(GifFrameStream, TheGlobalTableHoldsTheColoursShownAndNoMore) {
    // Two pictures of 200 colours each, none alike; one of two colours.
    const auto rich = [](int x, int y) { return 1 + (x + 16 * y) % 200; };
    // The 7 shifts the index at each pixel but keeps the set of 1 to 200, which the 256 pixels run
    // through in full. So a and a2 differ everywhere yet need the same colours.
    const auto rich2 = [](int x, int y) { return 1 + (x + 16 * y + 7) % 200; };
    const QImage a = picture(16, 16, rich, 1), b = picture(16, 16, rich, 2);
    const QImage a2 = picture(16, 16, rich2, 1), b2 = picture(16, 16, rich2, 2);
    // few draws indexes 8 and 9, few2 draws 7 and 9: three colours and the transparent entry fill
    // a table of 4.
    const QImage few = picture(16, 16, [](int x, int y) { return (x + y) % 3 == 0 ? 0 : 7 + (x + y) % 3; }, 3);
    const QImage few2 = picture(16, 16, [](int x, int y) { return (x + y) % 3 == 1 ? 0 : 7 + (x + y) % 3; }, 3);
    struct Case {
        const char* what;
        std::vector<Shot> shots;
        int global;                  // entries of the global table
        std::vector<int> local;      // entries of each image's own table (0: none)
    };
    // Table sizes are powers of two, so 200 colours and the transparent entry take 256, and two
    // palettes of 200 can't share one table. In the third case the palette of b is in three frames
    // of five and becomes global, which leaves images 0 and 2 tables of their own. The two colours
    // of few fit beside the 200 of a. The smallest GIF table has 2 entries, the size when nothing
    // is shown.
    const Case cases[] = {
        {"three colours of one palette", {{few, {0, 0}}, {few2, {0, 0}}}, 4, {0, 0}},
        {"one palette", {{a, {0, 0}}, {a2, {0, 0}}}, 256, {0, 0}},
        {"too many colours for one table: the palette most frames have is global",
         {{a, {0, 0}}, {b, {0, 0}}, {a, {0, 0}}, {b, {0, 0}}, {b2, {0, 0}}}, 256, {256, 0, 256, 0, 0}},
        {"a few colours of another palette among the global ones",
         {{a, {0, 0}}, {few, {0, 0}}, {a, {0, 0}}}, 256, {0, 0, 0}},
        {"nothing shown", {{QImage(), {}}}, 2, {0}},
    };
    for (const Case& c : cases) {
        const Bytes bytes = encode({16, 16}, c.shots);
        const auto gif = readGifStructure(bytes);
        EXPECT_TRUE(gif.globalColours) << c.what;
        EXPECT_EQ(gif.globalColourCount, c.global) << c.what;
        // Each case has one image per shot, so this also makes sure that shown[i] exists below.
        ASSERT_EQ(gif.images.size(), c.local.size()) << c.what;
        for (std::size_t i = 0; i < c.local.size(); ++i) {
            EXPECT_EQ(gif.images[i].localColours, c.local[i]) << c.what << ", image " << i;
            EXPECT_TRUE(gif.images[i].transparent);
            EXPECT_EQ(gif.images[i].transparentIndex, 0);
        }
        const auto screens = readGifScreens(bytes);
        for (std::size_t i = 0; i < c.shots.size(); ++i)
            EXPECT_EQ(screens.shown[i], screenShowing({16, 16}, c.shots[i].picture, c.shots[i].at)) << c.what << ", " << i;
    }
}

TEST(GifFrameStream, ImagesThatDrawFewColoursGetTheNarrowestCodes) {
    // A picture of 100 colours, then the same with patches: an image after
    // the first draws only its patch, and its codes are as narrow as the
    // patch's colours can be placed in the global table.
    const QImage base = picture(20, 20, [](int x, int y) { return 1 + (x + 20 * y) % 100; });
    // p is taken by value, so the picture passed in stays as it was. right() and bottom() are
    // still inside the rectangle: {8, 8, 4, 4} covers 8 to 11.
    const auto patched = [](QImage p, QRect at, int first) {
        // Modulo 3 the y term drops out and 7 counts as 1, so the colour depends on the column
        // alone. A patch three or more wide draws three colours; the 2 by 2 patch at 15 draws only
        // 104 and 105.
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x) p.scanLine(y)[x] = uchar(first + (x * 7 + y * 3) % 3);
        return p;
    };
    const QImage newColours = patched(base, {8, 8, 4, 4}, 101);
    const QImage oldColours = patched(base, {8, 8, 4, 4}, 98);
    const QImage large = patched(base, {1, 1, 9, 9}, 101);
    const QImage thenSmall = patched(large, {15, 15, 2, 2}, 104);
    struct Case {
        const char* what;
        std::vector<QImage> frames;
        std::vector<int> codeSizes;
    };
    // Three patch colours in entries 1 to 3 need 2 bits. In the last case the two colours of the
    // small patch follow at entries 4 and 5 and need 3. The 100 colours of the first image reach
    // past entry 63 however they are placed, so it needs 7.
    const Case cases[] = {
        {"a patch of colours no other frame shows", {base, newColours}, {7, 2}},
        {"a patch of colours the whole picture shows too", {base, oldColours}, {7, 2}},
        {"two patches of other colours: the larger gets the narrowest codes", {base, large, thenSmall}, {7, 2, 3}},
    };
    for (const Case& c : cases) {
        std::vector<Shot> shots;
        for (const QImage& f : c.frames) shots.push_back({f, {0, 0}});
        const Bytes bytes = encode({20, 20}, shots);
        const auto gif = readGifStructure(bytes);
        ASSERT_EQ(gif.images.size(), c.codeSizes.size()) << c.what;
        for (std::size_t i = 0; i < c.codeSizes.size(); ++i) {
            // With no local table, narrow codes can come only from the order of the global one.
            EXPECT_EQ(gif.images[i].localColours, 0) << c.what << ", image " << i;
            EXPECT_EQ(gif.images[i].codeSize, c.codeSizes[i]) << c.what << ", image " << i;
        }
        const auto screens = readGifScreens(bytes);
        for (std::size_t i = 0; i < shots.size(); ++i)
            EXPECT_EQ(screens.shown[i], screenShowing({20, 20}, shots[i].picture, {0, 0})) << c.what << ", " << i;
    }
}

TEST(GifFrameStream, AFailedWriteIsAnError) {
    QBuffer closed;  // never opened: every write fails
    AnimatedGif gif;
    gif.screen = {12, 10};
    gif.frames = {{figure(12, 10), {0, 0}, 1}};
    // A refused write must surface as an exception, or the caller would take an incomplete file
    // for a finished one.
    EXPECT_THROW(WriteGif(gif, closed), Error);
}
