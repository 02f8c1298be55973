/*
 * Writes QImages as PCX through TPCXFile and loads them back, both with that class and with TPCX,
 * so that the two readers are held to the same files. Unlike TPCXEncoder's output, the 8-bit lines
 * here keep their odd length, and true colour data end in a lone marker byte. Further data are
 * built or damaged byte by byte to cover 16-colour planes and the error texts for unreadable
 * input. TPCXBitmap is loaded from a stream to show that it gives the same picture.
 */
#include "SpriteTesting.h"

#include "core/sprites/PCX.h"
#include "core/sprites/PCXBitmap.h"
#include "core/sprites/PCXFile.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// The colours follow (i, 3, 255 - i), so red and blue each identify an entry, and a swap of the
// two or a shift in the palette shows in the checks.
QImage indexed(int w, int h, const std::function<int(int, int)>& pixel) {
    QImage img(w, h, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i) table.push_back(qRgb(i, 3, 255 - i));
    img.setColorTable(table);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, uint(pixel(x, y)));
    return img;
}

Bytes write(const QImage& img) {
    TPCXFile f;
    f.AssignBitmap(img);
    return f.SaveToBytes();
}

// Returns the message of the EGraphicFormat thrown, or an empty text when loading succeeds.
// Exceptions of other types pass through and fail the calling test.
std::string readError(const Bytes& data) {
    try {
        TPCXFile f;
        f.LoadFromBytes(data);
    } catch (const EGraphicFormat& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(PcxFileWrite, EightBitLinesAreCodedOneByOne) {
    const Bytes out = write(indexed(5, 2, [](int x, int) { return x == 4 ? 0xC5 : 7; }));
    const auto h = PcxHeader::parse(out);
    // The 5-pixel line stays 5 bytes long, with no padding to an even length.
    EXPECT_EQ(h->BytesPerLine, 5);
    EXPECT_EQ(h->HRes, 5);
    EXPECT_EQ(h->VRes, 2);
    EXPECT_EQ(h->Planes, 1);
    EXPECT_EQ(h->Palette16[3 * 2], 2);
    // Four sevens make the run 0xC4 7, and 0xC5 needs the prefix 0xC1. The second line starts a
    // new run.
    EXPECT_EQ(Bytes(out.begin() + 128, out.end() - 769), (Bytes{0xC4, 7, 0xC1, 0xC5, 0xC4, 7, 0xC1, 0xC5}));
    EXPECT_EQ(out[out.size() - 769], 12);
    // The blue of colour 200 is 255 - 200 = 55.
    EXPECT_EQ(out[out.size() - 768 + 3 * 200 + 2], 55);

    const Bytes seventy = write(indexed(70, 1, [](int, int) { return 9; }));
    // 70 equal bytes split into 63 (0xFF) and 7 (0xC7).
    EXPECT_EQ(Bytes(seventy.begin() + 128, seventy.end() - 769), (Bytes{0xFF, 9, 0xC7, 9}));
}

TEST(PcxFileWrite, RoundTripsThroughBothReaders) {
    // The odd width and values spread over 0 to 255 bring in line ends off even offsets and bytes
    // that need the 0xC1 prefix.
    const QImage img = indexed(13, 7, [](int x, int y) { return (x * 31 + y * 17) % 256; });
    const Bytes out = write(img);
    TPCXFile f;
    f.LoadFromBytes(out);
    EXPECT_EQ(f.Mode, 1);
    EXPECT_EQ(f.Bitmap, img);
    TPCX pcx;
    ASSERT_TRUE(pcx.LoadFromBytes(out));
    EXPECT_EQ(pcx.toQImage(), img);

    QImage rgb(4, 3, QImage::Format_RGB888);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) rgb.setPixel(x, y, qRgb(x * 60, y * 80, 200));
    const Bytes rgbOut = write(rgb);
    EXPECT_EQ(rgbOut.back(), 12) << "a lone marker, no palette";
    TPCXFile g;
    g.LoadFromBytes(rgbOut);
    EXPECT_EQ(g.Mode, 2);
    EXPECT_EQ(g.Bitmap, rgb);
    TPCX h;
    ASSERT_TRUE(h.LoadFromBytes(rgbOut));
    // TPCX may hand out another pixel format, and QImages of different formats do not compare
    // equal, so it is converted first.
    EXPECT_EQ(h.toQImage().convertToFormat(QImage::Format_RGB888), rgb);

    // Through a stream, and as the PCX bitmap.
    QByteArray arr(reinterpret_cast<const char*>(out.data()), qsizetype(out.size()));
    QBuffer buf(&arr);
    buf.open(QIODevice::ReadOnly);
    // Starting at byte 20 shows that the load does not depend on the stream's position: read from
    // there, the header would be missing.
    buf.seek(20);
    TPCXBitmap bmp;
    bmp.LoadFromStream(buf);
    EXPECT_EQ(QImage(bmp), img);
}

TEST(PcxFileRead, SixteenColourPlanes) {
    PcxHeader h;
    h.BitsPerPixel = 1;
    h.Planes = 4;
    h.XMax = 9;
    h.BytesPerLine = 2;
    h.Palette16[3 * 9] = 90;
    const auto hb = h.bytes();
    // The bytes expand to 80 80 80 00 00 80 40 40, two for each plane. Pixel 0 has its bit set in
    // planes 0 and 1, giving 1 | 2 = 3; pixel 9 is bit 0x40 of the second byte, set in plane 3
    // alone, giving 8.
    Bytes data(hb.begin(), hb.end());
    // A run of 3 in plane 0 spills into plane 1.
    for (std::uint8_t b : {0xC3, 0x80, 0, 0, 0x80, 0x40, 0x40}) data.push_back(b);
    TPCXFile f;
    f.LoadFromBytes(data);
    EXPECT_EQ(f.Mode, 0);
    EXPECT_EQ(f.Bitmap.pixelIndex(0, 0), 1 | 2);
    EXPECT_EQ(f.Bitmap.pixelIndex(9, 0), 8);
    EXPECT_EQ(f.Bitmap.color(9), qRgb(90, 0, 0));
}

TEST(PcxFileRead, RefusesWhatItCannotRead) {
    Bytes good = write(indexed(4, 4, [](int x, int) { return x; }));
    Bytes v3 = good;
    v3[1] = 3;
    EXPECT_EQ(readError(v3), kPcxVersionText.text().toStdString());
    Bytes cut = good;
    // Leaves the whole header but 3 bytes after it, too little for 4 lines of pixels.
    cut.resize(131);
    EXPECT_EQ(readError(cut), kPcxErrorText);
    // Sixty bytes cannot hold the 128-byte header, though the first one is the right manufacturer
    // byte.
    EXPECT_EQ(readError(Bytes(60, 10)), kPcxErrorText);
    Bytes oneBit = good;
    oneBit[3] = 1;
    EXPECT_EQ(readError(oneBit), kPcxErrorText);
    Bytes huge = good;
    huge[8] = huge[9] = huge[10] = huge[11] = 0x3F;  // 16192 x 16192 from a few bytes
    // Sets the line length to 0x3FC0 = 16320, enough for 16192 pixels, so that the refusal is not
    // for lines that are too short.
    huge[66] = 0xC0;
    huge[67] = 0x3F;
    EXPECT_EQ(readError(huge), kPcxErrorText);
    // The unchanged data still load, so each refusal above comes from the bytes changed in its
    // copy.
    EXPECT_EQ(readError(good), "");
}
