/*
 * Encodes small pictures with TPCXEncoder and checks the bytes against PCX data worked out by
 * hand: header fields, run lengths, row padding and where the colours go. The coded pixels are cut
 * out at fixed offsets, after 128 header bytes and, for 8-bit pictures, before a 769-byte palette
 * tail. Some results are decoded again with TPCX, and the closing test has Pillow read the files,
 * as a reader that shares no code with the encoder. An empty picture gives empty output, while a
 * width or depth outside the format's limits throws.
 */
#include "Pillow.h"
#include "SpriteTesting.h"

#include "core/common/FileIO.h"
#include "core/sprites/PCX.h"
#include "core/sprites/PcxHeader.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// The coded pixel bytes of an 8-bit picture of one row per entry of rows.
Bytes codedRows(const std::vector<Bytes>& rows) {
    // The width is taken from the first row alone, so rows must not be empty and its entries must
    // be equally long.
    const int w = int(rows[0].size());
    const TImage img = picture8(w, int(rows.size()), [&](int x, int y) { return rows[std::size_t(y)][std::size_t(x)]; });
    const Bytes out = encode(img);
    // Cuts off the 128 header bytes and the tail of 1 marker byte and 256 * 3 = 768 colour bytes.
    return Bytes(out.begin() + 128, out.end() - 769);
}

}  // namespace

TEST(PcxEncode, RunLengthRules) {
    struct Case {
        const char* what;
        std::vector<Bytes> rows;
        Bytes coded;
    };
    // A run is 0xC0 plus its length, at most 63, then the value: 68 nines become 0xFF 9 (63) and
    // 0xC5 9 (5). A lone byte below 0xC0 stands for itself, but one from 0xC0 up would read as a
    // count and so needs the prefix 0xC1. The widths here are even, so no padding byte enters the
    // expected data.
    const Case cases[] = {
        {"64 equal bytes", {filled(64, 5)}, {0xFF, 5, 5}},
        {"64 equal high bytes", {filled(64, 0xD0)}, {0xFF, 0xD0, 0xC1, 0xD0}},
        {"single high and low bytes", {{0xC0, 0xBF, 0xFF, 1}}, {0xC1, 0xC0, 0xBF, 0xC1, 0xFF, 1}},
        {"a run ends at the line end", {{1, 2, 3, 3}, {3, 3, 4, 5}}, {1, 2, 0xC2, 3, 0xC2, 3, 4, 5}},
        {"a single byte after a line of the same", {{7, 7, 7, 7}, {7, 1, 2, 3}}, {0xC4, 7, 7, 1, 2, 3}},
        {"63 then a new run", {filled(68, 9)}, {0xFF, 9, 0xC5, 9}},
    };
    for (const Case& c : cases) EXPECT_EQ(codedRows(c.rows), c.coded) << c.what;
}

TEST(PcxEncode, EightBitLinesArePaddedToAnEvenLength) {
    const TImage img = picture8(5, 2, [](int x, int) { return x + 1; });
    const Bytes out = encode(img);
    const auto h = PcxHeader::parse(out);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Manufacturer, 10);
    EXPECT_EQ(h->Version, 5);
    EXPECT_EQ(h->Encoding, 1);
    EXPECT_EQ(h->BitsPerPixel, 8);
    EXPECT_EQ(h->Planes, 1);
    // The header holds the last coordinate, not the size: 5 pixels across give 4, and 2 lines give
    // 1.
    EXPECT_EQ(h->XMax, 4);
    EXPECT_EQ(h->YMax, 1);
    EXPECT_EQ(h->HRes, 0);
    EXPECT_EQ(h->BytesPerLine, 6);
    EXPECT_EQ(h->PaletteInfo, 1);
    // Two lines of 1 2 3 4 5 0: the padding is coded as a pixel.
    EXPECT_EQ(Bytes(out.begin() + 128, out.end() - 769), (Bytes{1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0}));
    // The marker 12 stands right before the 768 colour bytes, which is 769 from the end.
    EXPECT_EQ(out[out.size() - 769], 12);
    // Colours take three bytes each, so colour 9 starts 27 bytes into the palette; its green is
    // 255 - 9 = 246.
    EXPECT_EQ(out[out.size() - 768 + 3 * 9], 9);
    EXPECT_EQ(out[out.size() - 768 + 3 * 9 + 1], 246);
}

TEST(PcxEncode, TrueColourIsThreePlanesAndDecodesBack) {
    TImage img;
    img.allocate(3, 2, 24);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            std::uint8_t* p = img.line(y) + 3 * x;
            p[0] = std::uint8_t(10 * x + y);  // blue
            p[1] = std::uint8_t(100 + x);     // green
            p[2] = std::uint8_t(200 + y);     // red
        }
    const Bytes out = encode(img);
    const auto h = PcxHeader::parse(out);
    EXPECT_EQ(h->BitsPerPixel, 8);
    EXPECT_EQ(h->Planes, 3);
    // Three pixels take 9 bytes, stored as a row of 12, which gives each plane 12 / 3 = 4 bytes,
    // the last one padding.
    EXPECT_EQ(h->BytesPerLine, 4);  // a 12-byte row in three
    EXPECT_NE(out[out.size() - 1], 12) << "no palette tail";
    TPCX back;
    ASSERT_TRUE(back.LoadFromBytes(out));
    EXPECT_EQ(back.BitCount, 24);
    for (int y = 0; y < 2; ++y)
        EXPECT_EQ(Bytes(back.line(y), back.line(y) + 9), Bytes(img.line(y), img.line(y) + 9));
}

TEST(PcxEncode, SmallDepthsCarryTheirColoursInTheHeader) {
    TImage four;
    four.allocate(4, 1, 4);
    for (int i = 0; i < 16; ++i) four.setColor(i, std::uint8_t(i * 16), 1, 2);
    // Two pixels share a byte, the left one in the high half: 0x1F is colour 1, then colour 15.
    four.line(0)[0] = 0x1F;
    const Bytes out = encode(four);
    const auto h = PcxHeader::parse(out);
    EXPECT_EQ(h->BitsPerPixel, 4);
    EXPECT_EQ(h->Planes, 1);
    // Colour 15 was set to red 15 * 16 = 240; its three bytes start at 45 in the header's palette.
    EXPECT_EQ(h->Palette16[3 * 15], 240);
    EXPECT_EQ(h->Palette16[3 * 15 + 2], 2);
    EXPECT_EQ(out.size(), 128u + 2u) << "the line's two bytes, each a literal";
    TPCX back;
    ASSERT_TRUE(back.LoadFromBytes(out));
    EXPECT_EQ(back.color(15), qRgb(240, 1, 2));
    EXPECT_EQ(back.line(0)[0], 0x1F);

    // A monochrome image without colours gets black and white.
    QImage mono(9, 1, QImage::Format_Mono);
    mono.setColorTable({});
    mono.fill(0);
    const TImage m = TImage::fromQImage(mono);
    EXPECT_EQ(m.BitCount, 1);
    const Bytes mo = encode(m);
    // Byte 3 is the red of colour 1, the white one.
    EXPECT_EQ(PcxHeader::parse(mo)->Palette16[3], 255);

    TPCXEncoder e;
    // An image without pixels is not an error: the encoder returns normally and leaves Output
    // empty.
    e.Encode(TImage{});
    EXPECT_TRUE(e.Output.empty());
}

TEST(PcxEncode, RefusesWhatThePcxHeaderCannotDescribe) {
    TImage wide;
    // One pixel beyond the greatest width taken, 16384; the depth of 8 is a supported one, so the
    // width alone causes the refusal.
    wide.allocate(16385, 1, 8);
    TPCXEncoder e;
    EXPECT_THROW(e.Encode(wide), EUnsupportedImage);
    TImage deep;
    deep.allocate(2, 2, 32);
    // The same encoder is used again after its first exception, and must refuse this depth on its
    // own account.
    EXPECT_THROW(e.Encode(deep), EUnsupportedImage);
}

TEST(PcxEncode, TrueColourRunsEndAtEachPlanesLineEnd) {
    TImage img;
    img.allocate(4, 1, 24);
    // With 12 equal bytes in a row, a coder that ignored the plane ends would write one run, 0xCC
    // 9, instead of three runs of 4.
    std::fill(img.line(0), img.line(0) + 12, std::uint8_t(9));  // one colour in all three planes
    const Bytes out = encode(img);
    EXPECT_EQ(Bytes(out.begin() + 128, out.end()), (Bytes{0xC4, 9, 0xC4, 9, 0xC4, 9}));
}

// The data is moved into its sprite and kept as long as it.
TEST(PcxEncode, DataHoldsNoMoreThanItsSize) {
    // The two pictures lie at opposite ends of what coding does to the size. A flat line of 640
    // shrinks to 11 runs, 22 bytes; in the busy one neighbours differ and all values are 0xC0 or
    // more, so a line doubles to 1280 bytes. A buffer sized by a guess would miss at least one of
    // them.
    const TImage flat = picture8(640, 480, [](int, int) { return 3; });
    const TImage busy = picture8(640, 480, [](int x, int y) { return 0xC0 | ((x * 7 + y) % 64); });
    for (const TImage* img : {&flat, &busy}) {
        TPCXEncoder e;
        e.Encode(*img);
        EXPECT_EQ(e.Output.capacity(), e.Output.size());
    }
}

// Pillow refuses PCX data whose runs go on past a line's end. Each picture
// is written, read by Pillow and its pixels compared with the picture's.
TEST(PcxEncode, PillowReadsWhatItWrites) {
    const QString python = pythonWithPillow("PcxImagePlugin");
    if (python.isEmpty()) GTEST_SKIP() << "python3 with Pillow not present";
    QTemporaryDir dir;
    // Rows of 70 of one colour but for two pixels, so that runs reach every
    // line end; 70 bytes where the stored rows have 72.
    const TImage eight = picture8(70, 3, [](int x, int y) { return x == 20 + y ? 1 : x == 69 ? 2 : 0xD5; });
    TImage rgb;
    rgb.allocate(5, 2, 24);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) {
            std::uint8_t* p = rgb.line(y) + 3 * x;
            // Red, green and blue share the value 40 where one plane's line meets the next in row
            // 0, so a run carried across a plane end would show up in Pillow.
            p[0] = 40, p[1] = x < 4 ? 40 : 41, p[2] = std::uint8_t(40 + y);  // blue, green, red
        }
    TImage mono;
    mono.allocate(12, 2, 1);  // two bytes a row, four as stored
    mono.setColor(0, 0, 0, 0);
    mono.setColor(1, 255, 255, 255);
    // The first row sets all 12 pixels, so the low half of its second byte stays clear as unused
    // bits.
    mono.line(0)[0] = 0xFF, mono.line(0)[1] = 0xF0;
    mono.line(1)[0] = 0x81, mono.line(1)[1] = 0x00;
    writeFileAtomic(dir.filePath("eight.pcx"), encode(eight));
    writeFileAtomic(dir.filePath("rgb.pcx"), encode(rgb));
    writeFileAtomic(dir.filePath("mono.pcx"), encode(mono));
    QProcess py;
    // One Python process reads the three files and prints a line for each in argument order, which
    // the checks by index below rely on.
    py.start(python, {"-c",
                         "import sys\n"
                         "from PIL import Image\n"
                         "for name in sys.argv[1:]:\n"
                         "    im = Image.open(name); im.load()\n"
                         "    print(im.mode, im.size[0], im.size[1], im.tobytes().hex())\n",
                         dir.filePath("eight.pcx"), dir.filePath("rgb.pcx"), dir.filePath("mono.pcx")});
    // The exit code and output are complete only once the process has ended, hence the wait of up
    // to 20 seconds first.
    ASSERT_TRUE(py.waitForFinished(20000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QStringList lines = QString::fromLatin1(py.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    QByteArray eightPixels, rgbPixels;
    // Takes 70 bytes from each stored row of 72, because Pillow gives back pixels without row
    // padding.
    for (int y = 0; y < 3; ++y) eightPixels.append(reinterpret_cast<const char*>(eight.line(y)), 70);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            for (int c = 2; c >= 0; --c) rgbPixels.append(char(rgb.line(y)[3 * x + c]));
    EXPECT_EQ(lines[0].toStdString(), "P 70 3 " + eightPixels.toHex().toStdString());
    EXPECT_EQ(lines[1].toStdString(), "RGB 5 2 " + rgbPixels.toHex().toStdString());
    EXPECT_EQ(lines[2].toStdString(), "1 12 2 fff08100");
}
