#include "SpriteTesting.h"

#include "common/FileIO.h"
#include "sprites/PCX.h"
#include "sprites/PictureFiles.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// The picture a sprite's data decodes to.
QImage decoded(const Bytes& data) {
    TPCX pcx;
    EXPECT_TRUE(pcx.LoadFromBytes(data));
    return pcx.toQImage();
}

QImage trueColour(int colours) {
    QImage img(32, 16, QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int c = (y * img.width() + x) % colours;
            img.setPixel(x, y, qRgb(c % 256, c / 256, 50));
        }
    return img;
}

}  // namespace

TEST(PngInput, IndexedPngsKeepTheirIndexesAndPalette) {
    QTemporaryDir dir;
    QImage img(7, 5, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 20; ++i) table.push_back(qRgb(i * 10, 255 - i, 3));
    img.setColorTable(table);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) img.setPixel(x, y, uint((x + y) % 20));
    ASSERT_TRUE(img.save(dir.filePath("Hero.PNG")));

    TSFF sff;
    sff.reset();
    TSFFSprite& s = sff.InsertSprite(0, dir.filePath("Hero.PNG"));
    ASSERT_TRUE(s.hasData());
    EXPECT_EQ(s.comment(), "Hero.PNG");
    EXPECT_EQ(PcxHeader::parse(*s.PcxData)->BitsPerPixel, 8);
    const QImage back = decoded(*s.PcxData);
    ASSERT_EQ(back.size(), img.size());
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(back.pixelIndex(x, y), img.pixelIndex(x, y));
            EXPECT_EQ(back.pixel(x, y), img.pixel(x, y));
        }
}

TEST(PngInput, TrueColourUpTo256ColoursIsConvertedAndMoreRefused) {
    QTemporaryDir dir;
    const QImage few = trueColour(256);
    ASSERT_TRUE(few.save(dir.filePath("few.png")));
    const Bytes data = *SpriteDataFromPictureFile(dir.filePath("few.png"));
    const QImage back = decoded(data);
    ASSERT_EQ(back.format(), QImage::Format_Indexed8);
    EXPECT_EQ(back.pixelIndex(0, 0), 0) << "the top-left colour is entry 0";
    for (int y = 0; y < few.height(); ++y)
        for (int x = 0; x < few.width(); ++x) ASSERT_EQ(back.pixel(x, y), few.pixel(x, y)) << x << "," << y;

    ASSERT_TRUE(trueColour(257).save(dir.filePath("many.png")));
    TSFF sff;
    sff.reset();
    try {
        sff.InsertSprite(0, dir.filePath("many.png"));
        ADD_FAILURE() << "a picture of 257 colours was taken";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("mais de 256 cores"), std::string::npos) << e.what();
    }
    EXPECT_EQ(sff.count(), 1) << "nothing inserted";
}

TEST(PngInput, OtherFilesAreSkippedOrTakenAsTheyAre) {
    QTemporaryDir dir;
    writeFileAtomic(dir.filePath("notes.txt"), std::string("abc"));
    EXPECT_FALSE(SpriteDataFromPictureFile(dir.filePath("notes.txt")));
    EXPECT_EQ(*SpriteDataFromPictureFile(dir.filePath("notes.txt"), OtherPictureFiles::AsBytes), Bytes({'a', 'b', 'c'}));
    writeFileAtomic(dir.filePath("a.pcx"), pcx8(3, 2));
    EXPECT_EQ(*SpriteDataFromPictureFile(dir.filePath("a.pcx")), pcx8(3, 2));
}
