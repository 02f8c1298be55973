/*
 * Runs the sprite file commands end to end: a test saves a small list to a temporary directory,
 * calls a verb through runKind, then checks the exit code, the printed text and the files written.
 * Success is code 0, while an unreadable file, missing arguments or an unknown verb, format or
 * option gives 1. The sample's order and pixel values are shared state, since the tests name its
 * sprites by index and expect exact colours. Those colours depend on the palette type: in a global
 * file sprite 0's palette serves the other pictures, so the outcome turns on whether sprite 0
 * carries one.
 */
#include "CliRun.h"
#include "SpriteTesting.h"

#include "core/common/FileIO.h"
#include "core/palettes/PaletteFile.h"
#include "core/sprites/SpriteDisplay.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// A global file: a portrait with its own palette, a sprite with its own
// palette, one sharing it, one linked to sprite 1 with the same pair, one
// linked to itself.
QString writeSample(const QTemporaryDir& dir, std::uint8_t firstShares = 0) {
    // The order of the pushes matters: the links below hold the literal indices 1 and 4, and the
    // tests look sprites up by position. A new sprite belongs at the end, or those numbers must
    // change with it.
    TSFF sff;
    // With firstShares set, sprite 0 is flagged as sharing and has no palette bytes, so the file
    // itself offers no palette to show its pictures with.
    sff.Sprites.push_back(spriteWith(firstShares ? withoutPalette(pcx8(4, 3, 1)) : pcx8(4, 3, 1), 9000, 0,
                                     firstShares));
    sff.Sprites.push_back(spriteWith(pcx8(5, 2, 2), 0, 0, 0));
    sff.Sprites.push_back(spriteWith(withoutPalette(pcx8(3, 3, 3)), 0, 1, 1));
    auto linked = spriteWith(std::nullopt, 0, 0);
    linked->LinkIndex = 1;
    linked->AxisX = -5;
    linked->setComment("link");
    sff.Sprites.push_back(std::move(linked));
    // A link to itself never reaches a picture. It checks that following links ends, with info
    // giving width 0 and export writing no file.
    auto loop = spriteWith(std::nullopt, 7, 7);
    loop->LinkIndex = 4;
    sff.Sprites.push_back(std::move(loop));
    sff.setPaletteType(PaletteType::Global);
    const QString file = dir.filePath("sample.sff");
    sff.Save(file);
    return file;
}

std::string s(const QString& q) { return q.toStdString(); }

}  // namespace

TEST(SffCli, InfoListsEverySprite) {
    QTemporaryDir dir;
    const auto r = runKind(cli::kSffKind, "info", {s(writeSample(dir))});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"palette_type\": 1"), std::string::npos);
    EXPECT_NE(r.out.find("\"index\": 4"), std::string::npos);
    // The search is cut at the closing brace of this entry, so a field of sprite 4 cannot satisfy
    // the checks. The link has 0 data bytes of its own, yet reports the 5 by 2 size of sprite 1.
    const auto third = r.out.find("\"index\": 3");
    const std::string linked = r.out.substr(third, r.out.find('}', third) - third);
    for (const char* field : {"\"axis_x\": -5", "\"link\": 1", "\"comment\": \"link\"", "\"data_bytes\": 0",
                              "\"width\": 5", "\"height\": 2"})
        EXPECT_NE(linked.find(field), std::string::npos) << field << " in " << linked;
    const std::string loop = r.out.substr(r.out.find("\"index\": 4"));
    EXPECT_NE(loop.find("\"width\": 0"), std::string::npos);

    writeFileAtomic(dir.filePath("bad.sff"), std::string(600, 'x'));
    const auto bad = runKind(cli::kSffKind, "info", {s(dir.filePath("bad.sff"))});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find(kNoSpritesText.text().toStdString()), std::string::npos);
    EXPECT_EQ(runKind(cli::kSffKind, "info", {}).code, 1);
}

TEST(SffCli, ExportShowsWhatTheSpriteTabShows) {
    QTemporaryDir dir;
    const std::string file = s(writeSample(dir));
    const QString out = dir.filePath("pcx");
    const auto r = runKind(cli::kSffKind, "export", {file, s(out), "--format", "pcx"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Sprites 1 and 3 are both 0,0: the first keeps the plain name and the later one gets its
    // index added, so neither overwrites the other. The list is in name order, where '-' sorts
    // before '.'.
    EXPECT_EQ(QDir(out).entryList(QDir::Files), (QStringList{"0-0-3.pcx", "0-0.pcx", "0-1.pcx", "9000-0.pcx"}));

    const Bytes first = pcx8(4, 3, 1);
    // An 8-bit PCX ends with its palette, 256 colours of 3 bytes, hence the last 768 bytes.
    const Bytes palette(first.end() - 768, first.end());
    auto shownWith = [&](Bytes d) {
        d.insert(d.end(), palette.begin(), palette.end());
        return d;
    };
    // A global file holds sprite 0's palette for every picture but portraits.
    EXPECT_EQ(readWholeFile(out + "/9000-0.pcx"), first);
    EXPECT_EQ(readWholeFile(out + "/0-0.pcx"), shownWith(withoutPalette(pcx8(5, 2, 2))));
    EXPECT_EQ(readWholeFile(out + "/0-1.pcx"), shownWith(withoutPalette(pcx8(3, 3, 3))));
    EXPECT_EQ(readWholeFile(out + "/0-0-3.pcx"), readWholeFile(out + "/0-0.pcx"));

    for (const char* format : {"png", "bmp"}) {
        const QString o = dir.filePath(format);
        ASSERT_EQ(runKind(cli::kSffKind, "export", {file, s(o), "--format", format}).code, 0);
        QImage img(o + "/0-1." + format);
        ASSERT_FALSE(img.isNull()) << format;
        EXPECT_EQ(img.format(), QImage::Format_Indexed8) << format;
        EXPECT_EQ(img.size(), QSize(3, 3));
        EXPECT_EQ(img.pixel(1, 1), qRgb(4, 251, 1)) << format;  // index 4 in sprite 0's colours
    }
    EXPECT_EQ(runKind(cli::kSffKind, "export", {file, s(out), "--format", "gif"}).code, 1);
}

TEST(SffCli, ExportAsksThePaletteFileWhenSpriteZeroHasNone) {
    QTemporaryDir dir;
    const std::string file = s(writeSample(dir, 1));
    PaletteBlock block{};
    // Only the red bytes are set, so index 4 becomes 255 - 4 = 251 with green and blue 0, a colour
    // none of the sample's own palettes would give.
    for (int i = 0; i < 256; ++i) block[std::size_t(3 * i)] = std::uint8_t(255 - i);
    palette::SaveToFile(block, dir.filePath("p.act"));

    const QString withPal = dir.filePath("with");
    ASSERT_EQ(runKind(cli::kSffKind, "export", {file, s(withPal), "--palette", s(dir.filePath("p.act"))}).code, 0);
    // The portrait takes the given palette too, as sprite 0 is the one lacking its own.
    EXPECT_EQ(QImage(withPal + "/9000-0.png").pixel(1, 1), qRgb(251, 0, 0));
    EXPECT_EQ(QImage(withPal + "/0-1.png").pixel(1, 1), qRgb(251, 0, 0));

    // No answer: the pictures carry no palette and are shown in greys.
    const QString without = dir.filePath("without");
    ASSERT_EQ(runKind(cli::kSffKind, "export", {file, s(without)}).code, 0);
    EXPECT_EQ(QImage(without + "/0-1.png").pixel(1, 1), qRgb(4, 4, 4));
}

TEST(SffCli, SaveAndStrip) {
    QTemporaryDir dir;
    const std::string file = s(writeSample(dir));
    const std::string out = s(dir.filePath("out.sff"));
    ASSERT_EQ(runKind(cli::kSffKind, "save", {file, out}).code, 0);
    EXPECT_EQ(readWholeFile(QString::fromStdString(out)), readWholeFile(QString::fromStdString(file)));
    ASSERT_EQ(runKind(cli::kSffKind, "save", {file, out, "--individual"}).code, 0);
    const Bytes individual = readWholeFile(QString::fromStdString(out));
    // Byte 32 of the header is the palette type, 0 for individual where the sample has 1. The
    // first sprite's header starts at 512 with its data length 4 bytes in, and that length still
    // covers the whole PCX, palette included.
    EXPECT_EQ(individual[32], 0);
    EXPECT_EQ(u32At(individual, 516), pcx8(4, 3, 1).size());
    EXPECT_EQ(runKind(cli::kSffKind, "save", {file, out, "--both"}).code, 1);

    const auto r = runKind(cli::kSffKind, "strip", {file, out});
    ASSERT_EQ(r.code, 0) << r.err;
    // One palette of 768 bytes goes, that of sprite 1. Sprite 2 came without one, the links have
    // no data, and sprite 0 must keep the palette the others are shown with.
    EXPECT_EQ(r.out, "768\n");
    TSFF stripped;
    stripped.Load(QString::fromStdString(out));
    EXPECT_EQ(stripped.sprite(1).SamePalette, 1);
    EXPECT_EQ(stripped.sprite(0).SamePalette, 0);
    EXPECT_EQ(runKind(cli::kSffKind, "nonsense", {}).code, 1);
}

TEST(SffCli, CropCutsEverySpriteAsTheEditorDoesAfterOpening) {
    QTemporaryDir dir;
    TSFF sff;
    // The filled area is x 3 to 5 and y 2 to 4, so the crop leaves 3 by 3 pixels. The axis moves
    // by the 3 columns and 2 rows cut off, from 10,10 to 7,8, which keeps the picture in place.
    sff.Sprites.push_back(spriteWith(encode(picture8(6, 5, [](int x, int y) { return x > 2 && y > 1 ? 4 : 0; }))));
    sff.Sprites[0]->AxisX = 10;
    sff.Sprites[0]->AxisY = 10;
    // A record without picture data stays in the list but is not counted as cropped.
    sff.Sprites.push_back(spriteWith(std::nullopt));
    sff.setPaletteType(PaletteType::Global);
    const QString in = dir.filePath("in.sff"), out = dir.filePath("out.sff");
    sff.Save(in);

    const auto r = runKind(cli::kSffKind, "crop", {s(in), s(out)});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "1 sprites cropped\n");
    TSFF cropped;
    cropped.Load(out);
    EXPECT_EQ(cropped.paletteType(), PaletteType::Global);
    ASSERT_EQ(cropped.count(), 2);
    EXPECT_EQ(cropped.sprite(0).AxisX, 7);
    EXPECT_EQ(cropped.sprite(0).AxisY, 8);
    TSpriteDisplayState state;
    // The state must take the file's palette before the picture is asked for, as happens on
    // opening.
    TakeOpeningPalette(cropped, state);
    EXPECT_EQ(ShownSpritePicture(cropped, 0, state).size(), QSize(3, 3));

    // A file whose palette the editor would ask for needs it given.
    const std::string shares = s(writeSample(dir, 1));
    // Unlike export, which falls back to greys, crop refuses to run without the palette.
    EXPECT_EQ(runKind(cli::kSffKind, "crop", {shares, s(out)}).code, 1);
    // The colours don't matter here, as only the exit code is checked.
    PaletteBlock block{};
    palette::SaveToFile(block, dir.filePath("p.act"));
    EXPECT_EQ(runKind(cli::kSffKind, "crop", {shares, s(out), "--palette", s(dir.filePath("p.act"))}).code, 0);
    EXPECT_EQ(runKind(cli::kSffKind, "crop", {shares, s(out), "--pal"}).code, 1);
}
