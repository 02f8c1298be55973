#include "Sff2Builder.h"
#include "SpriteTesting.h"

#include "core/sprites/Sff2ChangedPictures.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

using B = Sff2Builder;

// A v2 list of one stored sprite and, after it, changed ones: pictures of
// several sizes, some of colours the table lacks (two of the same new
// colours), and for 2.01 a true-colour one between them.
TSFF changedList(std::uint8_t minor) {
    B b;
    b.minor = minor;
    b.palettes = {B::ramp(4, 1)};
    b.sprites = {B::sprite(Sff2Format::Raw, 1, 1, {1})};
    TSFF sff;
    loadFromBytes(sff, b.build());
    const std::uint8_t seeds[] = {9, 7, 9, 3};
    for (int k = 0; k < 4; ++k) sff.Sprites.push_back(spriteWith(pcx8(20 + 7 * k, 10 + k, seeds[k]), 1, std::uint16_t(k)));
    if (minor == 1) {
        TImage rgb;
        rgb.allocate(5, 3, 24);
        rgb.line(1)[4] = 200;
        sff.Sprites.insert(sff.Sprites.begin() + 3, spriteWith(encode(rgb), 2, 0));
    }
    return sff;
}

struct Result {
    std::vector<int> sprites;
    std::vector<Bytes> data;
    std::vector<std::uint16_t> palettes;
    std::vector<Sff2PaletteEntry> table;

    bool operator==(const Result&) const = default;
};

Result stored(std::uint8_t minor, std::size_t batchBytes) {
    const TSFF sff = changedList(minor);
    Result r;
    r.table = sff.V2Palettes;
    for (const StoredAnew& a : storeChangedPictures(sff, r.table, minor, batchBytes)) {
        r.sprites.push_back(a.sprite);
        r.data.push_back(a.data->Stored);
        r.palettes.push_back(a.palette);
    }
    return r;
}

}  // namespace

// However the pictures fall into batches, each sprite gets the same data and
// the same entry, and the table gains the same entries in the same order.
TEST(Sff2ChangedPictures, BatchesOfAnySizeStoreTheSame) {
    for (const std::uint8_t minor : {std::uint8_t(0), std::uint8_t(1)}) {
        SCOPED_TRACE(int(minor));
        const Result whole = stored(minor, kSaveBatchBytes);
        ASSERT_EQ(whole.sprites.size(), minor == 1 ? 5u : 4u);
        EXPECT_EQ(whole.table.size(), 4u);  // seeds 9, 7 and 3 are new colours
        for (const std::size_t batch : {std::size_t(0), std::size_t(1), std::size_t(300), std::size_t(700)}) {
            SCOPED_TRACE(batch);
            EXPECT_TRUE(stored(minor, batch) == whole);
        }
    }
}

// True colour in 2.00 is refused by the sprite's name before any picture is
// encoded or given an entry.
TEST(Sff2ChangedPictures, TrueColourIn200IsRefusedBeforeAnythingIsStored) {
    TSFF sff = changedList(0);
    TImage rgb;
    rgb.allocate(2, 2, 24);
    sff.Sprites.push_back(spriteWith(encode(rgb), 6, 7));
    std::vector<Sff2PaletteEntry> table = sff.V2Palettes;
    try {
        storeChangedPictures(sff, table, 0, 1);
        ADD_FAILURE() << "stored";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("5 (6,7)"), std::string::npos) << e.what();
    }
    EXPECT_EQ(table, sff.V2Palettes);
}

// Pictures of 1 and 4 bits a pixel hold indices too: saved as 2.00 or 2.01
// they are stored palettised with their own colours, not refused or kept
// as true colour.
TEST(Sff2ChangedPictures, PicturesOfFewerBitsAreStoredWithTheirIndices) {
    for (const int bits : {1, 4}) {
        for (const std::uint8_t minor : {std::uint8_t(0), std::uint8_t(1)}) {
            SCOPED_TRACE(::testing::Message() << bits << " bits, 2.0" << int(minor));
            TSFF sff = changedList(minor);
            TImage few;
            few.allocate(9, 3, bits);
            for (int c = 0; c < (1 << bits); ++c) few.setColor(c, std::uint8_t(20 * c), 200, std::uint8_t(255 - 9 * c));
            for (int y = 0; y < 3; ++y) few.line(y)[y] = bits == 1 ? 0xA5 : std::uint8_t(0x1F + 0x30 * y);
            sff.Sprites.push_back(spriteWith(encode(few), 8, 1));
            const int index = sff.count() - 1;
            const QImage before = shownPcx(sff, index).toQImage().convertToFormat(QImage::Format_RGB32);

            TSFF back;
            loadFromBytes(back, saveToBytes(sff));
            ASSERT_EQ(back.count(), sff.count());
            ASSERT_TRUE(back.sprite(index).isStored());
            EXPECT_NE(back.sprite(index).V2Data->Format, std::uint8_t(Sff2Format::Png32));
            const TPCX shown = shownPcx(back, index);
            EXPECT_EQ(shown.BitCount, 8);
            EXPECT_EQ(shown.toQImage().convertToFormat(QImage::Format_RGB32), before);
        }
    }
}
