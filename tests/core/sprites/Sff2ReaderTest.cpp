/*
 * Reads v2 files made in memory by the builder and checks the sprites, colours, links, warnings
 * and errors that come out. Most tests go through read, which loads the bytes, keeps the message
 * of a refusal and then decodes the stored pictures so that damage in them is told too. Damage
 * inside a picture must end as a warning with the sprite kept, while data outside the file ends
 * the load. Later tests cover conversion to v1, records that share one data block and the memory
 * such a list takes.
 */
#include "AllocatedBytes.h"
#include "Sff2Builder.h"
#include "SpriteTesting.h"

#include "core/common/FileIO.h"
#include "core/sprites/Sff2Reader.h"
#include "core/sprites/SffVersions.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

using B = Sff2Builder;

// The file read and its pictures decoded, with the warnings of both.
struct Read {
    // All three are filled even when the load fails: the list then holds the sprites read before
    // the error, and error is empty only after a full load.
    TSFF sff;
    std::vector<std::string> warnings;
    std::string error;
};

Read read(const Bytes& file) {
    Read r;
    // QBuffer works on this array without owning it, so the array must outlive the buffer.
    QByteArray bytes(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    const auto warn = [&](const std::string& w) { r.warnings.push_back(w); };
    try {
        // Only Error is caught; any other exception escapes and fails the test.
        r.sff.Load(buf, warn);
    } catch (const Error& e) {
        r.error = e.what();
    }
    // Loading leaves pictures undecoded, so damage in their data shows only here. It runs after a
    // refused load as well, on the sprites that were kept.
    CheckStoredPictures(r.sff, warn);
    return r;
}

// PNG is lossless, so the tests can expect the exact pixels they set. The image's format decides
// the kind of PNG: indexed, true colour or true colour with alpha.
Bytes png(const QImage& image) {
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "PNG");
    return Bytes(buf.data().begin(), buf.data().end());
}

// Palette i of the builder's ramp palettes, as the sprite tab shows colours.
Bytes rampColours(int count, std::uint8_t seed) {
    // 256 colours of three bytes. Those from count on stay black, as a shown palette is always
    // full size even when its entry states fewer colours.
    Bytes out(768, 0);
    for (int i = 0; i < count; ++i) {
        out[3 * std::size_t(i)] = std::uint8_t(i);
        out[3 * std::size_t(i) + 1] = std::uint8_t(255 - i);
        out[3 * std::size_t(i) + 2] = seed;
    }
    return out;
}

bool anyWarningHas(const std::vector<std::string>& warnings, const std::string& part) {
    return std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) { return w.find(part) != std::string::npos; });
}

}  // namespace

TEST(Sff2Reader, EveryPalettisedFormatShowsItsPixelsWithItsOwnPalette) {
    B b;
    // The seed is the blue of every colour, so the two palettes differ in each colour and a mix-up
    // cannot pass.
    b.palettes = {B::ramp(32, 1), B::ramp(256, 2)};
    b.palettes.push_back({});  // linked to palette 1
    b.palettes.back().node.LinkIndex = 1;
    QImage indexed(3, 2, QImage::Format_Indexed8);
    // setPixel refuses an index outside the colour table, so the table must exist before indices 0
    // to 5 are written.
    indexed.setColorCount(8);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) indexed.setPixel(x, y, uint(x + 3 * y));
    // The same six pixels in five encodings. In RLE5, 0x85 is the high bit, which says that a
    // first colour is stated, plus 5 packets to follow: colour 0 once, then 1 to 5 once each. In
    // LZ5, 0x20 to 0x25 are runs of one pixel of colours 0 to 5.
    const Bytes pixels = {0, 1, 2, 3, 4, 5};
    b.sprites = {
        B::sprite(Sff2Format::Raw, 3, 2, pixels, 0, 9000, 0),
        B::sprite(Sff2Format::Rle8, 3, 2, B::sized({0, 1, 2, 3, 4, 5}, 6), 0, 0, 0),
        B::sprite(Sff2Format::Rle5, 3, 2, B::sized({0x00, 0x85, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05}, 6), 1, 0, 1),
        B::sprite(Sff2Format::Lz5, 3, 2, B::sized({0x00, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25}, 6), 2, 0, 2),
        B::sprite(Sff2Format::Png8, 3, 2, B::sized(png(indexed), 6), 0, 0, 3),
        B::link(1, 5, 0),
    };
    // This sprite's data lies in another block than that of its neighbours, so an offset taken
    // from the wrong block would give wrong pixels. The negative axis checks that the value is
    // read as signed.
    b.sprites[1].node.Flags = 1;  // in the translated block
    b.sprites[1].node.AxisX = -7;
    b.sprites[1].node.AxisY = 12;
    const Read r = read(b.build());
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
    ASSERT_EQ(r.sff.count(), 6);
    EXPECT_EQ(r.sff.versionText(), "2.01");
    EXPECT_EQ(r.sff.paletteType(), PaletteType::Individual);

    const Bytes palette0 = rampColours(32, 1), palette1 = rampColours(256, 2);
    const struct {
        int index;
        const Bytes& colours;
        std::uint8_t samePalette;
    } expected[] = {{0, palette0, 0}, {1, palette0, 1}, {2, palette1, 0}, {3, palette1, 1}, {4, palette0, 0}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.index);
        const TPCX pcx = shownPcx(r.sff, e.index);
        ASSERT_EQ(pcx.BitCount, 8);
        EXPECT_EQ(indicesOf(pcx), pixels);
        EXPECT_EQ(coloursOf(pcx), e.colours);
        EXPECT_EQ(r.sff.sprite(e.index).SamePalette, e.samePalette);
    }
    const TSFFSprite& s1 = r.sff.sprite(1);
    EXPECT_EQ(std::tie(s1.AxisX, s1.AxisY, s1.Group, s1.ImageNo), std::make_tuple(-7, 12, 0, 0));
    ASSERT_TRUE(s1.V2Data);
    // The picture is still kept in its stored format after having been decoded.
    EXPECT_EQ(s1.V2Data->Format, std::uint8_t(Sff2Format::Rle8));
    const TSFFSprite& link = r.sff.sprite(5);
    // The link can stay without data because the sprite before it, 4, shows the same palette as
    // its target, 1.
    EXPECT_FALSE(link.hasData());
    EXPECT_EQ(link.LinkIndex, 1);
    EXPECT_EQ(indicesOf(shownPcx(r.sff, 5)), pixels);
    EXPECT_EQ(coloursOf(shownPcx(r.sff, 5)), palette0);
    ASSERT_EQ(r.sff.V2Palettes.size(), 3u);
    EXPECT_EQ(r.sff.V2Palettes[1].Colours, 256);
}

TEST(Sff2Reader, TrueColourKeepsItsColoursAndWarnsOnceOfDroppedAlpha) {
    QImage rgb(2, 2, QImage::Format_RGB888), rgba(2, 1, QImage::Format_ARGB32);
    rgb.setPixel(0, 0, qRgb(10, 20, 30));
    rgb.setPixel(1, 0, qRgb(200, 100, 50));
    rgb.setPixel(0, 1, qRgb(0, 0, 0));
    rgb.setPixel(1, 1, qRgb(255, 255, 255));
    rgba.setPixel(0, 0, qRgba(40, 50, 60, 0));
    rgba.setPixel(1, 0, qRgba(70, 80, 90, 128));
    B b;
    b.palettes = {B::ramp(16, 1)};
    b.sprites = {B::sprite(Sff2Format::Raw, 1, 1, {3}), B::sprite(Sff2Format::Png24, 2, 2, B::sized(png(rgb), 0)),
                 B::sprite(Sff2Format::Png32, 2, 1, B::sized(png(rgba), 0)),
                 B::sprite(Sff2Format::Png32, 2, 1, B::sized(png(rgba), 0))};
    Read r = read(b.build());
    ASSERT_EQ(r.error, "");
    // Reading loses nothing, so it has nothing to warn of yet.
    EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
    // Made a list of SFF v1, it says once what that loses.
    std::vector<std::string> lost;
    ConvertSprites(r.sff, SffVersion::V101, [&](const std::string& w) { lost.push_back(w); });
    // Two sprites have alpha and three are true colour, yet each kind of loss is told once for the
    // whole list, transparency first.
    ASSERT_EQ(lost.size(), 2u);
    EXPECT_NE(lost[0].find("transparência"), std::string::npos);
    EXPECT_NE(lost[1].find("cores reais"), std::string::npos);
    const QImage a = shownPcx(r.sff, 1).toQImage(), c = shownPcx(r.sff, 2).toQImage();
    EXPECT_EQ(a, rgb.convertToFormat(QImage::Format_RGB888));
    ASSERT_EQ(c.size(), QSize(2, 1));
    // Alpha is dropped, not blended: even the fully transparent pixel keeps its colours.
    EXPECT_EQ(c.pixel(0, 0), qRgb(40, 50, 60));
    EXPECT_EQ(c.pixel(1, 0), qRgb(70, 80, 90));
    // The palettised sprite after them still shows its own palette.
    EXPECT_EQ(coloursOf(shownPcx(r.sff, 0)), rampColours(16, 1));
}

TEST(Sff2Reader, DamagedPicturesAreKeptWithAWarningNamingTheSprite) {
    QImage big(400, 400, QImage::Format_Indexed8);
    big.setColorCount(2);
    big.fill(0u);
    // Cut to 60 bytes in its case below and put in a node of 1 x 1, so the header claims far more
    // pixels than the node allows.
    const Bytes bigPng = png(big);
    struct Case {
        const char* what;
        B::Sprite sprite;
        const char* warning;
    };
    // Takes the sprite by value and gives back the changed copy, so a case can be written in one
    // expression.
    auto withDepth = [](B::Sprite s, std::uint8_t depth) {
        s.node.Depth = depth;
        return s;
    };
    // 0x41 in LZ5 is two pixels of colour 1, where 16 are due. The LZ5 copy is the first packet,
    // so no pixel has been written that it could copy. 0x7F in RLE8 is a run of 63, so the two
    // bytes after the size cannot come near 1,000,000 pixels; such a picture has to be refused by
    // its size against its data.
    const Case cases[] = {
        {"LZ5 cut short", B::sprite(Sff2Format::Lz5, 4, 4, B::sized({0x00, 0x41}, 16)), "terminam antes"},
        {"RLE8 past the picture", B::sprite(Sff2Format::Rle8, 2, 1, B::sized({1, 2, 3}, 2)), "passam do fim"},
        {"LZ5 copy from before the start", B::sprite(Sff2Format::Lz5, 4, 1, B::sized({0x01, 0x01, 0x05}, 4)),
         "danificados"},
        {"unknown format", B::sprite(Sff2Format(7), 1, 1, {1, 2, 3, 4, 5}), "formato"},
        {"palette that does not exist", B::sprite(Sff2Format::Raw, 1, 1, {1}, 5), "paleta 5"},
        {"picture larger than its data could fill", B::sprite(Sff2Format::Rle8, 1000, 1000, B::sized({0x7F, 1}, 0)),
         "curtos demais"},
        {"PNG larger than its node", B::sprite(Sff2Format::Png8, 1, 1, B::sized(Bytes(bigPng.begin(), bigPng.begin() + 60), 0)),
         "PNG"},
        {"raw true colour", withDepth(B::sprite(Sff2Format::Raw, 1, 1, {1, 2, 3}), 24), "profundidade"},
        {"compressed data without its size", B::sprite(Sff2Format::Lz5, 1, 1, {1, 2}), "incompletos"},
        {"no pixels", B::sprite(Sff2Format::Raw, 0, 5, {1}), "tamanho"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B b;
        b.palettes = {B::ramp(16, 1)};
        b.sprites = {c.sprite};
        // Numbers other than 0 show that the warning takes group and image from the sprite's own
        // node.
        b.sprites[0].node.Group = 3;
        b.sprites[0].node.Image = 4;
        const Read r = read(b.build());
        ASSERT_EQ(r.error, "");
        // Exactly one: a fault found at loading must not be told again when the picture is
        // decoded.
        ASSERT_EQ(r.warnings.size(), 1u);
        EXPECT_NE(r.warnings[0].find("sprite 0 (3,4)"), std::string::npos) << r.warnings[0];
        EXPECT_NE(r.warnings[0].find(c.warning), std::string::npos) << r.warnings[0];
        ASSERT_EQ(r.sff.count(), 1);
        // Something is still shown for a damaged sprite, so it can be seen and replaced in the
        // list.
        EXPECT_FALSE(shownPcx(r.sff, 0).empty());
    }
}

TEST(Sff2Reader, LinksAndPaletteLinksThatLeadNowhereEnd) {
    B b;
    b.palettes = {{}, {}};
    // The two entries link to each other, sprite 1 links to itself and sprite 2 to an index past
    // the list. Following any of these must end, with a warning that names the entry or sprite.
    b.palettes[0].node.LinkIndex = 1;
    b.palettes[1].node.LinkIndex = 0;
    b.sprites = {B::sprite(Sff2Format::Raw, 1, 1, {1}, 0, 1, 0), B::link(1, 1, 1), B::link(99, 1, 2)};
    const Read r = read(b.build());
    ASSERT_EQ(r.error, "");
    for (const char* part : {"paleta 0 (0,0)", "paleta 1 (0,0)", "sprite 1 (1,1)", "sprite 2 (1,2)"})
        EXPECT_TRUE(anyWarningHas(r.warnings, part)) << part;
    // A link that ends nowhere shows an empty picture, unlike a damaged sprite, which still shows
    // one.
    EXPECT_TRUE(shownPcx(r.sff, 1).empty());
    EXPECT_TRUE(shownPcx(r.sff, 2).empty());
    // The palette that cannot be found shows as the grey ramp of data without one.
    const TPCX first = shownPcx(r.sff, 0);
    EXPECT_EQ(first.color(200), missingPaletteColor(200));
}

TEST(Sff2Reader, ALinkedFirstSpriteTakesItsTargetsData) {
    QImage rgb(1, 1, QImage::Format_RGB888);
    rgb.setPixel(0, 0, qRgb(9, 8, 7));
    for (const bool trueColour : {false, true}) {
        SCOPED_TRACE(trueColour);
        B b;
        b.palettes = {B::ramp(16, 1)};
        // The first sprite has none before it to take data from, and its link points forward to
        // sprite 1.
        b.sprites = {B::link(1), trueColour ? B::sprite(Sff2Format::Png24, 1, 1, B::sized(png(rgb), 0))
                                            : B::sprite(Sff2Format::Raw, 2, 1, {1, 2}),
                     B::sprite(Sff2Format::Raw, 2, 1, {3, 4})};
        const Read r = read(b.build());
        ASSERT_EQ(r.error, "");
        // It must hold data of its own here instead of staying a link.
        EXPECT_TRUE(r.sff.sprite(0).hasData());
        if (trueColour) EXPECT_EQ(shownPcx(r.sff, 0).toQImage().pixel(0, 0), qRgb(9, 8, 7));
        else EXPECT_EQ(indicesOf(shownPcx(r.sff, 0)), (Bytes{1, 2}));
        // The sprite after the target must be unchanged, also where the target is true colour and
        // has no palette to hand on.
        EXPECT_EQ(indicesOf(shownPcx(r.sff, 2)), (Bytes{3, 4}));
        EXPECT_EQ(coloursOf(shownPcx(r.sff, 2)), rampColours(16, 1));
    }
}

// The tab shows a linked sprite with the palette found from the link's own
// place: where that is another palette than its target's, the sprite gets a
// copy of the target's data.
TEST(Sff2Reader, ALinkShowsThePaletteOfItsTarget) {
    B b;
    b.palettes = {B::ramp(16, 1), B::ramp(16, 2)};
    // The palettes go 0, 1, 1, 0 and the link at the end points at sprite 2. Seen from its own
    // place it would get palette 0 of sprite 3, but its target shows palette 1, so it has to hold
    // a copy of the data.
    b.sprites = {B::sprite(Sff2Format::Raw, 1, 1, {1}, 0), B::sprite(Sff2Format::Raw, 1, 1, {2}, 1),
                 B::sprite(Sff2Format::Raw, 1, 1, {3}, 1), B::sprite(Sff2Format::Raw, 1, 1, {4}, 0), B::link(2)};
    const Read r = read(b.build());
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(coloursOf(shownPcx(r.sff, 4)), rampColours(16, 2));
    EXPECT_EQ(indicesOf(shownPcx(r.sff, 4)), Bytes{3});
    EXPECT_TRUE(r.sff.sprite(4).hasData());
    // The target and the sprite between must keep their palettes when the copy is made.
    EXPECT_EQ(coloursOf(shownPcx(r.sff, 2)), rampColours(16, 2));
    EXPECT_EQ(coloursOf(shownPcx(r.sff, 3)), rampColours(16, 1));
}

TEST(Sff2Reader, ListsAndDataOutsideTheFileAreRefusedKeepingTheSpritesBefore) {
    B spritesOut;
    spritesOut.palettes = {B::ramp(4, 1)};
    spritesOut.sprites = {B::sprite(Sff2Format::Raw, 1, 1, {1}), B::sprite(Sff2Format::Raw, 1, 1, {2}),
                          B::sprite(Sff2Format::Raw, 1, 1, {3}), B::sprite(Sff2Format::Raw, 1, 1, {4})};
    // Without this flag the builder would put the data's real place over the offset set here.
    spritesOut.sprites[2].keepOffset = true;
    // In 32 bits 0xFFFFFFF0 + 0x20 wraps to 0x10, which lies inside the file. The end must
    // therefore be worked out in wider numbers for the range to be found out of bounds.
    spritesOut.sprites[2].node.Offset = 0xFFFFFFF0;
    spritesOut.sprites[2].node.Length = 0x20;
    Read r = read(spritesOut.build());
    EXPECT_NE(r.error.find("sprite 2"), std::string::npos) << r.error;
    // Sprites 0 and 1 come before the bad one and stay; sprite 3 is sound but is no longer read.
    EXPECT_EQ(r.sff.count(), 2);
    EXPECT_TRUE(r.sff.isFromV2());

    // The bad sprite 2 is still in these bytes. An error that names the list, with no sprites
    // kept, shows that the count is checked before any record is read.
    Bytes tooMany = spritesOut.build();
    putU32At(tooMany, 40, 0x10000000);  // sprite count
    r = read(tooMany);
    EXPECT_NE(r.error.find("lista de sprites"), std::string::npos) << r.error;
    EXPECT_EQ(r.sff.count(), 0);

    B paletteOut;
    paletteOut.palettes = {B::ramp(4, 1)};
    paletteOut.palettes[0].keepOffset = true;
    // Four colours take 16 bytes, so 1000 runs past the end of this small file.
    paletteOut.palettes[0].node.Length = 1000;
    paletteOut.sprites = {B::sprite(Sff2Format::Raw, 1, 1, {1})};
    r = read(paletteOut.build());
    EXPECT_NE(r.error.find("paleta 0"), std::string::npos) << r.error;
}

TEST(Sff2Reader, SavedAsV1ItReadsBackWithTheSamePictures) {
    B b;
    b.minor = 0;
    b.palettes = {B::ramp(32, 1), B::ramp(256, 2)};
    QImage rgb(2, 1, QImage::Format_RGB888);
    rgb.setPixel(0, 0, qRgb(1, 2, 3));
    rgb.setPixel(1, 0, qRgb(4, 5, 6));
    // The list mixes compressed, true-colour, linked and raw sprites over two palettes, so v1 has
    // to carry changes of palette and a sprite without data. RLE8 0x44 is a run of four, which
    // fills the 2 x 2 picture with colour 9.
    b.sprites = {B::sprite(Sff2Format::Lz5, 2, 2, B::sized({0x00, 0x61, 0x42}, 4), 0, 9000, 0),
                 B::sprite(Sff2Format::Rle8, 2, 2, B::sized({0x44, 9}, 4), 1),
                 B::sprite(Sff2Format::Png24, 2, 1, B::sized(png(rgb), 0), 0), B::link(1),
                 B::sprite(Sff2Format::Raw, 2, 1, {5, 6}, 1)};
    Read r = read(b.build());
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.sff.versionText(), "2.00");

    QTemporaryDir dir;
    const QString file = dir.filePath("v1.sff");
    // The directory does not exist, so the write fails.
    EXPECT_THROW(r.sff.Save(dir.filePath("missing/v1.sff")), Error);
    EXPECT_TRUE(r.sff.isFromV2());  // a failed save leaves it as read
    // The losses are not looked at here; the true-colour test checks their warnings.
    ConvertSprites(r.sff, SffVersion::V101, {});
    // The list is saved twice, so the second round also checks a list that is already v1 and has
    // its palette type changed.
    for (PaletteType type : {PaletteType::Individual, PaletteType::Global}) {
        SCOPED_TRACE(int(type));
        r.sff.setPaletteType(type);
        r.sff.Save(file);
        EXPECT_EQ(r.sff.versionText(), "1.01");
        EXPECT_FALSE(r.sff.isFromV2());
        TSFF back;
        back.Load(file);
        ASSERT_EQ(back.count(), r.sff.count());
        for (int i = 0; i < back.count(); ++i) {
            SCOPED_TRACE(i);
            // Equal bytes show that the data was written as held; equal pictures show that
            // palettes and links are resolved the same way after loading.
            EXPECT_EQ(back.sprite(i).PcxData, r.sff.sprite(i).PcxData);
            EXPECT_EQ(shownPcx(back, i).toQImage(), shownPcx(r.sff, i).toQImage());
        }
    }
}

namespace {

// A sprite whose data is alone at the start of the translated block.
B::Sprite alone(B::Sprite s) {
    s.node.Flags = 1;
    return s;
}

// A record showing the data of record `of`, made by alone().
B::Sprite sharing(const B::Sprite& of, std::uint16_t palette, std::uint16_t image) {
    // The copy keeps the flag for the translated block, the size and the group. Its data is
    // cleared so that the builder stores nothing for it, and its length is that of the whole data
    // of the first record.
    B::Sprite s = of;
    s.data.clear();
    s.keepOffset = true;
    s.node.Offset = 0;
    s.node.Length = std::uint32_t(of.data.size());
    s.node.Palette = palette;
    s.node.Image = image;
    return s;
}

}  // namespace

// Records that name one data block show one picture, decoded once: the first
// holds it and those after it link to it, unless the sprite tab would show
// such a link with other colours than its own.
TEST(Sff2Reader, RecordsSharingOneDataBlockShareTheFirstOnesPicture) {
    const B::Sprite first = alone(B::sprite(Sff2Format::Rle8, 3, 1, B::sized({0x43, 5}, 3), 0, 0, 0));
    struct Case {
        const char* what;
        std::vector<std::uint16_t> palettes;  // of the records after the first
        std::vector<bool> holdData;           // whether each of them holds a picture of its own
    };
    // With palettes 0, 1, 0 the third record cannot link to the first: a link is shown with the
    // palette found from its own place, here that of the record before it. It holds a picture
    // itself. With 0, 1, 1 the third can link to the second.
    const Case cases[] = {
        {"same palette", {0, 0, 0}, {false, false, false}},
        {"another palette, then back", {1, 0}, {true, true}},
        {"another palette twice", {1, 1}, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B b;
        b.palettes = {B::ramp(16, 1), B::ramp(16, 2)};
        b.sprites = {first};
        for (std::size_t k = 0; k < c.palettes.size(); ++k)
            b.sprites.push_back(sharing(first, c.palettes[k], std::uint16_t(k + 1)));
        const Read r = read(b.build());
        ASSERT_EQ(r.error, "");
        EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
        ASSERT_EQ(r.sff.count(), int(b.sprites.size()));
        for (std::size_t k = 0; k < c.palettes.size(); ++k) {
            SCOPED_TRACE(k + 1);
            const int i = int(k + 1);
            EXPECT_EQ(r.sff.sprite(i).hasData(), c.holdData[k]);
            // With palette 0 throughout, all records link straight to the first, not each to the
            // one before it. In the last case record 2 links to record 1, the first that shows the
            // data with palette 1.
            if (!c.holdData[k]) EXPECT_EQ(r.sff.sprite(i).LinkIndex, c.palettes[k] == 0 ? 0 : i - 1);
            EXPECT_EQ(r.sff.sprite(i).ImageNo, i);
            EXPECT_EQ(indicesOf(shownPcx(r.sff, i)), (Bytes{5, 5, 5}));
            // Palette p was made with seed p + 1.
            EXPECT_EQ(coloursOf(shownPcx(r.sff, i)), rampColours(16, std::uint8_t(c.palettes[k] + 1)));
        }
    }
}

TEST(Sff2Reader, DamagedSharedDataWarnsOnceNamingItsFirstRecord) {
    B b;
    b.palettes = {B::ramp(16, 1)};
    b.sprites = {alone(B::sprite(Sff2Format::Rle8, 2, 1, B::sized({1, 2, 3}, 2), 0, 3, 4))};
    // All five records name the damaged data, but it is one picture, so four more warnings would
    // only repeat the first.
    for (std::uint16_t i = 1; i < 5; ++i) b.sprites.push_back(sharing(b.sprites[0], 0, i));
    const Read r = read(b.build());
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("sprite 0 (3,4)"), std::string::npos) << r.warnings[0];
}

// 20,000 records of one 640 x 480 picture, read from a file: held in memory
// within four times the file's size (each decoded on its own, 200 MB).
TEST(Sff2Reader, ManyRecordsOfOnePictureTakeMemoryOfTheOrderOfTheFile) {
    Bytes rle;
    // 0x7C is a run of 60 pixels, so 5120 packets of two bytes give the 307,200 pixels of the
    // picture. The colours go round 1 to 7, so the picture is not all of one colour.
    for (int i = 0; i < 640 * 480 / 60; ++i) rle.insert(rle.end(), {0x7C, std::uint8_t(1 + i % 7)});
    B b;
    b.palettes = {B::ramp(16, 1)};
    b.sprites = {alone(B::sprite(Sff2Format::Rle8, 640, 480, B::sized(rle, 640 * 480)))};
    for (int i = 1; i < 20000; ++i) b.sprites.push_back(sharing(b.sprites[0], 0, std::uint16_t(i)));
    QTemporaryDir dir;
    const QString path = dir.filePath("shared.sff");
    const Bytes file = b.build();
    writeFileAtomic(path, file);

    // The builder and the file's bytes are allocated before this point and do not count as held by
    // the list.
    const long long before = (long long)allocatedBytes();
    TSFF sff;
    sff.Load(path);
    // Taken before shownPcx below decodes a picture, which would add to the count.
    const long long held = (long long)allocatedBytes() - before;
    ASSERT_EQ(sff.count(), 20000);
    // The last record must reach the same pixels as the first, so the small memory is not won by
    // losing pictures.
    EXPECT_EQ(indicesOf(shownPcx(sff, 19999)), indicesOf(shownPcx(sff, 0)));
    EXPECT_LT(held, 4 * (long long)file.size());
}
