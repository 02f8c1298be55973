/*
 * Pins down how palettes are stored in files and streams, and what happens when that fails. An ACT
 * holds its 256 entries in reverse order, while other binary files and streams hold them in index
 * order; in both cases the last 768 bytes count. A load that fails throws Error and must not touch
 * the palette passed in. The corpus tests repeat the layout checks on real files, and a further
 * test covers the built-in system palette.
 */
#include "PaletteTesting.h"
#include "Corpus.h"
#include "core/palettes/PaletteFile.h"
#include "core/palettes/SystemPalette.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

PaletteBlock blackToWhite() {
    PaletteBlock p{};
    // Byte 765 is 3 * 255, the red of the last entry, so only entry 255 is white.
    for (int c = 0; c < 3; ++c) p[765 + c] = 255;
    return p;
}

}  // namespace

TEST(PaletteFile, ActIsReversedAndRoundTrips) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.act");
    palette::SaveToFile(blackToWhite(), path);
    const Bytes file = readFile(path);
    ASSERT_EQ(file.size(), 768u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 3), (Bytes{255, 255, 255}));
    EXPECT_EQ(Bytes(file.end() - 3, file.end()), (Bytes{0, 0, 0}));

    // Filled with other colours first, so that a load which skipped some bytes would not compare
    // equal.
    PaletteBlock back = rampPalette();
    palette::LoadFromFile(back, path);
    EXPECT_EQ(back, blackToWhite());

    const PaletteBlock ramp = rampPalette();
    palette::SaveToFile(ramp, path);
    palette::LoadFromFile(back, path);
    EXPECT_EQ(back, ramp);
}

TEST(PaletteFile, LongerFilesGiveTheirLast768Bytes) {
    QTemporaryDir dir;
    const PaletteBlock ramp = rampPalette();
    const Bytes act = palette::WriteAct(ramp);
    Bytes block(ramp.begin(), ramp.end());

    // Four bytes in front of an ACT are skipped; the rest is still reversed.
    Bytes longAct{1, 2, 3, 4};
    longAct.insert(longAct.end(), act.begin(), act.end());
    // The upper-case extension must still select the reversed ACT order.
    writeFile(dir.filePath("long.ACT"), longAct);
    PaletteBlock p{};
    palette::LoadFromFile(p, dir.filePath("long.ACT"));
    EXPECT_EQ(p, ramp);

    // Any other extension: the tail in index order, whatever stands before it.
    Bytes pcx(1000, 0xAB);
    // The marker byte ends up directly before the palette, at offset 999 of 1768, as in an 8-bit
    // PCX.
    pcx.back() = 12;
    pcx.insert(pcx.end(), block.begin(), block.end());
    for (const char* name : {"pic.pcx", "pic.bin", "noextension"}) {
        writeFile(dir.filePath(name), pcx);
        PaletteBlock q{};
        palette::LoadFromFile(q, dir.filePath(name));
        EXPECT_EQ(q, ramp) << name;
    }

    PaletteBlock s{};
    // A stream has no name to go by, so its tail is taken in index order.
    palette::LoadFromStream(s, pcx);
    EXPECT_EQ(s, ramp);
    Bytes out{9};
    palette::SaveToStream(ramp, out);
    // SaveToStream appends: the byte already in the buffer stays and 768 follow it.
    EXPECT_EQ(out.size(), 769u);
    EXPECT_EQ(Bytes(out.begin() + 1, out.end()), block);
}

TEST(PaletteFile, ShortOrMissingFilesAreRefusedAndThePaletteStays) {
    QTemporaryDir dir;
    const PaletteBlock ramp = rampPalette();
    // 767 is one byte short of a palette, the largest size that must still be refused.
    for (std::size_t size : {0u, 1u, 767u}) {
        for (const char* name : {"short.act", "short.pcx"}) {
            writeFile(dir.filePath(name), Bytes(size, 7));
            PaletteBlock p = ramp;
            EXPECT_THROW(palette::LoadFromFile(p, dir.filePath(name)), Error) << name << " " << size;
            EXPECT_EQ(p, ramp);
        }
        PaletteBlock p = ramp;
        EXPECT_THROW(palette::LoadFromStream(p, Bytes(size, 7)), Error);
        EXPECT_EQ(p, ramp);
    }
    PaletteBlock p = ramp;
    // Caught by hand instead of with EXPECT_THROW because the message has to name the file.
    try {
        palette::LoadFromFile(p, dir.filePath("missing.act"));
        FAIL();
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("missing.act"), std::string::npos) << e.what();
    }
    EXPECT_EQ(p, ramp);
}

TEST(PaletteFile, FailedSaveLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.act");
    palette::SaveToFile(rampPalette(), path);
    const Bytes before = readFile(path);
    // Missing folders are not created on saving; the call throws instead.
    EXPECT_THROW(palette::SaveToFile(PaletteBlock{}, dir.filePath("no/such/folder/x.act")), Error);
    EXPECT_EQ(readFile(path), before);
}

TEST(SystemPalette, TenLowAndNineHighDefaultColoursElseBlack) {
    const PaletteBlock p = palette::SystemPalette();
    const auto& colours = palette::DefaultPaletteColours();
    auto entry = [&](int i) { return palette::Colour{p[3 * i], p[3 * i + 1], p[3 * i + 2]}; };
    for (int i = 0; i < 10; ++i) EXPECT_EQ(entry(i), colours[i]) << i;
    for (int i = 10; i < 246; ++i) EXPECT_EQ(entry(i), (palette::Colour{0, 0, 0})) << i;
    EXPECT_EQ(entry(246), (palette::Colour{255, 251, 240}));
    EXPECT_EQ(entry(254), (palette::Colour{0, 255, 255}));
    // The high colours fill only 246 to 254, so the last entry is black like the unused middle.
    EXPECT_EQ(entry(255), (palette::Colour{0, 0, 0}));
    EXPECT_EQ(entry(7), (palette::Colour{192, 192, 192}));
}

TEST(PaletteCorpus, EveryActLoadsAndSavesBackByteForByte) {
    TESSARON_REQUIRE_CORPUS();
    QTemporaryDir dir;
    const QStringList files = corpusFiles({"*.act"});
    // Without this an empty file list would let the loop pass with nothing checked.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        PaletteBlock p{};
        palette::LoadFromFile(p, file);
        const Bytes original = readFile(file);
        // A longer file would load as well but could not come back byte for byte, since only 768
        // bytes are saved.
        ASSERT_EQ(original.size(), 768u) << file.toStdString();
        // ACT entry 255 comes first.
        EXPECT_EQ(p[765], original[0]);
        // Only the order of the entries turns, not the bytes within one. Reversing all the bytes
        // would put p[0] at original[767].
        EXPECT_EQ(p[0], original[765]);
        palette::SaveToFile(p, dir.filePath("copy.act"));
        EXPECT_EQ(readFile(dir.filePath("copy.act")), original) << file.toStdString();
    }
}

TEST(PaletteCorpus, EveryPcxGivesThePaletteBehindItsMarker) {
    TESSARON_REQUIRE_CORPUS();
    const QStringList files = corpusFiles({"*.pcx"});
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const Bytes bytes = readFile(file);
        // Guards the index below: the marker stands one byte before the 768 palette bytes, 769
        // from the end.
        ASSERT_GT(bytes.size(), 769u);
        EXPECT_EQ(bytes[bytes.size() - 769], 12) << "an 8-bit picture: " << file.toStdString();
        PaletteBlock p{};
        palette::LoadFromFile(p, file);
        EXPECT_TRUE(std::equal(p.begin(), p.end(), bytes.end() - 768)) << file.toStdString();
    }
}
