#include "AlphaPictures.h"
#include "Sff2Builder.h"
#include "SpriteTesting.h"

#include "core/common/FileIO.h"
#include "core/sprites/PictureExport.h"
#include "core/sprites/PngEncoders.h"
#include "core/sprites/StoredPictures.h"
#include "core/sprites/TrueColourSprites.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

using B = Sff2Builder;

// A list of that version with one palettised sprite, 4 x 1 showing
// colours 0 to 3, whose entry's alphas are 0, 1, 128 and 255.
TSFF palettised(std::uint8_t minor) {
    B b;
    b.minor = minor;
    b.palettes = {B::ramp(4, 9)};
    const std::uint8_t alphas[] = {0, 1, 128, 255};
    for (int k = 0; k < 4; ++k) b.palettes[0].data[std::size_t(4 * k + 3)] = alphas[k];
    b.sprites = {B::sprite(Sff2Format::Raw, 4, 1, {0, 1, 2, 3})};
    TSFF sff;
    loadFromBytes(sff, b.build());
    return sff;
}

TSFF withTrueColour(const QImage& picture) {
    B b;
    b.palettes = {B::ramp(4, 9)};
    b.sprites = {B::sprite(Sff2Format::Raw, 1, 1, {1}),
                 B::sprite(Sff2Format::Png32, picture.width(), picture.height(),
                           B::sized(encodePng32(rgbaOf(picture), picture.width(), picture.height()), 0), 0, 2, 0)};
    TSFF sff;
    loadFromBytes(sff, b.build());
    return sff;
}

}  // namespace

// The view draws a palettised 2.01 sprite with its entry's alpha; 2.00,
// whose alpha byte means nothing, and PCX data stay opaque, colour 0 too.
TEST(SpriteViewPicture, PalettisedPicturesHaveTheAlphaOf201Palettes) {
    struct Case {
        const char* what;
        std::uint8_t minor;
        bool changed;  // given PCX data, as an edit gives it
        std::array<int, 4> alphas;
    };
    const Case cases[] = {
        {"2.01", 1, false, {0, 1, 128, 255}},
        {"2.00", 0, false, {255, 255, 255, 255}},
        {"2.01, changed", 1, true, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TSFF sff = palettised(c.minor);
        if (c.changed) sff.sprite(0).PcxData = *SpritePcxData(sff, 0);
        TSpriteDisplayState state;
        state.HoldDisplayPalette = false;
        const auto viewed = SpriteViewPicture(sff, 0, state);
        ASSERT_TRUE(viewed && !viewed->isNull());
        const QImage opaque = ShownSpritePicture(sff, 0, state);
        ASSERT_EQ(viewed->size(), QSize(4, 1));
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(qAlpha(viewed->pixel(x, 0)), c.alphas[std::size_t(x)]) << x;
            EXPECT_EQ(viewed->pixel(x, 0) & 0xFFFFFF, opaque.pixel(x, 0) & 0xFFFFFF) << x;
            EXPECT_EQ(qAlpha(opaque.pixel(x, 0)), 255) << "what the exports and crops take stays opaque";
        }
    }
}

TEST(SpriteViewPicture, SpriteFileV1PicturesAreShownAsTheDisplayRulesShowThem) {
    TSFF sff;
    sff.Sprites.push_back(spriteWith(pcx8(5, 3, 4)));
    sff.Sprites.push_back(spriteWith(withoutPalette(pcx8(2, 2, 6)), 0, 1, 1));
    sff.Sprites.push_back(spriteWith(std::nullopt, 0, 2));
    for (int i = 0; i < 2; ++i) {
        TSpriteDisplayState viewState, shownState;
        viewState.HoldDisplayPalette = shownState.HoldDisplayPalette = false;
        EXPECT_EQ(*SpriteViewPicture(sff, i, viewState), ShownSpritePicture(sff, i, shownState)) << i;
        EXPECT_EQ(viewState.DisplayPalette, shownState.DisplayPalette) << i;
    }
    TSpriteDisplayState state;
    sff.Sprites[2]->LinkIndex = 7;
    EXPECT_FALSE(SpriteViewPicture(sff, 2, state)) << "no picture";
}

// A stored true-colour picture is drawn with its own alpha, decoded once:
// shown again it is the same pixels, not a new decode.
TEST(SpriteViewPicture, TrueColourHasItsOwnAlphaDecodedOnce) {
    const QImage picture = variedAlpha();
    const TSFF sff = withTrueColour(picture);
    TSpriteDisplayState state;
    const auto first = SpriteViewPicture(sff, 1, state);
    ASSERT_TRUE(first && !first->isNull());
    EXPECT_EQ(rgbaOf(*first), rgbaOf(picture));
    const auto again = SpriteViewPicture(sff, 1, state);
    EXPECT_EQ(again->constBits(), first->constBits());
    EXPECT_EQ(StoredTrueColour(sff, 1).constBits(), first->constBits());
}

// A true-colour PNG going into a list of 2.01 stays true colour as a stored
// PNG32 picture; into 2.00 and SFF v1, and every PNG with a palette or of
// grey, it goes in as 8 bits as before.
TEST(TrueColourSprites, APngStaysTrueColourOnlyIn201) {
    QImage rgb(3, 2, QImage::Format_RGB32);
    for (int x = 0; x < 3; ++x) rgb.setPixel(x, 0, qRgb(10 * x, 20, 30)), rgb.setPixel(x, 1, qRgb(5, 6, 7 * x));
    QImage indexed(3, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3), qRgb(4, 5, 6)});
    indexed.fill(1);
    QImage grey(3, 1, QImage::Format_Grayscale8);
    grey.fill(77);
    struct Case {
        const char* what;
        QImage picture;
        const char* version;  // of the list
        bool stored;
    };
    const Case cases[] = {
        {"RGBA into 2.01", variedAlpha(), "2.01", true},
        {"RGB into 2.01", rgb, "2.01", true},
        {"indexed into 2.01", indexed, "2.01", false},
        {"grey into 2.01", grey, "2.01", false},
        {"RGB into 2.00", rgb, "2.00", false},
        {"RGB into SFF v1", rgb, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString file = dir.filePath("in.png");
        ASSERT_TRUE(c.picture.save(file));
        TSFF sff;
        if (*c.version) sff = palettised(std::string(c.version) == "2.01" ? 1 : 0);
        else sff.reset();
        const TSFFSprite& s = sff.InsertSprite(0, file);
        EXPECT_EQ(s.comment(), "in.png");
        ASSERT_TRUE(s.hasData());
        ASSERT_EQ(s.isStored(), c.stored);
        if (!c.stored) {
            EXPECT_EQ(PcxHeader::parse(*s.PcxData)->BitsPerPixel, 8);
            continue;
        }
        EXPECT_EQ(s.V2Data->Format, std::uint8_t(Sff2Format::Png32));
        EXPECT_EQ(s.SamePalette, 1) << "marked as a read list marks true colour";
        EXPECT_EQ(rgbaOf(StoredTrueColour(sff, 1)), rgbaOf(c.picture));
    }
}

// Saved and read back, an inserted PNG32 sprite is the same picture, stored
// as PNG32, and a second save writes the same bytes.
TEST(TrueColourSprites, AnInsertedPictureSavesAsPng32WithItsAlpha) {
    const QImage picture = variedAlpha();
    QTemporaryDir dir;
    const QString png = dir.filePath("alpha.png"), file = dir.filePath("out.sff");
    ASSERT_TRUE(picture.save(png));
    TSFF sff = palettised(1);
    sff.InsertSprite(0, png);
    sff.Save(file);
    TSFF back;
    back.Load(file);
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(back.versionText(), "2.01");
    ASSERT_TRUE(back.sprite(1).isStored());
    EXPECT_EQ(back.sprite(1).V2Data->Format, std::uint8_t(Sff2Format::Png32));
    EXPECT_EQ(rgbaOf(StoredTrueColour(back, 1)), rgbaOf(picture));
    EXPECT_EQ(saveToBytes(back), readWholeFile(file));
}

// "Salvar todas as imagens..." as BMP and PNG gives true colour its alpha
// and palettised sprites the picture as shown.
TEST(TrueColourSprites, EveryPictureExportedKeepsTrueColourAlpha) {
    const QImage picture = variedAlpha();
    const TSFF sff = withTrueColour(picture);
    TSpriteDisplayState state;
    const auto jobs = SaveAllImagesJobs(sff, state, "x", PictureFormat::Png);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_TRUE(jobs[0].picture.isNull());
    EXPECT_EQ(rgbaOf(jobs[1].picture), rgbaOf(picture));
}

// What "Salvar imagem..." writes: palettised pictures with opaque colours,
// true colour as it is.
TEST(TrueColourSprites, APictureToSaveHasOpaqueColoursAndTrueColourItsAlpha) {
    QImage indexed(2, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgba(1, 2, 3, 0), qRgba(4, 5, 6, 128)});
    indexed.setPixel(1, 0, 1);
    const QImage saved = PictureToSave(indexed);
    EXPECT_EQ(saved.colorTable(), (QList<QRgb>{qRgb(1, 2, 3), qRgb(4, 5, 6)}));
    EXPECT_EQ(saved.pixelIndex(1, 0), 1);
    EXPECT_EQ(rgbaOf(PictureToSave(variedAlpha())), rgbaOf(variedAlpha()));
}
