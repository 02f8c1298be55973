/*
 * Builds small sprite lists, saves them to bytes, inspects the layout and loads the bytes back,
 * then does the same kind of checking for damaged input and for palette stripping. The layout
 * behind the numbers is a 512-byte file header followed by a chain of subfiles, each a 32-byte
 * header plus picture data, where a next offset leads to the following one. The palette type set
 * on the list decides both the length written for a sprite that has its own palette and which
 * palettes may be stripped. A palette is the last 768 bytes of a sprite's data.
 */
#include "SpriteTesting.h"

#include "core/common/Product.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// One sprite of 1,000 bytes with its own palette, one linked, one of 300 bytes without palette.
TSFF threeSprites(PaletteType type) {
    // The arguments after the data are group, image number and the same-palette flag, so sprite 2
    // shares a palette while sprites 0 and 1 do not.
    TSFF sff;
    sff.Sprites.push_back(spriteWith(filled(1000, 1), 0, 0, 0));
    sff.Sprites.push_back(spriteWith(std::nullopt, 0, 1, 0));
    sff.Sprites.push_back(spriteWith(filled(300, 3), 0, 2, 1));
    sff.setPaletteType(type);
    return sff;
}

}  // namespace

TEST(SffSave, SubfileOffsetsAndLengthsFollowThePaletteType) {
    for (PaletteType type : {PaletteType::Global, PaletteType::Individual}) {
        TSFF sff = threeSprites(type);
        const Bytes file = saveToBytes(sff);
        // 512 for the file header, 32 + 1000 for sprite 0, 32 for the linked sprite and 32 + 300
        // for sprite 2 make 1908. The data is written in full under both palette types.
        ASSERT_EQ(file.size(), 1908u);
        EXPECT_EQ(u32At(file, 512), 1544u);
        // With a global palette the length leaves out the sprite's own palette: 1000 - 768 = 232.
        // The next offset still counts the full 1000 bytes: 512 + 32 + 1000 = 1544.
        EXPECT_EQ(u32At(file, 516), type == PaletteType::Global ? 232u : 1000u);
        EXPECT_EQ(u32At(file, 1544), 1576u);
        EXPECT_EQ(u32At(file, 1548), 0u);
        // The last subfile points to the end of the file, 1576 + 32 + 300. Its length stays 300
        // under the global type too, because it is flagged as sharing and has no palette to leave
        // out.
        EXPECT_EQ(u32At(file, 1576), 1908u);
        EXPECT_EQ(u32At(file, 1580), 300u);
        // Saving also writes the computed offset and length back into the sprites in memory.
        EXPECT_EQ(sff.sprite(0).NextOffset, 1544);
        EXPECT_EQ(sff.sprite(0).DataLength, type == PaletteType::Global ? 232 : 1000);

        // The smaller length does not shorten what is read back.
        TSFF back;
        loadFromBytes(back, file);
        ASSERT_EQ(back.count(), 3);
        EXPECT_EQ(back.sprite(0).PcxData, filled(1000, 1));
        EXPECT_FALSE(back.sprite(1).hasData());
        EXPECT_EQ(back.sprite(2).PcxData, filled(300, 3));
        EXPECT_EQ(back.paletteType(), type);
    }
}

TEST(SffSave, HeaderFields) {
    TSFF sff = threeSprites(PaletteType::Global);
    sff.FileHeader[33] = 0xAB;  // blank bytes are kept
    const Bytes file = saveToBytes(sff);
    EXPECT_EQ(std::memcmp(file.data(), "ElecbyteSpr\0", 12), 0);
    EXPECT_EQ(Bytes(file.begin() + 12, file.begin() + 16), (Bytes{0, 1, 0, 1}));
    // This field stays 0 even though the list holds sprites; the next one, at 20, carries the
    // sprite count.
    EXPECT_EQ(u32At(file, 16), 0u);
    EXPECT_EQ(u32At(file, 20), 3u);
    // Start of the first subfile, then the size of a subfile header; the offsets in the test above
    // are built from these two.
    EXPECT_EQ(u32At(file, 24), 512u);
    EXPECT_EQ(u32At(file, 28), 32u);
    EXPECT_EQ(file[32], 1);
    EXPECT_EQ(file[33], 0xAB);
    const std::string comment = std::string("Tessaron - ") + product::kWebAddress + " - " + product::kAuthorEmail;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[36])), comment);
    // The string above is read up to a zero byte, so the text must be terminated inside the
    // 512-byte header.
    EXPECT_EQ(file[36 + comment.size()], 0);
    EXPECT_EQ(file[511], 0);
}

TEST(SffSave, OwnPaletteOfAtMost768BytesKeepsItsFullLength) {
    // S - 768 would be 0 (read back as no data) or negative.
    for (std::size_t size : {768u, 500u}) {
        TSFF sff;
        sff.Sprites.push_back(spriteWith(filled(size, 9)));
        sff.Sprites.push_back(spriteWith(filled(10, 8)));
        sff.setPaletteType(PaletteType::Global);
        TSFF back;
        loadFromBytes(back, saveToBytes(sff));
        ASSERT_EQ(back.count(), 2);
        EXPECT_EQ(back.sprite(0).DataLength, int(size));
        EXPECT_EQ(back.sprite(0).PcxData, filled(size, 9));
        EXPECT_EQ(back.sprite(1).PcxData, filled(10, 8));
    }
}

TEST(SffSave, FieldsRoundTripAtTheirLimits) {
    TSFF sff;
    // Group, image number and link use the full unsigned 16-bit range, while the axis is signed. A
    // link of 65535 lies far outside this two-sprite list and must still survive loading
    // unchanged.
    auto s = spriteWith(filled(20, 5), 65535, 65535);
    s->AxisX = -32768;
    s->AxisY = 32767;
    s->LinkIndex = 65535;
    s->setComment("abcdefghijklmnop");
    sff.Sprites.push_back(std::move(s));
    auto t = spriteWith(std::nullopt);
    t->setComment("exactly12chr");
    sff.Sprites.push_back(std::move(t));
    const Bytes file = saveToBytes(sff);
    // The comment's length sits at byte 19 of the subfile header and its text starts at byte 20.
    // Twelve characters fill the 32-byte header exactly, leaving no room for a terminator, so the
    // reader has to go by the length byte. The 16 characters given here are cut to 12.
    EXPECT_EQ(file[512 + 19], 12);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[512 + 20]), 12), "abcdefghijkl");

    TSFF back;
    loadFromBytes(back, file);
    const TSFFSprite& r = back.sprite(0);
    EXPECT_EQ(r.Group, 65535);
    EXPECT_EQ(r.ImageNo, 65535);
    EXPECT_EQ(r.AxisX, -32768);
    EXPECT_EQ(r.AxisY, 32767);
    EXPECT_EQ(r.LinkIndex, 65535);
    EXPECT_EQ(r.comment(), "abcdefghijkl");
    EXPECT_EQ(back.sprite(1).comment(), "exactly12chr");
}

TEST(SffLoad, FilesWithoutSpritesGiveAnEmptyListQuietly) {
    TSFF zero;
    zero.Sprites.clear();
    Bytes file = saveToBytes(zero);
    TSFF a;
    // A sprite is put in beforehand to show that loading replaces the old list instead of adding
    // to it.
    a.Sprites.push_back(spriteWith(std::nullopt));
    loadFromBytes(a, file);
    EXPECT_TRUE(a.Sprites.empty());

    file[0] = 'e';  // signature is case-sensitive
    TSFF b;
    // An unknown signature counts as a file without sprites and raises no error, unlike the damage
    // tested below.
    loadFromBytes(b, file);
    EXPECT_TRUE(b.Sprites.empty());
}

// Damaged files: refused with an error, keeping the sprites read before.
TEST(SffLoad, DamagedSubfilesAreRefused) {
    TSFF sff = threeSprites(PaletteType::Individual);
    const Bytes good = saveToBytes(sff);
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        int kept;
    };
    // Each entry changes a few bytes of the good file, whose subfiles start at 512, 1544 and 1576;
    // the last number is how many sprites come before the damage. Sprite 1 of the good file also
    // has its next offset at its header's end, 1544 + 32 = 1576, and is accepted with a length of
    // 0, whereas sprite 0 announces 1000 bytes. An excessive count is noticed when the stored
    // subfiles run out, after all three were read.
    const Case cases[] = {
        {"next offset at its own header's end", [](Bytes& f) { f[512] = 0x20; f[513] = 0x02; }, 0},  // 544
        {"next offset before its header", [](Bytes& f) { f[512] = 0; f[513] = 0; }, 0},
        {"next offset beyond the file", [](Bytes& f) { f[1576] = 0xFF; f[1577] = 0xFF; }, 2},
        {"negative next offset", [](Bytes& f) { f[515] = 0x80; }, 0},
        {"more images announced than stored", [](Bytes& f) { f[20] = 4; }, 3},
        {"billions of images announced", [](Bytes& f) { f[20] = f[21] = f[22] = f[23] = 0xFF; }, 3},
        {"file cut inside a subfile header", [](Bytes& f) { f.resize(1544 + 10); }, 1},
        {"file cut inside the header", [](Bytes& f) { f.resize(300); }, 0},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the damages from adding up.
        Bytes f = good;
        c.damage(f);
        TSFF back;
        EXPECT_THROW(loadFromBytes(back, f), Error) << c.what;
        EXPECT_EQ(back.count(), c.kept) << c.what;
    }
}

TEST(SffLoad, FileErrorsNameTheProblem) {
    TSFF sff;
    // Caught by hand because the message itself is checked: it must contain the path that could
    // not be opened.
    try {
        sff.Load("/nonexistent/x.sff");
        FAIL();
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/x.sff"), std::string::npos);
    }
}

TEST(SffSave, FailedSaveLeavesTheOldFileAndReportsIt) {
    QTemporaryDir dir;
    const QString target = dir.filePath("a.sff");
    TSFF sff = threeSprites(PaletteType::Global);
    sff.Save(target);
    const QByteArray before = [&] { QFile f(target); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // The directory "missing" does not exist, so no file can be created there and the save has to
    // throw.
    EXPECT_THROW(sff.Save(dir.filePath("missing/b.sff")), Error);

    QFile f(target);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), before);
}

TEST(SffStrip, IndividualPalettesKeepThePaletteOfEveryImageZeroWhateverItsGroup) {
    // Image 0 of each group starts that group's palette; the group number decides nothing.
    const struct {
        std::uint16_t group, image;
        bool stripped;
    } cases[] = {{0, 0, false}, {0, 1, true}, {5, 0, false}, {5, 1, true}, {200, 0, false}, {1, 7, true}};
    // Groups 0, 5 and 200 have an image 0 that keeps its palette. Image 7 of group 1 is stripped
    // although its group has no image 0 here.
    TSFF sff;
    for (const auto& c : cases) sff.Sprites.push_back(spriteWith(filled(1000, 1), c.group, c.image, 0));
    sff.setPaletteType(PaletteType::Individual);
    std::uint32_t removed = 0;
    EXPECT_TRUE(sff.StripPalettes(removed));
    std::uint32_t expected = 0;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(::testing::Message() << "group " << cases[i].group << ", image " << cases[i].image);
        EXPECT_EQ(sff.sprite(i).PcxData->size(), cases[i].stripped ? 232u : 1000u);
        // A stripped sprite must be flagged as sharing, since its data no longer ends in a
        // palette.
        EXPECT_EQ(sff.sprite(i).SamePalette, cases[i].stripped ? 1 : 0);
        if (cases[i].stripped) expected += 768;
    }
    EXPECT_EQ(removed, expected);
}

TEST(SffStrip, RemovesOnlyWhatThePaletteTypeAllows) {
    auto make = [](PaletteType type) {
        TSFF sff;
        sff.Sprites.push_back(spriteWith(filled(1000, 1), 0, 0, 0));     // image 0
        sff.Sprites.push_back(spriteWith(filled(1000, 1), 9000, 1, 0));  // portrait
        sff.Sprites.push_back(spriteWith(filled(1000, 1), 5, 1, 1));     // already shared
        sff.Sprites.push_back(spriteWith(std::nullopt, 5, 2, 0));        // linked
        sff.Sprites.push_back(spriteWith(filled(1000, 1), 5, 3, 0));     // stripped
        sff.Sprites.push_back(spriteWith(filled(100, 1), 5, 4, 0));      // too short to hold one
        sff.setPaletteType(type);
        return sff;
    };
    TSFF global = make(PaletteType::Global);
    // Starts at 1 to show that the count is set and not added to: two palettes removed give 1536,
    // not 1537.
    std::uint32_t removed = 1;
    EXPECT_TRUE(global.StripPalettes(removed));
    EXPECT_EQ(removed, 1536u);
    EXPECT_EQ(global.sprite(0).PcxData->size(), 232u);
    EXPECT_EQ(global.sprite(0).SamePalette, 1);
    EXPECT_EQ(global.sprite(1).PcxData->size(), 1000u);
    // This sprite is long enough to hold a palette, but its flag says it has none, so its last 768
    // bytes are picture data and must stay.
    EXPECT_EQ(global.sprite(2).PcxData->size(), 1000u);
    EXPECT_EQ(global.sprite(4).PcxData->size(), 232u);
    EXPECT_EQ(global.sprite(5).PcxData->size(), 100u);
    EXPECT_EQ(global.sprite(5).SamePalette, 0);

    TSFF individual = make(PaletteType::Individual);
    EXPECT_TRUE(individual.StripPalettes(removed));
    // Just sprite 4 is stripped. Sprite 0 is an image 0, and the portrait, though image 1 of its
    // group, is spared under this type as well.
    EXPECT_EQ(removed, 768u);
    EXPECT_EQ(individual.sprite(0).PcxData->size(), 1000u);
    EXPECT_EQ(individual.sprite(0).SamePalette, 0);

    TSFF empty;
    // With no sprites the call reports false and still resets the count.
    EXPECT_FALSE(empty.StripPalettes(removed));
    EXPECT_EQ(removed, 0u);
}
