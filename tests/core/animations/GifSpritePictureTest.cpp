#include "AlphaPictures.h"
#include "GifScreens.h"
#include "SpriteTesting.h"

#include "core/animations/ActionGif.h"
#include "core/animations/GifSpritePicture.h"
#include "core/sprites/SFF.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

constexpr QRgb kGreen = 0xFF005A28;

// The colour a viewer shows for a pixel of the GIF's picture: 0 for index 0.
QRgb gifColour(const QImage& gif, int x, int y) {
    const int index = gif.pixelIndex(x, y);
    return index == 0 ? 0 : gif.color(index);
}

// What a pixel of the sprite must look like in the GIF: transparent for
// alpha 0, else its colour over the workspace colour (give or take 1).
void expectShownAs(QRgb sprite, QRgb workspace, QRgb gif, const std::string& where) {
    if (qAlpha(sprite) == 0) {
        EXPECT_EQ(gif, 0u) << where;
        return;
    }
    EXPECT_EQ(qAlpha(gif), 255) << where;
    EXPECT_TRUE(blendsTo(sprite, QColor::fromRgb(workspace), gif)) << where << ": " << std::hex << gif;
}

}  // namespace

TEST(GifSpritePicture, AlphaZeroIsTransparentAndPartialAlphaBlendsOverTheWorkspace) {
    const QImage trueColour = variedAlpha();
    QImage indexed(5, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgba(10, 20, 30, 255), qRgba(200, 0, 0, 0), qRgba(0, 200, 0, 128), qRgba(0, 0, 200, 255),
                           qRgba(90, 90, 90, 1)});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) indexed.setPixel(x, y, uint((x + y) % 5));
    for (const QImage& picture : {trueColour, indexed})
        for (QRgb workspace : {0xFFFFFFFFu, kGreen}) {
            const QImage gif = GifSpritePicture(picture, workspace);
            ASSERT_EQ(gif.format(), QImage::Format_Indexed8);
            ASSERT_EQ(gif.size(), picture.size());
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const std::string where = std::to_string(x) + "," + std::to_string(y);
                    // Colour 0 of an indexed picture stays the transparent one, opaque as it is.
                    if (picture.format() == QImage::Format_Indexed8 && picture.pixelIndex(x, y) == 0)
                        EXPECT_EQ(gif.pixelIndex(x, y), 0) << where;
                    else
                        expectShownAs(picture.pixel(x, y), workspace, gifColour(gif, x, y), where);
                }
        }
}

// The pictures of SFF v1 and 2.00 lists, whose colours are all opaque, go
// into the GIF as they are.
TEST(GifSpritePicture, AnOpaqueIndexedPictureIsGivenBackAsItIs) {
    QImage indexed(3, 3, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3), qRgb(40, 50, 60), qRgb(7, 8, 9)});
    indexed.fill(1);
    EXPECT_EQ(GifSpritePicture(indexed, kGreen).cacheKey(), indexed.cacheKey());
}

// A true-colour picture of more colours than a GIF table holds keeps every
// pixel near its colour, its transparent ones transparent: the table follows
// the colours the picture has (here 4096 of them on a plane of the cube).
TEST(GifSpritePicture, ManyColoursAreCutTo255NearTheirOwn) {
    QImage picture(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) picture.setPixel(x, y, qRgba(4 * x, 4 * y, 128, x < 4 ? 0 : 255));
    const QImage gif = GifSpritePicture(picture, kGreen);
    ASSERT_EQ(gif.format(), QImage::Format_Indexed8);
    EXPECT_LE(gif.colorCount(), 256);
    double error = 0;
    int worst = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb want = picture.pixel(x, y), got = gifColour(gif, x, y);
            if (qAlpha(want) == 0) {
                EXPECT_EQ(got, 0u) << x << "," << y;
                continue;
            }
            ASSERT_NE(gif.pixelIndex(x, y), 0) << x << "," << y;
            const int d = std::abs(qRed(want) - qRed(got)) + std::abs(qGreen(want) - qGreen(got)) +
                          std::abs(qBlue(want) - qBlue(got));
            worst = std::max(worst, d);
            error += d;
        }
    EXPECT_LT(error / (60 * 64), 12.0) << "mean of the three channels' differences";
    EXPECT_LT(worst, 40);
}

// The GIF of an action of a 2.01 list, read back by giflib: the true-colour
// sprite's pixels of alpha 0 transparent, the others its colours over the
// workspace colour given; the palettised sprite's colour 0 transparent.
TEST(GifSpritePicture, TheGifOfA201ListShowsTheAlphaOverTheWorkspaceColour) {
    TSFF sff;
    const Bytes file = alphaFile201(variedAlpha());
    loadFromBytes(sff, file);
    TAIRAction action;
    for (int group : {6, 5}) {
        TAIRFrame f;
        f.Group = group;
        f.Image = 0;
        f.Time = 6;
        action.Frames.push_back(f);
    }
    const QImage picture = variedAlpha();
    for (QRgb workspace : {0xFFFFFFFFu, kGreen}) {
        TSpriteDisplayState state;
        const auto screens = readGifScreens(ActionGif(action, sff, state, workspace)).shown;
        ASSERT_EQ(screens.size(), 2u);
        ASSERT_EQ(screens[0].size(), picture.size());
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                expectShownAs(picture.pixel(x, y), workspace, screens[0].pixel(x, y),
                              std::to_string(x) + "," + std::to_string(y));
        // The palettised sprite, at the same top-left.
        EXPECT_EQ(screens[1].pixel(0, 0), 0u);
        EXPECT_EQ(qAlpha(screens[1].pixel(1, 0)), 255);
    }
}
