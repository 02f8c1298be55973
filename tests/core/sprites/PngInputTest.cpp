/*
 * Follows picture files on their way into sprites, through SpriteDataFromPictureFile and
 * TSFF::InsertSprite. PNGs become 8-bit PCX data: indexed ones keep indices and palette, true
 * colour ones are converted up to 256 colours and refused beyond. PCX files are taken byte for
 * byte when they decode, and other files are skipped or, on request, treated as PCX data. The
 * second half splits a sound PNG into chunks, changes one thing and writes it with correct
 * checksums, to check that damage is reported by one message of the program's own.
 */
#include "SpriteTesting.h"

#include "core/common/FileIO.h"
#include "core/sprites/PCX.h"
#include "core/sprites/PictureFiles.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// The picture a sprite's data decodes to.
QImage decoded(const Bytes& data) {
    TPCX pcx;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(pcx.LoadFromBytes(data));
    return pcx.toQImage();
}

QImage trueColour(int colours) {
    // The 512 pixels are enough for 256 or 257 colours to all occur.
    QImage img(32, 16, QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int c = (y * img.width() + x) % colours;
            // Colour 256 becomes (0, 1, 50), distinct from colour 0 at (0, 0, 50), so the count of
            // different colours is exact.
            img.setPixel(x, y, qRgb(c % 256, c / 256, 50));
        }
    return img;
}

}  // namespace

TEST(PngInput, IndexedPngsKeepTheirIndexesAndPalette) {
    QTemporaryDir dir;
    QImage img(7, 5, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 20; ++i) table.push_back(qRgb(i * 10, 255 - i, 3));
    img.setColorTable(table);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) img.setPixel(x, y, uint((x + y) % 20));
    // The extension is in capitals, so recognising a PNG must not depend on case; the comment
    // keeps the name as written.
    ASSERT_TRUE(img.save(dir.filePath("Hero.PNG")));

    TSFF sff;
    sff.reset();
    TSFFSprite& s = sff.InsertSprite(0, dir.filePath("Hero.PNG"));
    ASSERT_TRUE(s.hasData());
    EXPECT_EQ(s.comment(), "Hero.PNG");
    EXPECT_EQ(PcxHeader::parse(*s.PcxData)->BitsPerPixel, 8);
    const QImage back = decoded(*s.PcxData);
    ASSERT_EQ(back.size(), img.size());
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            // Both are compared, since a reordered palette would keep the colours right while
            // changing the indices.
            EXPECT_EQ(back.pixelIndex(x, y), img.pixelIndex(x, y));
            EXPECT_EQ(back.pixel(x, y), img.pixel(x, y));
        }
}

TEST(PngInput, TrueColourUpTo256ColoursIsConvertedAndMoreRefused) {
    QTemporaryDir dir;
    const QImage few = trueColour(256);
    ASSERT_TRUE(few.save(dir.filePath("few.png")));
    const Bytes data = *SpriteDataFromPictureFile(dir.filePath("few.png"));
    const QImage back = decoded(data);
    ASSERT_EQ(back.format(), QImage::Format_Indexed8);
    EXPECT_EQ(back.pixelIndex(0, 0), 0) << "the top-left colour is entry 0";
    for (int y = 0; y < few.height(); ++y)
        for (int x = 0; x < few.width(); ++x) ASSERT_EQ(back.pixel(x, y), few.pixel(x, y)) << x << "," << y;

    ASSERT_TRUE(trueColour(257).save(dir.filePath("many.png")));
    TSFF sff;
    sff.reset();
    try {
        sff.InsertSprite(0, dir.filePath("many.png"));
        ADD_FAILURE() << "a picture of 257 colours was taken";
    } catch (const Error& e) {
        // Looks for a fragment of the Portuguese message, so the wording around it may change.
        EXPECT_NE(std::string(e.what()).find("mais de 256 cores"), std::string::npos) << e.what();
    }
    // The count of 1 is what stands after reset, before the attempt to insert.
    EXPECT_EQ(sff.count(), 1) << "nothing inserted";
}

TEST(PngInput, OtherFilesAreSkippedOrTakenAsTheyAreWhenTheyDecode) {
    QTemporaryDir dir;
    writeFileAtomic(dir.filePath("notes.txt"), std::string("abc"));
    // By default a file of unknown kind gives an empty result without an error.
    EXPECT_FALSE(SpriteDataFromPictureFile(dir.filePath("notes.txt")));
    // With AsBytes the content is tried as PCX data whatever the extension, and three letters do
    // not decode, so it throws.
    EXPECT_THROW(SpriteDataFromPictureFile(dir.filePath("notes.txt"), OtherPictureFiles::AsBytes), Error);
    writeFileAtomic(dir.filePath("a.pcx"), pcx8(3, 2));
    EXPECT_EQ(*SpriteDataFromPictureFile(dir.filePath("a.pcx")), pcx8(3, 2));
    writeFileAtomic(dir.filePath("a.dat"), pcx8(3, 2));
    EXPECT_EQ(*SpriteDataFromPictureFile(dir.filePath("a.dat"), OtherPictureFiles::AsBytes), pcx8(3, 2));
    // A PCX file whose header is cut short does not decode.
    const Bytes whole = pcx8(3, 2);
    writeFileAtomic(dir.filePath("cut.pcx"), Bytes(whole.begin(), whole.begin() + 24));
    try {
        SpriteDataFromPictureFile(dir.filePath("cut.pcx"));
        FAIL();
    } catch (const Error& e) {
        // The message must name the file, so that the user can tell which one failed.
        EXPECT_NE(std::string(e.what()).find("cut.pcx"), std::string::npos);
    }
}

namespace {

// The CRC-32 of the PNG standard, bit by bit with the reflected polynomial: it starts from all
// ones and is inverted at the end. The range from, n must lie within bytes.
std::uint32_t pngCrc(const Bytes& bytes, std::size_t from, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < from + n; ++i) {
        c ^= bytes[i];
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

// Overwrites four bytes, highest first, as PNG stores its numbers; the caller must have made room
// for them.
void putBig(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (24 - 8 * i));
}

std::uint32_t bigAt(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// A PNG as chunks of type and data; written with their lengths and checksums.
using Chunks = std::vector<std::pair<std::string, Bytes>>;

Chunks chunksOf(const Bytes& png) {
    Chunks out;
    // Starts behind the 8-byte signature. Each chunk takes 12 bytes besides its data: length, type
    // and checksum. The length is trusted as read, so the input must be a sound PNG.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t n = bigAt(png, at);
        out.emplace_back(std::string(png.begin() + long(at) + 4, png.begin() + long(at) + 8),
                         Bytes(png.begin() + long(at) + 8, png.begin() + long(at + 8 + n)));
        at += 12 + n;
    }
    return out;
}

Bytes pngOf(const Chunks& chunks) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const auto& [type, data] : chunks) {
        const std::size_t at = out.size();
        out.resize(at + 4);
        putBig(out, at, std::uint32_t(data.size()));
        out.insert(out.end(), type.begin(), type.end());
        out.insert(out.end(), data.begin(), data.end());
        out.resize(out.size() + 4);
        // The checksum covers type and data but not the length, hence the start at at + 4.
        // Computing it anew keeps a changed chunk from being refused merely for its checksum.
        putBig(out, out.size() - 4, pngCrc(out, at + 4, 4 + data.size()));
    }
    return out;
}

Bytes indexedPng() {
    QImage img(4, 3, QImage::Format_Indexed8);
    img.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0)});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) img.setPixel(x, y, uint((x + y) % 3));
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return Bytes(buf.data().begin(), buf.data().end());
}

}  // namespace

// The PNG library prints its own line on stderr for what it refuses; a
// picture file it would refuse is refused before it sees it, so that the one
// line said is the program's.
TEST(PngInput, DamagedPngsAreRefusedWithNothingOnStderr) {
    const Chunks sound = chunksOf(indexedPng());
    ASSERT_EQ(sound.front().first, "IHDR");
    // Each call changes its own copy of the sound chunks, so the cases do not affect one another.
    auto changed = [&](auto change) {
        Chunks c = sound;
        change(c);
        return pngOf(c);
    };
    auto find = [](Chunks& c, const char* type) {
        // Gives end() when the type is missing, so it is asked only for chunks the sound picture
        // has.
        return std::find_if(c.begin(), c.end(), [&](const auto& k) { return k.first == type; });
    };
    // In IHDR, bytes 0 to 3 are the width, 8 the depth and 10 the compression method. ABCD counts
    // as critical because its first letter is a capital. 0x78 0x9C is a valid zlib header, but the
    // 0xFF after it starts a block of the reserved type 3, so inflating fails.
    const struct {
        const char* what;
        Bytes file;
    } cases[] = {
        {"depth 3 in the header", changed([](Chunks& c) { c[0].second[8] = 3; })},
        {"unknown compression method", changed([](Chunks& c) { c[0].second[10] = 1; })},
        {"width 0", changed([](Chunks& c) { std::fill_n(c[0].second.begin(), 4, 0); })},
        {"palettised without a palette", changed([&](Chunks& c) { c.erase(find(c, "PLTE")); })},
        {"a critical chunk of no known kind", changed([&](Chunks& c) { c.insert(find(c, "IDAT"), {"ABCD", {1}}); })},
        {"pixels that do not inflate", changed([&](Chunks& c) { find(c, "IDAT")->second = {0x78, 0x9C, 0xFF, 0xFF, 1}; })},
        {"a palette after the pixels", changed([&](Chunks& c) {
             // Copied before the erase, which invalidates iterators into the list; the insert
             // position is then looked up afresh.
             const auto plte = *find(c, "PLTE");
             c.erase(find(c, "PLTE"));
             c.insert(find(c, "IEND"), plte);
         })},
    };
    QTemporaryDir dir;
    // The unchanged chunks, split and put together again, must load; otherwise the refusals below
    // could come from the rebuilding itself.
    ASSERT_NO_THROW(SpriteDataFromPictureFile([&] {
        writeFileAtomic(dir.filePath("sound.png"), pngOf(sound));
        return dir.filePath("sound.png");
    }()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath("bad.png");
        writeFileAtomic(path, c.file);
        ::testing::internal::CaptureStderr();
        // Stays empty if nothing is thrown, and then the search for the message fails below.
        std::string error;
        try {
            SpriteDataFromPictureFile(path);
        } catch (const Error& e) {
            error = e.what();
        }
        // Fetching the text also ends the capture, which has to happen before the next round
        // starts a new one.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_NE(error.find("danificada"), std::string::npos) << error;
    }
}
