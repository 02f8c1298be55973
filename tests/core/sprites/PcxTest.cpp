/*
 * Feeds hand-built PCX data to TPCX and checks the decoded pixels, palettes and refusals. The
 * header and withBody helpers put together a header and a coded body, which lets a test choose
 * depth, planes and line length freely, including combinations that must be refused. Loading keeps
 * the raw bytes in Data and puts pixels into Bits with the bottom line first; after a refusal Data
 * remains while the picture is empty. The last test covers streams and copies between images.
 */
#include "SpriteTesting.h"

#include "core/sprites/PCX.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// Takes sizes and stores last coordinates, so w and h must be at least 1. The line length is given
// apart from the width, as lines may be padded or, for the refusals, too short.
PcxHeader header(int bits, int planes, int w, int h, int bpl) {
    PcxHeader hd;
    hd.BitsPerPixel = std::uint8_t(bits);
    hd.Planes = std::uint8_t(planes);
    hd.XMax = std::uint16_t(w - 1);
    hd.YMax = std::uint16_t(h - 1);
    hd.BytesPerLine = std::uint16_t(bpl);
    return hd;
}

// The body is appended as it stands, already run-length coded, and with its palette tail if it is
// to have one.
Bytes withBody(const PcxHeader& h, const Bytes& body) {
    const auto hb = h.bytes();
    Bytes d(hb.begin(), hb.end());
    d.insert(d.end(), body.begin(), body.end());
    return d;
}

}  // namespace

TEST(PcxDecode, EightBitPictureWithItsPaletteTail) {
    // Values run from 0 to 4 * 50 + 1 = 201, with a different one for each pixel, so swapped lines
    // or columns would be noticed.
    const TImage src = picture8(5, 2, [](int x, int y) { return x * 50 + y; });
    TPCX pcx;
    ASSERT_TRUE(pcx.LoadFromBytes(encode(src)));
    EXPECT_EQ(pcx.Width, 5);
    EXPECT_EQ(pcx.Height, 2);
    EXPECT_EQ(pcx.BitCount, 8);
    // Stored rows are rounded up to a multiple of 4 bytes: 5 becomes 8.
    EXPECT_EQ(pcx.RowSize, 8u);
    EXPECT_TRUE(pcx.HasOwnPalette);
    EXPECT_EQ(pcx.Palette, src.Palette);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(pcx.line(y)[x], x * 50 + y);
    EXPECT_EQ(pcx.line(0), pcx.Bits.data() + 8) << "the top line is the last row";

    const QImage img = pcx.toQImage();
    EXPECT_EQ(img.format(), QImage::Format_Indexed8);
    EXPECT_EQ(img.pixelIndex(4, 1), 201);
    EXPECT_EQ(img.color(201), qRgb(201, 54, 7));
}

TEST(PcxDecode, PaletteTailNeedsItsMarkerAndLength) {
    // 128 header bytes, 2 coded bytes, the marker and 768 palette bytes.
    Bytes body = {0xC2, 9};
    body.push_back(12);
    body.insert(body.end(), 768, 0x40);
    const Bytes full = withBody(header(8, 1, 2, 1, 2), body);
    ASSERT_EQ(full.size(), 899u);
    TPCX a;
    ASSERT_TRUE(a.LoadFromBytes(full));
    EXPECT_TRUE(a.HasOwnPalette);
    EXPECT_EQ(a.color(3), qRgb(0x40, 0x40, 0x40));

    Bytes noMarker = full;
    // Only the marker differs here: the length is still right, yet the 768 bytes must not be taken
    // as colours.
    noMarker[full.size() - 769] = 13;
    TPCX b;
    ASSERT_TRUE(b.LoadFromBytes(noMarker));
    EXPECT_FALSE(b.HasOwnPalette);
    EXPECT_EQ(b.color(3), missingPaletteColor(3));

    // At 130 bytes the data are too short to hold a palette tail; the pixels are decoded all the
    // same.
    const Bytes shortData = withBody(header(8, 1, 2, 1, 2), {0xC2, 9});
    TPCX c;
    ASSERT_TRUE(c.LoadFromBytes(shortData));
    EXPECT_FALSE(c.HasOwnPalette);
    EXPECT_EQ(c.line(0)[1], 9);
}

// The tail is read from data of 770 bytes on: its marker then lies in the
// header (the version byte at 770 bytes, the encoding byte at 771).
TEST(PcxDecode, PaletteTailFromSevenHundredAndSeventyBytesOn) {
    for (const std::size_t size : {769u, 770u, 771u}) {
        SCOPED_TRACE(size);
        // The single pixel has value 5, so colour 5 is the one looked up. The 0x21 filling lies
        // below 0xC0 and is not 12, so it gives no marker by accident.
        Bytes data = withBody(header(8, 1, 1, 1, 2), {5});
        data.resize(size, 0x21);
        const std::size_t marker = size - 769;
        // At 769 bytes the marker would fall on byte 0, which must stay the manufacturer byte for
        // the data to load at all.
        if (marker > 0) data[marker] = 12;
        TPCX pcx;
        ASSERT_TRUE(pcx.LoadFromBytes(data));
        EXPECT_EQ(pcx.HasOwnPalette, size >= 770);
        // The entry lies 1 + 15 bytes behind the marker, inside the header for these sizes: at 770
        // bytes it starts at byte 17. Header bytes thus double as colours, so the expected colour
        // is read from the data and not written out.
        const std::uint8_t* entry = data.data() + marker + 1 + 3 * 5;
        EXPECT_EQ(pcx.color(5), size >= 770 ? qRgb(entry[0], entry[1], entry[2]) : missingPaletteColor(5));
        EXPECT_EQ(pcx.line(0)[0], 5);
    }
}

TEST(PcxDecode, SixteenColourPalettes) {
    // Two pixels a byte: 0x12 0x34 is the row 1 2 3 4. The header palette is left black, which
    // makes the decoder use its default colours.
    PcxHeader h = header(4, 1, 4, 1, 2);
    h.Version = 2;
    const Bytes body = {0x12, 0x34};
    TPCX black;
    ASSERT_TRUE(black.LoadFromBytes(withBody(h, body)));
    EXPECT_FALSE(black.HasOwnPalette);
    EXPECT_EQ(black.color(1), qRgb(128, 0, 0));  // the default colours' dark red
    EXPECT_EQ(black.toQImage().pixelIndex(3, 0), 4);

    // One byte that is not zero is enough for the header's palette to count as a real one.
    h.Palette16[3] = 200;  // entry 1 red
    TPCX own;
    ASSERT_TRUE(own.LoadFromBytes(withBody(h, body)));
    EXPECT_EQ(own.color(1), qRgb(200, 0, 0));
    h.Version = 3;  // version 3 carries no palette
    TPCX v3;
    ASSERT_TRUE(v3.LoadFromBytes(withBody(h, body)));
    EXPECT_EQ(v3.color(1), qRgb(128, 0, 0));  // the default colours' dark red

    PcxHeader mono = header(1, 1, 10, 1, 2);
    TPCX m;
    // 0xA5 is 10100101, so pixels 0 and 1 are 1 and 0; pixel 8 is the top bit of the second byte.
    // Both bytes are below 0xC0 and need no prefix.
    ASSERT_TRUE(m.LoadFromBytes(withBody(mono, {0xA5, 0x80})));
    EXPECT_EQ(m.color(0), qRgb(0, 0, 0));
    EXPECT_EQ(m.color(1), qRgb(255, 255, 255));
    const QImage mi = m.toQImage();
    EXPECT_EQ(mi.pixelIndex(0, 0), 1);
    EXPECT_EQ(mi.pixelIndex(1, 0), 0);
    EXPECT_EQ(mi.pixelIndex(8, 0), 1);
}

TEST(PcxDecode, PlanarLayouts) {
    // 4 planes of 1 bit, 10 pixels: plane p sets bit p of each pixel.
    TPCX four;
    // Each plane takes 2 bytes, and 0xC2 0xFF fills plane 3, so bit 8 is set in each pixel. Pixel
    // 0 also has the top bit of planes 0 and 2, giving 1 | 4 | 8 = 13; pixel 9 has 0x40 of plane
    // 0's second byte, giving 9.
    ASSERT_TRUE(four.LoadFromBytes(withBody(header(1, 4, 10, 1, 2), {0x80, 0x40, 0, 0, 0x80, 0, 0xC2, 0xFF})));
    const QImage fi = four.toQImage();
    EXPECT_EQ(fi.pixelIndex(0, 0), 1 | 4 | 8);
    EXPECT_EQ(fi.pixelIndex(1, 0), 8);
    EXPECT_EQ(fi.pixelIndex(8, 0), 8);
    EXPECT_EQ(fi.pixelIndex(9, 0), 1 | 8);

    // Three planes of 8 bits: red, green, blue lines; stored blue, green, red.
    TPCX rgb;
    ASSERT_TRUE(rgb.LoadFromBytes(withBody(header(8, 3, 2, 1, 2), {10, 20, 30, 40, 50, 60})));
    EXPECT_EQ(rgb.BitCount, 24);
    EXPECT_EQ(Bytes(rgb.line(0), rgb.line(0) + 6), (Bytes{50, 30, 10, 60, 40, 20}));
    EXPECT_EQ(rgb.toQImage().pixel(1, 0), qRgb(20, 40, 60));

    // One plane of 24 bits is decoded fully, colour bytes reordered.
    TPCX packed;
    // Here the colours lie pixel by pixel in the data, red first, so the second pixel is 40, 50,
    // 60 and not one byte from each plane.
    ASSERT_TRUE(packed.LoadFromBytes(withBody(header(24, 1, 2, 1, 6), {10, 20, 30, 40, 50, 60})));
    EXPECT_EQ(packed.toQImage().pixel(1, 0), qRgb(40, 50, 60));
}

TEST(PcxDecode, RunsCrossLineEndsAndShortDataKeepsTheRest) {
    TPCX pcx;
    // 3 x 3, 4 bytes a line: a run of 6 covers line 0 and most of line 1.
    ASSERT_TRUE(pcx.LoadFromBytes(withBody(header(8, 1, 3, 3, 4), {0xC6, 7, 1, 2})));
    EXPECT_EQ(Bytes(pcx.line(0), pcx.line(0) + 3), (Bytes{7, 7, 7}));
    EXPECT_EQ(Bytes(pcx.line(1), pcx.line(1) + 3), (Bytes{7, 7, 1}));
    EXPECT_EQ(Bytes(pcx.line(2), pcx.line(2) + 3), (Bytes{0, 0, 0}));
}

TEST(PcxDecode, RefusedDataGivesAnEmptyPictureAndKeepsTheBytes) {
    struct Case {
        const char* what;
        Bytes data;
    };
    PcxHeader bad = header(8, 1, 4, 4, 4);
    bad.Manufacturer = 11;
    // Long enough that the cases on width and line length cannot be refused for lack of data.
    const Bytes tenK(10000, 0xC1);
    const Case cases[] = {
        {"empty", {}},
        {"shorter than a header", Bytes(100, 10)},
        {"not manufacturer 10", withBody(bad, {1, 2})},
        {"2 bits in 2 planes", withBody(header(2, 2, 4, 4, 1), {1})},
        {"8 bits in 2 planes", withBody(header(8, 2, 4, 4, 4), {1})},
        {"32 bits", withBody(header(32, 1, 4, 4, 16), {1})},
        {"wider than 16384", withBody(header(8, 1, 16385, 1, 16385), tenK)},
        {"xmin beyond xmax", [] { PcxHeader h = header(8, 1, 4, 4, 4); h.XMin = 9; return withBody(h, {1}); }()},
        {"lines shorter than the width", withBody(header(8, 1, 100, 1, 50), tenK)},
        {"more lines than the data could describe", withBody(header(8, 3, 16384, 16384, 16384), tenK)},
        {"tall picture from a few bytes", withBody(header(8, 1, 1, 16000, 1), {0xFF, 0})},
    };
    // A refused load must leave nothing half decoded: Bits is empty, AssignTo leaves its 1 x 1
    // target alone, and Data still equals the input.
    for (const Case& c : cases) {
        TPCX pcx;
        EXPECT_FALSE(pcx.LoadFromBytes(c.data)) << c.what;
        EXPECT_TRUE(pcx.empty()) << c.what;
        EXPECT_TRUE(pcx.Bits.empty()) << c.what;
        EXPECT_EQ(pcx.Data, c.data) << c.what;
        QImage untouched(1, 1, QImage::Format_RGB32);
        pcx.AssignTo(untouched);
        EXPECT_EQ(untouched.width(), 1) << c.what;
    }
    // The largest picture a few kilobytes can describe is still taken.
    TPCX big;
    // The 600 bytes are 300 pairs of 0xFF 0xFF, each a run of 63, so they decode to 18900 of the
    // 32768 pixel bytes. The size check therefore must not insist on a completely filled picture.
    EXPECT_TRUE(big.LoadFromBytes(withBody(header(8, 1, 16384, 2, 16384), Bytes(600, 0xFF))));
}

TEST(PcxStreams, LoadKeepsTheStreamPositionAndSaveWritesTheBytesBack) {
    const Bytes data = pcx8(4, 3);
    QByteArray arr(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
    QBuffer buf(&arr);
    buf.open(QIODevice::ReadOnly);
    // A position in the middle shows two things: the load takes the data from the start, and the
    // position is put back afterwards.
    buf.seek(50);
    TPCX pcx;
    ASSERT_TRUE(pcx.LoadFromStream(buf));
    EXPECT_EQ(buf.pos(), 50);
    EXPECT_EQ(pcx.Data, data);
    EXPECT_EQ(pcx.Width, 4);

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    pcx.SaveToStream(out);
    EXPECT_EQ(out.data(), arr);

    TPCX copy;
    pcx.AssignTo(copy);
    EXPECT_EQ(copy.Bits, pcx.Bits);
    TPCX fromImage;
    // The cast passes the picture as a plain TImage, so this compares pixels and palette and not
    // the PCX bytes.
    fromImage.Assign(static_cast<const TImage&>(pcx));
    EXPECT_EQ(fromImage.Bits, pcx.Bits);
    EXPECT_EQ(fromImage.Palette, pcx.Palette);
}
