#include "Corpus.h"
#include "Pillow.h"
#include "Sff2Builder.h"
#include "SpriteTesting.h"

#include "core/common/FileIO.h"
#include "core/sprites/Sff2Palettes.h"
#include "core/sprites/SffVersions.h"
#include "core/sprites/SpriteCrop.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

using B = Sff2Builder;

TSFF fromBytes(const Bytes& file) {
    TSFF sff;
    loadFromBytes(sff, file);
    return sff;
}

// What each sprite shows, as pixels and colours, and the palette table.
struct Shown : ShownSprites {
    std::vector<Bytes> palettes;

    bool operator==(const Shown&) const = default;
};

Shown shownOf(const TSFF& sff) {
    Shown s;
    static_cast<ShownSprites&>(s) = shownSprites(sff);
    for (std::size_t e = 0; e < sff.V2Palettes.size(); ++e) {
        const auto c = paletteColours(sff.V2Palettes, e);
        s.palettes.push_back(c ? Bytes(c->begin(), c->end()) : Bytes());
    }
    return s;
}

std::string sha256(const Bytes& b) {
    return QCryptographicHash::hash(QByteArrayView(b.data(), qsizetype(b.size())), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// The v2 files of the corpus.
QStringList corpusV2Files() {
    QStringList files;
    for (const QString& f : corpusFilesDeep({"*.sff", "*.SFF"})) {
        TSFF sff;
        sff.Load(f);
        if (sff.isFromV2()) files << f;
    }
    return files;
}

}  // namespace

TEST(Sff2Write, EveryCorpusV2FileSavesAsItsVersionWithTheSameSpritesAndASecondSaveIsTheFirst) {
    TESSARON_REQUIRE_CORPUS();
    const QStringList files = corpusV2Files();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        TSFF read;
        read.Load(file);
        const std::string version = read.versionText();
        const Shown before = shownOf(read);
        const Bytes first = saveToBytes(read);
        TSFF again = fromBytes(first);
        EXPECT_EQ(again.versionText(), version);
        EXPECT_EQ(again.count(), read.count());
        EXPECT_TRUE(shownOf(again) == before);
        EXPECT_EQ(saveToBytes(again), first);
    }
}

// Records read as links stay links to earlier records, records naming one
// block share it in the file, a palette linked to an earlier one stays
// linked, identical colours are written once.
TEST(Sff2Write, LinksSharedDataAndPaletteLinksAreKept) {
    B b;
    b.palettes = {B::ramp(16, 1), B::ramp(16, 2), B::ramp(16, 1), {}};
    b.palettes[3].node.LinkIndex = 1;
    b.sprites = {B::sprite(Sff2Format::Rle8, 3, 1, B::sized({0x43, 5}, 3), 0), B::link(0, 1, 0),
                 B::sprite(Sff2Format::Raw, 2, 1, {1, 2}, 3), B::link(2, 1, 1), B::link(5, 1, 2),
                 B::sprite(Sff2Format::Raw, 1, 1, {7}, 2)};
    b.sprites[5].node.Flags = 1;
    const Bytes file = b.build();
    TSFF read = fromBytes(file);
    const Shown before = shownOf(read);
    const Bytes written = saveToBytes(read);
    TSFF back = fromBytes(written);
    EXPECT_TRUE(shownOf(back) == before);
    for (const int link : {1, 3}) {
        EXPECT_FALSE(back.sprite(link).hasData()) << link;
        EXPECT_EQ(back.sprite(link).LinkIndex, read.sprite(link).LinkIndex) << link;
    }
    // The link to a later record holds that one's picture: the two name one block.
    const auto node = [&written](int i, std::size_t field) { return u32At(written, u32At(written, 36) + 28 * std::size_t(i) + field); };
    EXPECT_NE(node(4, 20), 0u);
    EXPECT_EQ(node(4, 16), node(5, 16));
    ASSERT_EQ(back.V2Palettes.size(), 4u);
    EXPECT_TRUE(back.V2Palettes[3].Linked);
    EXPECT_EQ(back.V2Palettes[3].LinkIndex, 1);
    // The literal block: two palettes of 16 colours (the third is the first
    // again and shares its colours), then the RLE8 data with its size and the
    // raw pair; the translated block holds the last pixel.
    EXPECT_EQ(u32At(written, 512 + 2 * 16 + 8), u32At(written, 512 + 8));
    EXPECT_EQ(u32At(written, 56), 2u * 64u + 6u + 2u);
    EXPECT_EQ(u32At(written, 64), 1u);
}

namespace {

// The hashes of what an outside reader decodes of sprite index of a file
// (reference/sff2_hashes.py: its own loops and Pillow): pixels, palette.
std::optional<std::pair<std::string, std::string>> outsideHashes(const QString& python, const QString& file, int index) {
    QProcess p;
    p.start(python, {QString(TESSARON_FIXTURES_DIR) + "/../core/sprites/reference/sff2_hashes.py",
                     file + ":" + QString::number(index)});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return std::nullopt;
    const QStringList parts = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(' ');
    if (parts.size() != 3) return std::nullopt;
    return std::make_pair(parts[1].toStdString(), parts[2].toStdString());
}

Bytes rgbOf(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    Bytes pixels;
    for (int y = 0; y < rgb.height(); ++y)
        pixels.insert(pixels.end(), rgb.constScanLine(y), rgb.constScanLine(y) + 3 * std::size_t(rgb.width()));
    return pixels;
}

// A v2 list with changed pictures: a cropped one, one of new colours and
// indices above 31, and for 2.01 a true-colour one.
TSFF changedList(std::uint8_t minor) {
    B b;
    b.minor = minor;
    b.palettes = {B::ramp(32, 1)};
    Bytes framed(6 * 4, 0);
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 5; ++x) framed[std::size_t(6 * y + x)] = std::uint8_t(x + y);
    b.sprites = {B::sprite(Sff2Format::Raw, 6, 4, framed, 0, 0, 0), B::sprite(Sff2Format::Raw, 2, 1, {3, 4}, 0, 0, 1)};
    TSFF sff = fromBytes(b.build());
    TSpriteDisplayState state;
    EXPECT_TRUE(CropSprite(sff, 0, state));
    sff.Sprites.push_back(spriteWith(pcx8(40, 30, 99), 1, 0));
    if (minor == 1) {
        TImage rgb;
        rgb.allocate(3, 2, 24);
        for (int x = 0; x < 3; ++x) rgb.line(0)[3 * x] = std::uint8_t(50 * x);
        sff.Sprites.push_back(spriteWith(encode(rgb), 2, 0, 1));
    }
    return sff;
}

}  // namespace

TEST(Sff2Write, ChangedPicturesAreStoredAsTheVersionAllowsAndReadBackByOutsideReaders) {
    const QString python = pythonWithPillow("PngImagePlugin");
    for (const std::uint8_t minor : {std::uint8_t(0), std::uint8_t(1)}) {
        SCOPED_TRACE(int(minor));
        TSFF sff = changedList(minor);
        const Shown before = shownOf(sff);
        QTemporaryDir dir;
        const QString file = dir.filePath("changed.sff");
        sff.Save(file);
        TSFF back;
        back.Load(file);
        EXPECT_EQ(back.versionText(), minor == 1 ? "2.01" : "2.00");
        Shown after = shownOf(back);
        // The new colours are a new entry of the table.
        ASSERT_EQ(back.V2Palettes.size(), 2u);
        after.palettes.pop_back();
        EXPECT_TRUE(after.indices == before.indices);
        EXPECT_TRUE(after.colours == before.colours);
        EXPECT_TRUE(after.pictures == before.pictures);
        EXPECT_TRUE(after.palettes == before.palettes);
        EXPECT_EQ(back.sprite(2).V2Palette, 1);
        for (int i = 0; i < back.count(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(back.sprite(i).isStored());
            const std::uint8_t format = back.sprite(i).V2Data->Format;
            if (minor == 0 && i != 1)  // sprite 1 keeps its raw data
                EXPECT_TRUE(format == std::uint8_t(Sff2Format::Lz5) || format == std::uint8_t(Sff2Format::Rle8));
            if (i == 2 && minor == 0) EXPECT_EQ(format, std::uint8_t(Sff2Format::Rle8));  // indices above 31
            if (i == 3) EXPECT_EQ(format, std::uint8_t(Sff2Format::Png32));
        }
        // Saved again, it is the same file.
        EXPECT_EQ(saveToBytes(back), readWholeFile(file));
        if (python.isEmpty()) continue;
        for (int i = 0; i < back.count(); ++i) {
            SCOPED_TRACE(i);
            const auto outside = outsideHashes(python, file, i);
            ASSERT_TRUE(outside);
            const TPCX pcx = shownPcx(back, i);
            if (pcx.BitCount == 8) {
                EXPECT_EQ(outside->first, sha256(indicesOf(pcx)));
                EXPECT_EQ(outside->second, sha256(coloursOf(pcx)));
            } else {
                EXPECT_EQ(outside->first, sha256(rgbOf(pcx.toQImage())));
            }
        }
    }
}

TEST(Sff2Write, TrueColourIsRefusedIn200NamingTheSpriteAndTheFileStaysWhole) {
    QImage rgb(2, 1, QImage::Format_RGB888);
    rgb.fill(qRgb(1, 2, 3));
    B b;
    b.minor = 0;
    b.palettes = {B::ramp(4, 1)};
    b.sprites = {B::sprite(Sff2Format::Raw, 1, 1, {1}), B::sprite(Sff2Format::Png24, 2, 1, B::sized(pngBytes(rgb), 0), 0, 7, 8)};
    TSFF sff = fromBytes(b.build());
    QTemporaryDir dir;
    const QString file = dir.filePath("old.sff");
    writeFileAtomic(file, Bytes{1, 2, 3});
    try {
        sff.Save(file);
        ADD_FAILURE() << "saved";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("1 (7,8)"), std::string::npos) << e.what();
    }
    EXPECT_EQ(readWholeFile(file), (Bytes{1, 2, 3}));
    // As 2.01 it saves, its picture stored as read.
    ConvertSprites(sff, SffVersion::V201, {});
    sff.Save(file);
    TSFF back;
    back.Load(file);
    EXPECT_EQ(back.versionText(), "2.01");
    EXPECT_EQ(back.sprite(1).V2Data->Stored, sff.sprite(1).V2Data->Stored);
}

// A palette linked to a later one is written as the colours it shows, all of them.
TEST(Sff2Write, APaletteLinkedForwardIsWrittenWithItsTargetsColours) {
    B b;
    b.palettes = {{}, B::ramp(8, 3)};
    b.palettes[0].node.LinkIndex = 1;
    b.palettes[0].node.Colours = 2;
    b.sprites = {B::sprite(Sff2Format::Raw, 1, 1, {7}, 0)};
    TSFF sff = fromBytes(b.build());
    TSFF back = fromBytes(saveToBytes(sff));
    ASSERT_EQ(back.V2Palettes.size(), 2u);
    EXPECT_EQ(paletteColours(back.V2Palettes, 0), paletteColours(sff.V2Palettes, 0));
    EXPECT_TRUE(shownOf(back) == shownOf(sff));
}

TEST(Sff2Write, ThePaletteTableIsEditedAndSaved) {
    B b;
    b.palettes = {B::ramp(4, 1), B::ramp(4, 2)};
    b.sprites = {B::sprite(Sff2Format::Raw, 2, 1, {1, 2}, 0), B::sprite(Sff2Format::Raw, 2, 1, {1, 2}, 1)};
    TSFF sff = fromBytes(b.build());
    EXPECT_EQ(SpritesUsingPalette(sff, 1), std::vector<int>{1});
    EXPECT_THROW(DeletePalette(sff, 1), Error);
    const Bytes red = {255, 0, 0, 255, 200, 0, 0, 128};
    EXPECT_EQ(AddPalette(sff, 5, 6, red), 2u);
    SetSpritePalette(sff, 1, 2);
    EXPECT_EQ(coloursOf(shownPcx(sff, 1))[3], 200);
    DeletePalette(sff, 1);
    EXPECT_EQ(sff.sprite(1).V2Palette, 1);
    SetPaletteColours(sff, 0, Bytes{9, 9, 9, 0, 8, 8, 8, 255});
    EXPECT_EQ(coloursOf(shownPcx(sff, 0))[3], 8);
    EXPECT_THROW(SetPaletteColours(sff, 5, red), Error);
    EXPECT_THROW(SetPaletteColours(sff, 0, Bytes{1, 2, 3}), Error);
    EXPECT_THROW(SetSpritePalette(sff, 0, 9), Error);
    TSFF back = fromBytes(saveToBytes(sff));
    ASSERT_EQ(back.V2Palettes.size(), 2u);
    EXPECT_EQ(std::tie(back.V2Palettes[1].Group, back.V2Palettes[1].Item), std::make_tuple(5, 6));
    EXPECT_EQ(back.V2Palettes[1].Data, red);
    EXPECT_TRUE(shownOf(back) == shownOf(sff));
}

TEST(Sff2Write, TheV1CorpusConvertsToV2AndReadsBackWithTheSameColours) {
    TESSARON_REQUIRE_CORPUS();
    int converted = 0;
    for (const QString& file : corpusFilesDeep({"*.sff", "*.SFF"})) {
        TSFF v1;
        v1.Load(file);
        if (v1.isFromV2() || v1.count() == 0) continue;
        TSpriteDisplayState opened;
        if (TakeOpeningPalette(v1, opened)) continue;  // shown with a palette from outside
        const Shown before = shownOf(v1);
        for (const SffVersion v : {SffVersion::V200, SffVersion::V201}) {
            SCOPED_TRACE(file.toStdString() + " " + sffVersionText(v));
            TSFF list;
            list.Load(file);
            ConvertSprites(list, v, {});
            TSFF back = fromBytes(saveToBytes(list));
            EXPECT_EQ(back.versionText(), sffVersionText(v));
            const Shown after = shownOf(back);
            EXPECT_TRUE(after.indices == before.indices);
            EXPECT_TRUE(after.colours == before.colours);
            EXPECT_TRUE(after.pictures == before.pictures);
            ++converted;
        }
    }
    EXPECT_GT(converted, 0);
}

namespace {

// Files whose first save, read again, must save the same bytes.
struct SavedTwiceCase {
    const char* name;
    Bytes file;
    bool refused;  // the first read throws Error
};

std::vector<SavedTwiceCase> savedTwiceCases() {
    B b;
    b.palettes = {B::ramp(4, 1)};
    b.sprites = {B::sprite(Sff2Format::Raw, 1, 1, {1})};
    Bytes refused = b.build();
    refused[32] = 1;                     // a reserved byte of the header
    putU32At(refused, 40, 0x01000000);   // more sprites than the file holds
    const Bytes cut(refused.begin(), refused.begin() + 100);

    // The first record without a picture of its own shows an empty one; a
    // link to a link to it comes after a picture of other colours.
    B chain;
    chain.palettes = {B::ramp(4, 1), B::ramp(4, 2)};
    chain.sprites = {B::link(0), B::link(0, 0, 1), B::sprite(Sff2Format::Raw, 1, 1, {2}, 1, 0, 2), B::link(1, 0, 3)};

    // A link to a later record that names the block of an earlier one, with
    // a picture of other colours between them.
    B forward;
    forward.palettes = {B::ramp(4, 1), B::ramp(4, 2)};
    forward.sprites = {B::sprite(Sff2Format::Raw, 1, 1, {1}, 0), B::link(3, 0, 1), B::sprite(Sff2Format::Raw, 1, 1, {2}, 1, 0, 2),
                       B::sprite(Sff2Format::Raw, 1, 1, {}, 0, 0, 3)};
    forward.sprites[3].keepOffset = true;
    forward.sprites[3].node.Offset = 2 * 16;  // the first record's pixel, after the two palettes
    forward.sprites[3].node.Length = 1;
    return {{"refused for more sprites than it holds", refused, true},
            {"ending inside its header", cut, true},
            {"a link to a link to a first record without a picture", chain.build(), false},
            {"a link forward to an earlier record's block", forward.build(), false}};
}

}  // namespace

// A file refused for its damage leaves its header, as the save writes it
// again; links are written so that the records read back link the same way.
TEST(Sff2Write, AFileSavedAndReadAgainSavesTheSameBytes) {
    for (const SavedTwiceCase& c : savedTwiceCases()) {
        SCOPED_TRACE(c.name);
        TSFF sff;
        if (c.refused) EXPECT_THROW(loadFromBytes(sff, c.file), Error);
        else loadFromBytes(sff, c.file);
        const Bytes first = saveToBytes(sff);
        TSFF back;
        loadFromBytes(back, first);
        EXPECT_TRUE(shownOf(back) == shownOf(sff));
        EXPECT_EQ(saveToBytes(back), first);
    }
}

// A link to a later record, shown with the colours it would have anyway,
// holds that record's picture in the file; the later one becomes a link to
// it, and a second save is the first.
TEST(Sff2Write, ALinkForwardTakesThePictureAndTheRecordItNamedLinksBack) {
    B b;
    b.palettes = {B::ramp(4, 1)};
    b.sprites = {B::sprite(Sff2Format::Raw, 1, 1, {1}), B::link(2, 0, 1), B::sprite(Sff2Format::Raw, 2, 1, {2, 3}, 0, 0, 2)};
    TSFF sff = fromBytes(b.build());
    const Bytes first = saveToBytes(sff);
    const auto node = [&first](int i, std::size_t field) { return u32At(first, u32At(first, 36) + 28 * std::size_t(i) + field); };
    EXPECT_NE(node(1, 20), 0u);                 // sprite 1 holds the data
    EXPECT_EQ(node(2, 20), 0u);                 // sprite 2 is a link
    EXPECT_EQ(node(2, 12) & 0xFFFF, 1u);        // to sprite 1
    TSFF back = fromBytes(first);
    EXPECT_TRUE(shownOf(back) == shownOf(sff));
    EXPECT_EQ(saveToBytes(back), first);
}
