/*
 * Exercises the JASC text and RIFF palette forms, both through their own readers and through
 * LoadFromFile and SaveToFile. The loader looks at a file's first bytes before its extension, so
 * the same bytes are stored under several names and must give the same palette each time. RIFF
 * input is built in memory by riff and riffData, which lets a test declare sizes that disagree
 * with the contents. Damaged input has to throw Error and leave the caller's palette as it was.
 */
#include "Corpus.h"
#include "PaletteTesting.h"
#include "RiffTesting.h"
#include "core/palettes/JascPalette.h"
#include "core/palettes/PaletteFile.h"
#include "core/palettes/RiffPalette.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// The sixteen colours both fixtures hold; entries 16 to 255 are black.
PaletteBlock sixteen() {
    PaletteBlock p{};
    for (int i = 0; i < 16; ++i) {
        // Entry 1 comes out as (16, 239, 8) and entry 15 as (240, 15, 106), so the channels run
        // apart and a swapped one shows.
        p[std::size_t(3 * i)] = std::uint8_t(i * 16);
        p[std::size_t(3 * i + 1)] = std::uint8_t(255 - i * 16);
        p[std::size_t(3 * i + 2)] = std::uint8_t(i * 7 + 1);
    }
    return p;
}

Bytes riff(const std::vector<RiffChunk>& chunks) { return riffFile("PAL ", chunks); }

// The count field and the number of entries written are separate arguments, so a test can claim 16
// entries and supply 15. An entry takes four bytes, the last of which is no part of the colour.
Bytes riffData(std::uint16_t version, std::uint16_t count, std::size_t entries) {
    Bytes body;
    ByteWriter o(body);
    o.u16(version);
    o.u16(count);
    for (std::size_t i = 0; i < entries; ++i) {
        o.u8(std::uint8_t(i)), o.u8(std::uint8_t(2 * i)), o.u8(std::uint8_t(3 * i));
        o.u8(0);
    }
    return body;
}

}  // namespace

TEST(ForeignPalette, JascAndRiffFilesAreKnownByTheirFirstBytesWhateverTheirName) {
    QTemporaryDir dir;
    for (const char* fixtureName : {"palettes/sixteen-jasc.pal", "palettes/sixteen-riff.pal"}) {
        const Bytes bytes = readFile(fixture(fixtureName));
        ASSERT_FALSE(bytes.empty()) << fixtureName;
        for (const char* name : {"p.pal", "p.ACT", "p.pcx", "p"}) {
            writeFile(dir.filePath(name), bytes);
            // Starts from the ramp rather than from black, so entries 16 to 255 match only if the
            // load itself clears them.
            PaletteBlock p = rampPalette();
            palette::LoadFromFile(p, dir.filePath(name));
            EXPECT_EQ(p, sixteen()) << fixtureName << " as " << name;
        }
    }
}

TEST(ForeignPalette, JascWritesAllEntriesAndReadsBack) {
    const PaletteBlock ramp = rampPalette();
    const std::string text = palette::WriteJascPalette(ramp);
    EXPECT_EQ(text.substr(0, 36), "JASC-PAL\r\n0100\r\n256\r\n3 10 17\r\n24 31 ");
    // Three header lines and 256 entry lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 259);
    PaletteBlock back{};
    palette::ReadJascPalette(back, text);
    EXPECT_EQ(back, ramp);
    // Line ends of any kind and blanks at line ends are taken.
    palette::ReadJascPalette(back, "JASC-PAL \n0100\n2\n1 2 3  \n4\t5 6\n");
    // Byte 6 held 45 from the ramp read just before. It is 0 now because the reader blackens the
    // entries beyond the count.
    EXPECT_EQ(std::vector<int>(back.begin(), back.begin() + 7), (std::vector<int>{1, 2, 3, 4, 5, 6, 0}));

    QTemporaryDir dir;
    palette::SaveToFile(ramp, dir.filePath("j.pal"), palette::TextForm::Jasc);
    EXPECT_EQ(readFile(dir.filePath("j.pal")), Bytes(text.begin(), text.end()));
    palette::SaveToFile(ramp, dir.filePath("j.act"), palette::TextForm::Jasc);
    EXPECT_EQ(readFile(dir.filePath("j.act")), palette::WriteAct(ramp)) << "only a .pal name is written as text";
}

TEST(ForeignPalette, DamagedJascIsRefusedAndThePaletteStays) {
    const char* texts[] = {
        "JASC-PAL\r\n0200\r\n16\r\n",            // unknown version
        "JASC-PAL\r\n\r\n",                      // no version
        "JASC-PAL\r\n0100\r\n257\r\n",           // more entries than a palette holds
        "JASC-PAL\r\n0100\r\n-1\r\n",
        "JASC-PAL\r\n0100\r\n3\r\n1 2 3\r\n4 5 6\r\n",  // ends before its count
        "JASC-PAL\r\n0100\r\n1\r\n1 256 3\r\n",
        "JASC-PAL\r\n0100\r\n1\r\n1 x 3\r\n",
        "JASC-PAL\r\n0100\r\n99999999999999999999\r\n",
    };
    for (const char* text : texts) {
        PaletteBlock p = rampPalette();
        EXPECT_THROW(palette::ReadJascPalette(p, text), Error) << text;
        // The text that ends before its count fails only after two good entries, so a reader that
        // stored colours as it went would be caught here.
        EXPECT_EQ(p, rampPalette()) << text;
    }
}

TEST(ForeignPalette, RiffWalksPastOtherChunksAndChecksItsSizes) {
    PaletteBlock p{};
    // The chunk in front has an odd size of 5, and RIFF puts a pad byte after odd chunks that
    // their size field leaves out.
    palette::ReadRiffPalette(p, riff({{"note", Bytes(5, 'x')}, {"data", riffData(0x0300, 2, 2)}}));
    EXPECT_EQ(std::vector<int>(p.begin(), p.begin() + 7), (std::vector<int>{0, 0, 0, 1, 2, 3, 0}));
    palette::ReadRiffPalette(p, riff({{"data", riffData(0x0300, 256, 256)}}));
    // 765 does not fit in a byte and wraps to 253, the same cast that riffData applies.
    EXPECT_EQ(p[3 * 255 + 2], std::uint8_t(3 * 255));

    Bytes cut = riff({{"data", riffData(0x0300, 16, 16)}});
    // The data body is 4 + 16 * 4 = 68 bytes, an even size without padding, so the byte dropped
    // belongs to the chunk itself.
    cut.resize(cut.size() - 1);
    const std::vector<Bytes> damaged = {
        riff({}),                                       // no data chunk
        riff({{"note", Bytes(5, 'x')}}),
        riff({{"data", riffData(0x0300, 257, 257)}}),   // more entries than a palette holds
        riff({{"data", riffData(0x0300, 16, 15)}}),     // entries missing from the chunk
        riff({{"data", riffData(0x0200, 16, 16)}}),     // unknown version
        riff({{"data", Bytes{0x00, 0x03}}}),            // no count
        cut,                                            // chunk passes the end of the file
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        PaletteBlock q = rampPalette();
        EXPECT_THROW(palette::ReadRiffPalette(q, damaged[i]), Error) << i;
        EXPECT_EQ(q, rampPalette()) << i;
    }
}

TEST(ForeignPalette, AFileThatOnlyLooksForeignIsReadByItsName) {
    QTemporaryDir dir;
    // An ACT whose first colours spell "RIFF" but no palette form, and a text
    // palette whose count is followed by more text than a JASC signature.
    Bytes act = palette::WriteAct(rampPalette());
    // The length is given because the literal holds zero bytes. The twelve bytes replace the
    // colours of entries 255 down to 252, which an ACT stores first.
    std::memcpy(act.data(), "RIFF\0\0\0\0WAVE", 12);
    writeFile(dir.filePath("a.act"), act);
    PaletteBlock p{};
    palette::LoadFromFile(p, dir.filePath("a.act"));
    EXPECT_EQ(palette::WriteAct(p), act);

    writeFile(dir.filePath("t.pal"), std::string("JASC-PALETTE\r\n"));
    EXPECT_THROW(palette::LoadFromFile(p, dir.filePath("t.pal")), Error);
}
