#include "SpriteTesting.h"

#include "sprites/PCX.h"
#include "sprites/PcxHeader.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// The coded pixel bytes of an 8-bit picture of one row per entry of rows.
Bytes codedRows(const std::vector<Bytes>& rows) {
    const int w = int(rows[0].size());
    const TImage img = picture8(w, int(rows.size()), [&](int x, int y) { return rows[std::size_t(y)][std::size_t(x)]; });
    const Bytes out = encode(img);
    return Bytes(out.begin() + 128, out.end() - 769);
}

}  // namespace

TEST(PcxEncode, RunLengthRules) {
    struct Case {
        const char* what;
        std::vector<Bytes> rows;
        Bytes coded;
    };
    const Case cases[] = {
        {"64 equal bytes", {filled(64, 5)}, {0xFF, 5, 5}},
        {"64 equal high bytes", {filled(64, 0xD0)}, {0xFF, 0xD0, 0xC1, 0xD0}},
        {"single high and low bytes", {{0xC0, 0xBF, 0xFF, 1}}, {0xC1, 0xC0, 0xBF, 0xC1, 0xFF, 1}},
        {"a run across the line end", {{1, 2, 3, 3}, {3, 3, 4, 5}}, {1, 2, 0xC4, 3, 4, 5}},
        {"63 then a new run", {filled(68, 9)}, {0xFF, 9, 0xC5, 9}},
    };
    for (const Case& c : cases) EXPECT_EQ(codedRows(c.rows), c.coded) << c.what;
}

TEST(PcxEncode, EightBitLayoutPadsRowsToFourBytes) {
    const TImage img = picture8(5, 2, [](int x, int) { return x + 1; });
    const Bytes out = encode(img);
    const auto h = PcxHeader::parse(out);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Manufacturer, 10);
    EXPECT_EQ(h->Version, 5);
    EXPECT_EQ(h->Encoding, 1);
    EXPECT_EQ(h->BitsPerPixel, 8);
    EXPECT_EQ(h->Planes, 1);
    EXPECT_EQ(h->XMax, 4);
    EXPECT_EQ(h->YMax, 1);
    EXPECT_EQ(h->HRes, 0);
    EXPECT_EQ(h->BytesPerLine, 8);
    EXPECT_EQ(h->PaletteInfo, 1);
    // Two rows of 1 2 3 4 5 0 0 0: the padding is coded as pixels.
    EXPECT_EQ(Bytes(out.begin() + 128, out.end() - 769), (Bytes{1, 2, 3, 4, 5, 0xC3, 0, 1, 2, 3, 4, 5, 0xC3, 0}));
    EXPECT_EQ(out[out.size() - 769], 12);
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
    four.line(0)[0] = 0x1F;
    const Bytes out = encode(four);
    const auto h = PcxHeader::parse(out);
    EXPECT_EQ(h->BitsPerPixel, 4);
    EXPECT_EQ(h->Planes, 1);
    EXPECT_EQ(h->Palette16[3 * 15], 240);
    EXPECT_EQ(h->Palette16[3 * 15 + 2], 2);
    EXPECT_EQ(out.size(), 128u + 3u) << "one literal, then a run of the 3 zero bytes";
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
    EXPECT_EQ(PcxHeader::parse(mo)->Palette16[3], 255);

    TPCXEncoder e;
    e.Encode(TImage{});
    EXPECT_TRUE(e.Output.empty());
}

TEST(PcxEncode, RefusesWhatThePcxHeaderCannotDescribe) {
    TImage wide;
    wide.allocate(16385, 1, 8);
    TPCXEncoder e;
    EXPECT_THROW(e.Encode(wide), EUnsupportedImage);
    TImage deep;
    deep.allocate(2, 2, 32);
    EXPECT_THROW(e.Encode(deep), EUnsupportedImage);
}
