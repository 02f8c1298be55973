/*
 * Checks that SpriteOfPicture builds a sprite from a file without any list: a PCX file gives data
 * and a comment cut to 12 characters, while a file without usable bytes gives a blank sprite.
 */
#include "SpriteTesting.h"

#include "core/common/FileIO.h"
#include "core/sprites/SpriteOfPicture.h"

#include <QTemporaryDir>

#include <string>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// One file to write and the sprite expected from it. When hasData is false the comment must be
// empty too.
struct PictureCase {
    const char* file;
    Bytes contents;
    bool hasData;
    const char* comment;
};

}  // namespace

TEST(SpriteOfPicture, TakesThePictureAndNamesItOnlyWhenThereIsOne) {
    const Bytes pcx = pcx8(3, 2);
    const PictureCase cases[] = {
        {"A.pcx", pcx, true, "A.pcx"},
        {"Clongername1234.PCX", pcx, true, "Clongername1"},
        // No bytes would be saved as a link: neither data nor a name.
        {"empty.pcx", Bytes{}, false, ""},
        {"notes.txt", Bytes{'x'}, false, ""},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir dir;
        writeFileAtomic(dir.filePath(c.file), c.contents);
        const TSFFSprite sprite = SpriteOfPicture(dir.filePath(c.file));
        EXPECT_EQ(sprite.hasData(), c.hasData);
        // Read only when data is expected, since PcxData is empty otherwise.
        if (c.hasData) EXPECT_EQ(*sprite.PcxData, pcx);
        EXPECT_EQ(sprite.comment(), c.comment);
        EXPECT_EQ(sprite.Group, 0);
        EXPECT_EQ(sprite.ImageNo, 0);
    }
}

TEST(SpriteOfPicture, NoFileGivesABlankSpriteAndAMissingOneIsRefused) {
    // An empty path means no file was asked for and is accepted, but a path to a file that does
    // not exist throws.
    EXPECT_FALSE(SpriteOfPicture({}).hasData());
    QTemporaryDir dir;
    EXPECT_THROW(SpriteOfPicture(dir.filePath("missing.pcx")), Error);
}
