/*
 * Runs real sprite and picture files through the readers and writers and compares the results.
 * Sprite files are loaded, saved to bytes and loaded again, and the pictures they would show are
 * then decoded. PCX files go through TPCX and TPCXFile, which must agree on the image both when
 * reading the original and after writing it anew.
 */
#include "SpriteTesting.h"

#include "Corpus.h"
#include "core/common/FileIO.h"
#include "core/sprites/PCX.h"
#include "core/sprites/PCXFile.h"
#include "core/sprites/SpriteDisplay.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

TEST(SpriteCorpus, EverySffRoundTripsAndEveryShownPictureDecodes) {
    TESSARON_REQUIRE_CORPUS();
    const QStringList files = corpusFiles({"*.sff"});
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        TSFF sff;
        sff.Load(file);
        ASSERT_GT(sff.count(), 0);
        TSFF back;
        loadFromBytes(back, saveToBytes(sff));
        // Stops here on a mismatch, because the loop indexes both objects by the same position.
        ASSERT_EQ(back.count(), sff.count());
        EXPECT_EQ(back.paletteType(), sff.paletteType());
        for (int i = 0; i < sff.count(); ++i) {
            const TSFFSprite& a = sff.sprite(i);
            const TSFFSprite& b = back.sprite(i);
            EXPECT_EQ(std::tie(a.AxisX, a.AxisY, a.Group, a.ImageNo, a.LinkIndex, a.SamePalette),
                      std::tie(b.AxisX, b.AxisY, b.Group, b.ImageNo, b.LinkIndex, b.SamePalette));
            EXPECT_EQ(a.comment(), b.comment());
            EXPECT_EQ(a.PcxData, b.PcxData);
        }

        TSpriteDisplayState opened;
        TakeOpeningPalette(sff, opened);
        int shown = 0;
        for (int i = 0; i < sff.count(); ++i) {
            // Starts again from the opening state for each sprite, so whatever one call changes in
            // it cannot reach the next and the result does not depend on the order.
            TSpriteDisplayState state = opened;
            const auto data = ShownSpriteData(sff, i, state);
            if (!data) continue;
            TPCX pcx;
            EXPECT_TRUE(pcx.LoadFromBytes(*data)) << "sprite " << i;
            EXPECT_FALSE(pcx.empty()) << "sprite " << i;
            ++shown;
        }
        // Sprites without data are skipped above, so a file where nothing could be shown would
        // otherwise pass unnoticed.
        EXPECT_GT(shown, 0);
    }
}

TEST(SpriteCorpus, PicturesDecodeAlikeInBothReaders) {
    TESSARON_REQUIRE_CORPUS();
    const QStringList files = corpusFiles({"*.pcx"});
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        TPCX pcx;
        ASSERT_TRUE(pcx.LoadFromFile(file));
        EXPECT_TRUE(pcx.HasOwnPalette);
        TPCXFile f;
        f.LoadFromBytes(readWholeFile(file));
        EXPECT_EQ(pcx.toQImage(), f.Bitmap);

        // Written again by either writer, the picture stays the same.
        TPCX again;
        // The cast makes Assign see the source as a plain TImage, not as another TPCX.
        again.Assign(static_cast<const TImage&>(pcx));
        EXPECT_EQ(again.toQImage(), f.Bitmap);
        TPCXFile g;
        g.AssignBitmap(f.Bitmap);
        TPCX third;
        // Crosses over: the bytes come from the writer of TPCXFile and are read by TPCX, so an
        // error shared by one class's reader and writer cannot cancel itself out.
        ASSERT_TRUE(third.LoadFromBytes(g.SaveToBytes()));
        EXPECT_EQ(third.toQImage(), f.Bitmap);
    }
}
