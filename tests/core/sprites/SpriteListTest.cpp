/*
 * Checks the sprite list: searching, following links, inserting, duplicating, moving and deleting.
 * A sprite without data shows the picture of the sprite its LinkIndex names, and that is a
 * position in the list, so each change of the list has to renumber the links behind it. The later
 * tests build one list with linkedList(), change it, and compare what shown() reports before and
 * after, keyed by image number because positions shift. Files to insert are written to temporary
 * directories.
 */
#include "SpriteTesting.h"

#include "core/common/FileIO.h"
#include "core/sprites/PCX.h"

#include <QImage>
#include <functional>
#include <map>
#include <string>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

TEST(SpriteList, FindSpriteTakesTheFirstOfAPair) {
    TSFF sff;
    // An empty list gives -1, the same answer as a pair that is not found.
    EXPECT_EQ(sff.FindSprite(0, 0), -1);
    sff.Sprites.push_back(spriteWith(std::nullopt, 1, 2));
    sff.Sprites.push_back(spriteWith(std::nullopt, 5, 0));
    sff.Sprites.push_back(spriteWith(std::nullopt, 5, 0));
    EXPECT_EQ(sff.FindSprite(5, 0), 1);
    EXPECT_EQ(sff.FindSprite(1, 2), 0);
    // Group and image number are not interchangeable: 1, 2 is in the list, 2, 1 is not.
    EXPECT_EQ(sff.FindSprite(2, 1), -1);
}

TEST(SpriteList, ResolveLinkFollowsChainsAndStopsOnLoops) {
    // Sprite 0 ends a chain whether or not it has data, so both cases expect the same results. Any
    // other sprite that links to itself gives -1.
    for (bool zeroHasData : {true, false}) {
        TSFF sff;
        sff.Sprites.push_back(spriteWith(zeroHasData ? std::optional<Bytes>(filled(4, 1)) : std::nullopt));
        sff.Sprites.push_back(spriteWith(filled(4, 2)));
        // These become sprites 2 to 7, after the two pushed above.
        for (std::uint16_t link : {0, 1, 4, 5, 3, 60000}) {
            auto s = spriteWith(std::nullopt);
            s->LinkIndex = link;
            sff.Sprites.push_back(std::move(s));
        }
        // 2 -> 0, 3 -> 1, 4 -> 4 (itself), 5 -> 5, 6 -> 3 -> 1, 7 -> outside the list
        EXPECT_EQ(sff.ResolveLink(2), 0);
        EXPECT_EQ(sff.ResolveLink(0), 0);
        EXPECT_EQ(sff.ResolveLink(3), 1);
        EXPECT_EQ(sff.ResolveLink(4), -1);
        EXPECT_EQ(sff.ResolveLink(5), -1);
        EXPECT_EQ(sff.ResolveLink(6), 1);
        EXPECT_EQ(sff.ResolveLink(7), -1);
    }
    TSFF loop;
    loop.Sprites.push_back(spriteWith(filled(4, 1)));
    // Sprites 1 and 2 name each other, a loop of two steps that a check for self-links alone would
    // follow for ever.
    for (std::uint16_t link : {2, 1}) {
        auto s = spriteWith(std::nullopt);
        s->LinkIndex = link;
        loop.Sprites.push_back(std::move(s));
    }
    EXPECT_EQ(loop.ResolveLink(1), -1);
}

TEST(SpriteList, InsertsGoRightAfterTheCurrentPosition) {
    QTemporaryDir dir;
    const Bytes pcx = pcx8(3, 2);
    for (const char* name : {"A.pcx", "B.PCX", "Clongername1234.pcx"}) writeFileAtomic(dir.filePath(name), pcx);
    writeFileAtomic(dir.filePath("notes.txt"), std::string("x"));

    TSFF sff;
    for (int i = 0; i < 6; ++i) sff.Sprites.push_back(spriteWith(std::nullopt, 1, std::uint16_t(i)));
    // Each file goes in at position 5 and pushes the earlier ones down, so they end up in reverse
    // order: Clongername1234 at 5, B at 6, A at 7.
    for (const char* name : {"A.pcx", "B.PCX", "Clongername1234.pcx"}) sff.InsertSprite(4, dir.filePath(name));
    ASSERT_EQ(sff.count(), 9);
    // The comment keeps the first 12 characters of the file name.
    EXPECT_EQ(sff.sprite(5).comment(), "Clongername1");
    EXPECT_EQ(sff.sprite(6).comment(), "B.PCX");
    EXPECT_EQ(sff.sprite(7).comment(), "A.pcx");
    EXPECT_EQ(sff.sprite(7).PcxData, pcx);
    // The old sprite 5 moved down by the three inserted before it.
    EXPECT_EQ(sff.sprite(8).ImageNo, 5);

    // A file that is not a picture still gives a sprite, but one with neither data nor a name. The
    // returned reference is the sprite in the list itself, not a copy.
    TSFFSprite& other = sff.InsertSprite(0, dir.filePath("notes.txt"));
    EXPECT_FALSE(other.hasData());
    EXPECT_EQ(other.comment(), "");
    EXPECT_EQ(&sff.sprite(1), &other);
    writeFileAtomic(dir.filePath("empty.pcx"), std::string());
    EXPECT_FALSE(sff.InsertSprite(0, dir.filePath("empty.pcx")).hasData());
    // Position -1 stands before the first sprite, so the new one becomes sprite 0.
    TSFFSprite& blank = sff.InsertSprite(-1);
    EXPECT_EQ(&sff.sprite(0), &blank);
    EXPECT_THROW(sff.InsertSprite(0, dir.filePath("missing.pcx")), Error);
}

TEST(SpriteList, InsertEncodesBmpFilesWithTheirDepth) {
    QTemporaryDir dir;
    QImage img(6, 3, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i) table.push_back(qRgb(i, 0, 255 - i));
    img.setColorTable(table);
    // The largest index is 5 * 40 + 2 = 202, inside the table of 256.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x) img.setPixel(x, y, uint(x * 40 + y));
    ASSERT_TRUE(img.save(dir.filePath("pic.bmp")));

    TSFF sff;
    TSFFSprite& s = sff.InsertSprite(-1, dir.filePath("pic.bmp"));
    ASSERT_TRUE(s.hasData());
    const Bytes& d = *s.PcxData;
    // Offsets in the PCX header: byte 3 holds the bits per pixel, bytes 8 and 9 the last column,
    // which is the width less one, here 6 - 1 = 5.
    EXPECT_EQ(d[3], 8);
    EXPECT_EQ(u16At(d, 8), 5);
    // An 8-bit PCX ends in 769 bytes: the marker 12, then 256 colours of three bytes.
    EXPECT_EQ(d[d.size() - 769], 12);
    EXPECT_EQ(d[d.size() - 768 + 3 * 200], 200);  // red of entry 200
    EXPECT_EQ(s.comment(), "pic.bmp");
}

// QImage loads 4- and 8-bit BMP files alike; the file's own depth decides.
TEST(SpriteList, InsertKeepsA16ColourBmpAt4Bits) {
    // The BMP is written byte by byte so that its header surely says 4 bits per pixel.
    Bytes bmp;
    ByteWriter w(bmp);
    // Five pixels of 4 bits need 3 bytes, and BMP pads each row to a multiple of 4.
    const int width = 5, height = 2, row = 4;
    w.u8('B');
    w.u8('M');
    w.u32(14 + 40 + 64 + row * height);
    w.u32(0);
    // Where the pixels start: after the file header of 14 bytes, the info header of 40 and 16
    // colours of 4 bytes, at 118.
    w.u32(14 + 40 + 64);
    w.u32(40);
    w.i32(width);
    w.i32(height);
    w.u16(1);
    w.u16(4);
    w.u32(0);
    w.u32(row * height);
    w.u32(2835);
    w.u32(2835);
    w.u32(16);
    w.u32(0);
    // BMP stores blue first and PCX red first. Entry 15 has red 240 and blue 15, so channels left
    // in the wrong order show up below.
    for (int i = 0; i < 16; ++i) {
        w.u8(std::uint8_t(i));       // blue
        w.u8(0);                     // green
        w.u8(std::uint8_t(16 * i));  // red
        w.u8(0);
    }
    // Both rows are the same, so the bottom-up order of BMP rows does not matter here. The low
    // half of 0xF0 is padding.
    for (int y = 0; y < height; ++y) w.bytes(Bytes{0x01, 0x23, 0xF0, 0});  // pixels 0 1 2 3 15
    QTemporaryDir dir;
    writeFileAtomic(dir.filePath("four.bmp"), bmp);

    TSFF sff;
    const Bytes& d = *sff.InsertSprite(-1, dir.filePath("four.bmp")).PcxData;
    EXPECT_EQ(d[3], 4);
    // One plane with 4 bits per pixel, so the pixels are packed two to a byte. A line takes 3
    // bytes, rounded up to the even number 4.
    EXPECT_EQ(d[65], 1);
    EXPECT_EQ(u16At(d, 66), 4);
    // A PCX of 16 colours keeps its palette in the header, from byte 16, three bytes a colour.
    EXPECT_EQ(d[16 + 3 * 15], 240);
    EXPECT_EQ(d[16 + 3 * 15 + 2], 15);
    // The header has 128 bytes and two lines of 4 bytes take at most 16 when run-length coded, 144
    // together. A palette tail of 769 would go far beyond the limit.
    EXPECT_LT(d.size(), 160u) << "no palette tail";
    TPCX pcx;
    ASSERT_TRUE(pcx.LoadFromBytes(d));
    EXPECT_EQ(pcx.toQImage().pixelIndex(4, 1), 15);
    EXPECT_EQ(pcx.toQImage().pixelIndex(1, 0), 1);
}

TEST(SpriteList, DuplicateDeleteAndMove) {
    TSFF sff;
    sff.Sprites.push_back(spriteWith(filled(10, 1), 3, 4));
    sff.sprite(0).AxisX = 12;
    sff.sprite(0).setComment("hero");
    sff.Sprites.push_back(spriteWith(std::nullopt, 7, 7));

    // A duplicate goes right after its source. A linked one has no data but names the source, and
    // takes over its axis and comment.
    TSFFSprite& linked = sff.DuplicateSprite(0, DuplicateMode::Linked);
    EXPECT_EQ(&sff.sprite(1), &linked);
    EXPECT_EQ(linked.LinkIndex, 0);
    EXPECT_FALSE(linked.hasData());
    EXPECT_EQ(linked.AxisX, 12);
    EXPECT_EQ(linked.comment(), "hero");

    // The copy also lands at 1 and pushes the linked duplicate to 2 and the sprite 7, 7 to 3.
    TSFFSprite& copy = sff.DuplicateSprite(0, DuplicateMode::Copy);
    EXPECT_EQ(copy.PcxData, filled(10, 1));
    // Equal bytes in a buffer of its own, so changing one sprite leaves the other alone.
    EXPECT_NE(&*copy.PcxData, &*sff.sprite(0).PcxData);
    EXPECT_EQ(sff.count(), 4);
    try {
        // Sprite 3 has no data to copy. The call must throw and leave the list as it was.
        sff.DuplicateSprite(3, DuplicateMode::Copy);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.what(), kCannotDuplicateText.text().toStdString());
    }
    EXPECT_EQ(sff.count(), 4);

    // The link follows the sprite it names through a move and a delete.
    TSFFSprite* last = &sff.sprite(3);
    // The order becomes 7, 7, then the source, the copy and the linked duplicate. The source went
    // from 0 to 1, so both links to it become 1. The pointer still names the moved sprite, because
    // a move keeps the object where it is.
    sff.MoveSprite(3, 0);
    EXPECT_EQ(&sff.sprite(0), last);
    EXPECT_EQ(sff.sprite(3).LinkIndex, 1);
    EXPECT_EQ(sff.sprite(0).LinkIndex, 1);
    // The source is back at 0, and the link of the duplicate, now at 2, goes back with it.
    sff.DeleteSprite(0);
    EXPECT_EQ(sff.count(), 3);
    EXPECT_EQ(sff.sprite(2).LinkIndex, 0);
    EXPECT_THROW(sff.DeleteSprite(3), Error);
    EXPECT_THROW(sff.MoveSprite(0, 3), Error);

    // A reset list is not empty: it holds one blank sprite.
    sff.reset();
    ASSERT_EQ(sff.count(), 1);
    EXPECT_FALSE(sff.sprite(0).hasData());
    EXPECT_EQ(sff.paletteType(), PaletteType::Individual);
}

namespace {

// 0 A, 1 B (previous palette), 2 -> 1, 3 -> 0, 4 C, 5 -> 4, 6 -> 2 -> 1, 7 -> 4, 8 -> off the list.
TSFF linkedList() {
    TSFF sff;
    sff.Sprites.push_back(spriteWith(filled(8, 0xA)));
    // The last argument sets SamePalette, which makes B differ from A and C in the flag as well as
    // in its data.
    sff.Sprites.push_back(spriteWith(filled(8, 0xB), 0, 0, 1));
    for (std::uint16_t link : {1, 0}) {
        sff.Sprites.push_back(spriteWith(std::nullopt));
        sff.Sprites.back()->LinkIndex = link;
    }
    sff.Sprites.push_back(spriteWith(filled(8, 0xC)));
    for (std::uint16_t link : {4, 2, 4, 60000}) {
        sff.Sprites.push_back(spriteWith(std::nullopt));
        sff.Sprites.back()->LinkIndex = link;
    }
    // The image number records the first position of each sprite, so it can be found again after
    // the list has changed.
    for (int i = 0; i < sff.count(); ++i) sff.sprite(i).ImageNo = std::uint16_t(i);
    return sff;
}

// What each sprite shows, by its image number: the data and palette flag the
// end of its chain holds ("none" when the chain ends nowhere).
std::map<int, std::string> shown(const TSFF& sff) {
    std::map<int, std::string> pictures;
    for (int i = 0; i < sff.count(); ++i) {
        const int end = sff.ResolveLink(i);
        const TSFFSprite* s = end < 0 ? nullptr : &sff.sprite(end);
        // The first data byte tells the pictures apart: A gives "10 own", B "11 previous", C "12
        // own". When two sprites have the same image number, the later one replaces the earlier in
        // the map.
        pictures[sff.sprite(i).ImageNo] =
            s && s->PcxData ? std::to_string(s->PcxData->front()) + (s->SamePalette ? " previous" : " own") : "none";
    }
    return pictures;
}

}  // namespace

TEST(SpriteList, LinksFollowTheirSpritesThroughEveryChangeOfTheList) {
    const std::map<int, std::string> before = shown(linkedList());
    const std::vector<std::pair<const char*, std::function<void(TSFF&)>>> changes = {
        {"insert after 1", [](TSFF& l) { l.InsertSprite(1); }},
        {"insert at the end", [](TSFF& l) { l.InsertSprite(8); }},
        {"three in at 0", [](TSFF& l) { l.InsertSprites(0, std::vector<TSFFSprite>(3)); }},
        {"linked duplicate of 2", [](TSFF& l) { l.DuplicateSprite(2, DuplicateMode::Linked); }},
        {"copy of 0", [](TSFF& l) { l.DuplicateSprite(0, DuplicateMode::Copy); }},
        {"move 0 to the end", [](TSFF& l) { l.MoveSprite(0, 8); }},
        {"move 7 to 1", [](TSFF& l) { l.MoveSprite(7, 1); }},
        {"move 4 down one", [](TSFF& l) { l.MoveSprite(4, 5); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Each change starts from a fresh list, so the positions in the table are those of
        // linkedList().
        TSFF sff = linkedList();
        change(sff);
        std::map<int, std::string> after = shown(sff);
        after.erase(0);  // the new sprites, image 0 like sprite 0, which keeps its own
        std::map<int, std::string> expected = before;
        expected.erase(0);
        EXPECT_EQ(after, expected);
        // A move adds no sprite, so here image 0 is still unique and can be compared too.
        if (std::string(what).starts_with("move")) EXPECT_EQ(shown(sff)[0], before.at(0));
    }
}

TEST(SpriteList, ASpriteWhoseTargetIsDeletedKeepsItsPicture) {
    struct Case {
        int deleted;
        // image number -> its link afterwards, or -1 for data of its own.
        std::map<int, int> links;
    };
    const Case cases[] = {
        // C goes: 5 takes a copy of it, 7 links to 5 (now at 4).
        {4, {{5, -1}, {7, 4}, {6, 2}, {2, 1}, {3, 0}}},
        // B goes: 2 takes its data and its palette flag, 6 still links to 2 (now at 1).
        {1, {{2, -1}, {6, 1}, {3, 0}, {5, 3}, {7, 3}}},
        // 2 goes, which had no data: 6 takes its link.
        {2, {{6, 1}, {3, 0}, {5, 3}, {7, 3}}},
        // A goes: 3 takes a copy of it.
        {0, {{3, -1}, {2, 0}, {5, 3}, {6, 1}, {7, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted);
        TSFF sff = linkedList();
        // Taken before the delete: apart from the deleted sprite, every image must show what it
        // showed.
        std::map<int, std::string> expected = shown(sff);
        expected.erase(c.deleted);
        sff.DeleteSprite(c.deleted);
        EXPECT_EQ(shown(sff), expected);
        for (int i = 0; i < sff.count(); ++i) {
            const TSFFSprite& s = sff.sprite(i);
            if (const auto want = c.links.find(s.ImageNo); want != c.links.end()) {
                // Links are given as positions after the delete. With B gone, C moves from 4 to 3,
                // so images 5 and 7 expect 3.
                EXPECT_EQ(s.hasData() ? -1 : int(s.LinkIndex), want->second) << "image " << s.ImageNo;
            }
        }
        // The last sprite is image 8 in every case. Its link drops by one like any link behind the
        // deleted position, though it names no sprite.
        EXPECT_EQ(sff.sprite(sff.count() - 1).LinkIndex, 60000 - 1) << "a link off the list stays off it";
    }
    // The copy is the deleted sprite's data, with its palette flag.
    TSFF sff = linkedList();
    // Image 2, the first sprite linked to B, moves up to 1 and becomes the owner of the data. Its
    // own link, no longer used, goes back to 0.
    sff.DeleteSprite(1);
    EXPECT_EQ(sff.sprite(1).PcxData, filled(8, 0xB));
    EXPECT_EQ(sff.sprite(1).SamePalette, 1);
    EXPECT_EQ(sff.sprite(1).LinkIndex, 0);
}

TEST(SpriteList, RemovingInsertedSpritesGivesTheLinksBack) {
    TSFF sff = linkedList();
    std::vector<TSFFSprite> two(2);
    two[1].LinkIndex = 0;
    // Here the index is the place of the first new sprite, so they become 3 and 4. InsertSprite
    // instead inserts after the index it is given.
    sff.InsertSprites(3, std::move(two));
    EXPECT_EQ(sff.sprite(5 + 2).LinkIndex, 4 + 2) << "5 -> 4 names C where it went";
    EXPECT_EQ(sff.sprite(6 + 2).LinkIndex, 2) << "6 -> 2 names a sprite before the new ones";
    // Taking out the same two sprites must undo the renumbering exactly, for the link off the list
    // as well.
    sff.RemoveSprites(3, 2);
    const TSFF original = linkedList();
    ASSERT_EQ(sff.count(), original.count());
    for (int i = 0; i < sff.count(); ++i) EXPECT_EQ(sff.sprite(i).LinkIndex, original.sprite(i).LinkIndex) << i;
    EXPECT_THROW(sff.InsertSprites(sff.count() + 1, std::vector<TSFFSprite>(1)), Error);
    // The range starts at the last sprite but asks for two, so it runs past the end and is
    // refused.
    EXPECT_THROW(sff.RemoveSprites(sff.count() - 1, 2), Error);
}
