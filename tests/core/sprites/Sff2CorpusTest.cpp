/*
 * Loads real files of the corpus and checks the sprites shown, the versions told and the memory
 * held. Pixels and palettes are compared as SHA-256 hashes with values from an independent
 * decoder, so an error in the reader cannot hide in its own expected results. The cases cover raw,
 * RLE8, LZ5 and PNG8 data, a linked sprite and data in the translated block. Each test asks for
 * the corpus first, since it has no input of its own.
 */
#include "AllocatedBytes.h"
#include "SpriteTesting.h"

#include "Corpus.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// Gives the hash as lower-case hex, the form of the expected strings. QByteArrayView only points
// at the bytes, which is enough because the hash is taken before the call returns.
std::string sha256(const Bytes& b) {
    return QCryptographicHash::hash(QByteArrayView(b.data(), qsizetype(b.size())), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

}  // namespace

// Every hash below was printed by reference/sff2_hashes.py (beside this
// file), run as `/usr/bin/python3 tests/core/sprites/reference/sff2_hashes.py
// FILE:INDEX`: its own plain loops decode LZ5, RLE8 and raw pixels, Pillow
// (Debian's python3-pil 9.4) decodes PNG; the palette hash is of the
// palette node's colours. None of it shares code with the reader.
TEST(Sff2Corpus, SpritesShowTheirOwnPixelsAndPalette) {
    TESSARON_REQUIRE_CORPUS();
    struct Case {
        const char* file;
        int index;
        const char* what;
        const char* pixels;
        const char* palette;
    };
    // Pixels and colours have separate hashes, so a failure tells whether the decoding or the
    // choice of palette went wrong. Sprites 1, 2, 87 and 150 of the first file expect one palette
    // hash, while sprite 0 expects another: a reader that gave every sprite the first palette
    // would fail from sprite 1 on.
    const Case cases[] = {
        {"mugen10/kfm/kfm.sff", 0, "RLE8, 256 colours",
         "7c2d72d9f14782a4591e0e040e7be51c61baa96adc669b5ef467d8501a05f427",
         "ac2bcc314364a2685b8ab8e9571b55a8222bb17af1699466095d212792511d42"},
        {"mugen10/kfm/kfm.sff", 1, "LZ5, 32 colours",
         "510104495a73db92083b53d358530f6e860c7b12001a3aa3d0bd167afe3a1a12",
         "2adf2404a63936f10e37bdeeedae4a76d875f5ed503a8e1f55d5256cc11df528"},
        {"mugen10/kfm/kfm.sff", 2, "LZ5, same palette as sprite 1",
         "d497fd178f10c6b74ab4fc6b68987adb9f8549f4b6496d9f0cfdb43c5becf8ed",
         "2adf2404a63936f10e37bdeeedae4a76d875f5ed503a8e1f55d5256cc11df528"},
        {"mugen10/kfm/kfm.sff", 87, "linked to sprite 86",
         "c665b0003b1c1d9ada006ff82bf9c1775f9de41716cbffdcc63c5f15baad18ed",
         "2adf2404a63936f10e37bdeeedae4a76d875f5ed503a8e1f55d5256cc11df528"},
        {"mugen10/kfm/kfm.sff", 150, "LZ5",
         "25d69ca3847312b1a3d1fc0d45355529be62c47291975773043f67dcafef41bf",
         "2adf2404a63936f10e37bdeeedae4a76d875f5ed503a8e1f55d5256cc11df528"},
        {"mugen10/stages/kfm.sff", 3, "RLE8 in the translated block",
         "503142330bb9e7d3b26a5376e90c98b275cd7cb1684d969671084517ceac0646",
         "a0024fe722dbccbcac9e53b56733a2e38a89cf22878a7d5696fbc245505a1902"},
        {"mugen10/stages/stage0.sff", 1, "RLE8",
         "a72077f68d2247394c4d0e93b8791cb46d8702c087c9aa5963f3cc548b8d8c07",
         "ec8c91dac4140317d65ba832c9ec2f3c8d641fd66c1d9c72a48b7936be56fcba"},
        {"sffv2/default-3x5.sff", 33, "LZ5 of version 2.01",
         "cdbe670cfb4cc027fc55763ac8e51522491569f8d01177e0263f4cb86cae92b4",
         "90e081dc3f31efc32d74623bfd464e16a694dc40dd22525ad105b84b0473cc8e"},
        {"sffv2/f-4x6.sff", 33, "raw",
         "7e164d0993300af9d5215b3952c4ed62cb0e3c142a9d37cbb43243eeea3e984e",
         "a72d616152ca08e85bd9a7f69ad02f675eafea14e00c1cae214c4650d7dee0ba"},
        {"sffv2/stage1.sff", 0, "PNG8",
         "f9696e1d3aae26c592c4e16914cb2b7a25ed5c278c16411bcc50c96ad59344ff",
         "9e11a447c8b2e6cdfb69c2c96561d780f8fce0f6f706a32b680dbaa5d6f21d17"},
        {"sffv2/stage1.sff", 4, "PNG8, 576 x 240",
         "4d3099a3686d13473abba5d4c745a91adb8261995df5019a04a8dab05c84a452",
         "9e11a447c8b2e6cdfb69c2c96561d780f8fce0f6f706a32b680dbaa5d6f21d17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ":" + std::to_string(c.index) + " " + c.what);
        // A new list for each case, so nothing read for one file can help or disturb the next.
        TSFF sff;
        std::vector<std::string> warnings;
        sff.Load(corpusFile(c.file), [&](const std::string& w) { warnings.push_back(w); });
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty vector.
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        EXPECT_TRUE(sff.isFromV2());
        const TPCX pcx = shownPcx(sff, c.index);
        // The hashes are of one index byte per pixel and of a palette, so a picture of another
        // depth ends the test here.
        ASSERT_EQ(pcx.BitCount, 8);
        // The left side is a std::string, so the characters are compared and not the pointers.
        EXPECT_EQ(sha256(indicesOf(pcx)), c.pixels);
        EXPECT_EQ(sha256(coloursOf(pcx)), c.palette);
    }
}

TEST(Sff2Corpus, VersionsAreTold) {
    TESSARON_REQUIRE_CORPUS();
    const std::pair<const char*, const char*> files[] = {{"mugen10/kfm/kfm.sff", "2.00"},
                                                         {"sffv2/stage1.sff", "2.01"},
                                                         {"kfm/kfm.sff", "1.01"}};
    for (const auto& [file, version] : files) {
        TSFF sff;
        sff.Load(corpusFile(file));
        EXPECT_EQ(sff.versionText(), version) << file;
        // The expected flag comes from the first character of the version: "2.00" and "2.01" must
        // be from v2, "1.01" must not.
        EXPECT_EQ(sff.isFromV2(), version[0] == '2') << file;
    }
}

// Opened, a v2 file holds its stored pictures and one record per sprite,
// nothing decoded: within 1.3 times its size where pictures make the file.
TEST(Sff2Corpus, AnOpenedFileHoldsAboutItsOwnSize) {
    TESSARON_REQUIRE_CORPUS();
    for (const char* file : {"mugen10/kfm/kfm.sff", "mugen10/stages/kfm.sff"}) {
        SCOPED_TRACE(file);
        const long long size = QFileInfo(corpusFile(file)).size();
        // Signed, so that memory freed during the load gives a negative difference instead of
        // wrapping to a huge number.
        const long long before = (long long)allocatedBytes();
        TSFF sff;
        sff.Load(corpusFile(file));
        // Measured while the list is alive and before any picture is shown, since showing one may
        // decode it and add memory that opening does not need.
        const long long held = (long long)allocatedBytes() - before;
        // Whole-number arithmetic for 1.3 times the size; multiplying first keeps the fraction
        // from being lost.
        EXPECT_LT(held, size * 13 / 10);
        // A list that loaded nothing would pass the memory check, so it must hold sprites.
        EXPECT_GT(sff.count(), 0);
    }
}
