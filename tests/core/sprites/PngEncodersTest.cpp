/*
 * Makes PNGs with encodePng8, encodePng24 and encodePng32 and has two readers take them back:
 * Pillow, and this program's own SFF 2.01 loader. For Pillow, each case pairs the file with the
 * exact line that a short Python script should print for it. The remaining tests cover sizes
 * without enough pixels and the total size against PNG8 sprites of the corpus. Colour lists are
 * passed as four bytes a colour, with alpha last.
 */
#include "core/common/FileIO.h"
#include "core/sprites/PngEncoders.h"

#include "Pillow.h"
#include "Sff2Builder.h"
#include "Sff2Pictures.h"
#include "SpriteTesting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

struct PngCase {
    const char* what;
    Bytes png;
    // Mode, width, height, pixels in hex, palette in hex and transparency, separated by spaces; a
    // dash means there is none.
    std::string expected;  // what the Python below prints of it
};

std::string hex(const Bytes& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())).toHex().toStdString(); }

// Gives repeatable bytes below 251. As 251 is prime, the pattern does not line up with the four
// bytes of a pixel.
Bytes made(std::size_t n, int step) {
    Bytes out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = std::uint8_t(i * std::size_t(step) % 251);
    return out;
}

// Colour i is (i, 255 - i, 9) with alpha alpha(i).
Bytes colours(int count, int (*alpha)(int)) {
    Bytes out;
    for (int i = 0; i < count; ++i) out.insert(out.end(), {std::uint8_t(i), std::uint8_t(255 - i), 9, std::uint8_t(alpha(i))});
    return out;
}

Bytes rgbOf(const Bytes& rgba) {
    Bytes out;
    // Copies three bytes of each four. The test on i + 3 leaves out an incomplete group at the
    // end.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) out.insert(out.end(), rgba.begin() + long(i), rgba.begin() + long(i) + 3);
    return out;
}

}  // namespace

// Pillow reads every PNG back: its mode, size, pixels, palette and, for
// indexed pictures, the alpha of its colours (tRNS).
TEST(PngEncoders, PillowReadsThePicturesBack) {
    const QString python = pythonWithPillow("PngImagePlugin");
    if (python.isEmpty()) GTEST_SKIP() << "python3 with Pillow not present";
    const Bytes indices = {0, 1, 2, 3, 31, 30, 2, 0};
    // Index 255 is far above the two colours passed with it, which makes the encoder fill up the
    // palette.
    const Bytes high = {0, 200, 255, 7};
    Bytes grey;
    for (int i = 0; i < 256; ++i) grey.insert(grey.end(), {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 255});
    // Sixty bytes are 15 pixels, used below both as 5 x 3 without alpha and as 3 x 5 with it.
    const Bytes rgba = made(5 * 3 * 4, 37);
    const Bytes big = made(300 * 200 * 4, 3);
    // In the expected texts, 0050a0 are the alphas 0, 80 and 160: the list stops after the last
    // colour that is not opaque. With two colours but an index of 255, the palette is filled up
    // with 254 black ones, 254 * 3 bytes or 254 * 6 hex digits. The grey ramp must stay mode P and
    // not turn into a greyscale picture.
    const PngCase cases[] = {
        {"indexed, colour 0 transparent", encodePng8(indices, 4, 2, colours(32, [](int i) { return i == 0 ? 0 : 255; })),
         "P 4 2 " + hex(indices) + " " + hex(rgbOf(colours(32, [](int) { return 255; }))) + " 00"},
        {"indexed, alphas of every kind",
         encodePng8(indices, 2, 4, colours(32, [](int i) { return i < 3 ? 80 * i : 255; })),
         "P 2 4 " + hex(indices) + " " + hex(rgbOf(colours(32, [](int) { return 255; }))) + " 0050a0"},
        {"indexed, opaque: no tRNS", encodePng8(Bytes{5}, 1, 1, colours(8, [](int) { return 255; })),
         "P 1 1 05 " + hex(rgbOf(colours(8, [](int) { return 255; }))) + " -"},
        {"indexed, fewer colours than its highest index",
         encodePng8(high, 2, 2, colours(2, [](int) { return 255; })),
         "P 2 2 " + hex(high) + " " + hex(rgbOf(colours(2, [](int) { return 255; }))) + std::string(254 * 6, '0') + " -"},
        {"indexed with the grey ramp stays indexed", encodePng8(indices, 8, 1, grey), "P 8 1 " + hex(indices) + " " + hex(rgbOf(grey)) + " -"},
        {"true colour", encodePng24(rgbOf(rgba), 5, 3), "RGB 5 3 " + hex(rgbOf(rgba)) + " - -"},
        {"true colour with alpha", encodePng32(rgba, 3, 5), "RGBA 3 5 " + hex(rgba) + " - -"},
        {"true colour with alpha, 300 x 200", encodePng32(big, 300, 200), "RGBA 300 200 " + hex(big) + " - -"},
    };
    QTemporaryDir dir;
    // Pillow gives the transparency either as bytes, one alpha for each colour, or as the index of
    // a single transparent colour. The script prints both in hex, so the 00 of the first case can
    // stand for colour 0.
    QStringList args = {"-c",
                        "import sys\n"
                        "from PIL import Image\n"
                        "for name in sys.argv[1:]:\n"
                        "    im = Image.open(name); im.load()\n"
                        "    pal = im.palette.tobytes().hex() if im.mode == 'P' else '-'\n"
                        "    t = im.info.get('transparency')\n"
                        "    t = t.hex() if isinstance(t, bytes) else '-' if t is None else '%02x' % t\n"
                        "    print(im.mode, im.size[0], im.size[1], im.tobytes().hex(), pal, t)\n"};
    int k = 0;
    for (const PngCase& c : cases) {
        // Files are numbered and passed in the order of the cases, so output line i belongs to
        // case i.
        const QString name = dir.filePath(QString("%1.png").arg(k++));
        writeFileAtomic(name, c.png);
        args << name;
    }
    QProcess py;
    py.start(python, args);
    ASSERT_TRUE(py.waitForFinished(60000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QStringList lines = QString::fromLatin1(py.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Must hold before the loop, which indexes the lines by case.
    ASSERT_EQ(std::size_t(lines.size()), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(lines[qsizetype(i)].toStdString(), cases[i].expected) << cases[i].what;
}

// The program's own reader of SFF 2.01 files takes the pictures as PNG8
// and PNG32 sprites: the indices with the sprite's palette, the colours
// as they are.
TEST(PngEncoders, TheSpriteReaderReadsThemBack) {
    using B = Sff2Builder;
    B b;
    b.palettes = {B::ramp(32, 4)};
    // The highest index is 31, the last colour of the 32-colour ramp.
    const Bytes indices = {0, 1, 2, 3, 31, 30, 2, 0};
    Bytes rgba;
    for (int i = 0; i < 6; ++i) rgba.insert(rgba.end(), {std::uint8_t(10 * i), std::uint8_t(200 - i), std::uint8_t(7 * i), 255});
    b.sprites = {B::sprite(Sff2Format::Png8, 4, 2, B::sized(encodePng8(indices, 4, 2, colours(32, [](int) { return 255; })), 8)),
                 B::sprite(Sff2Format::Png32, 3, 2, B::sized(encodePng32(rgba, 3, 2), 24))};
    TSFF sff;
    loadFromBytes(sff, b.build());
    // Compares indices and not colours: the palette inside the PNG differs from the sprite's, but
    // the pixels must come through unchanged.
    EXPECT_EQ(indicesOf(shownPcx(sff, 0)), indices);
    const QImage shown = shownPcx(sff, 1).toQImage();
    // Stops here if the size is wrong, since the loop below reads pixels by position.
    ASSERT_EQ(shown.size(), QSize(3, 2));
    for (int i = 0; i < 6; ++i) {
        const std::uint8_t* p = rgba.data() + 4 * i;
        // Pixel i stands in column i % 3 and row i / 3; alpha is left out, as all pixels are
        // opaque.
        EXPECT_EQ(shown.pixel(i % 3, i / 3), qRgb(p[0], p[1], p[2])) << i;
    }
}

TEST(PngEncoders, PicturesWithoutPixelsAreRefused) {
    EXPECT_THROW(encodePng8(Bytes{}, 0, 0, colours(1, [](int) { return 255; })), std::invalid_argument);
    // Four bytes are one pixel, while 1 x 2 needs eight.
    EXPECT_THROW(encodePng32(Bytes(4), 1, 2), std::invalid_argument);
}

// The corpus's PNG8 sprites written again take no more than the files'
// own, by more than an eighth.
TEST(PngEncoders, CorpusPng8PicturesAreNoLarger) {
    TESSARON_REQUIRE_CORPUS();
    std::size_t stored = 0, ours = 0;
    for (const StoredPicture& p : corpusV2Pictures()) {
        if (p.format != Sff2Format::Png8) continue;
        stored += p.storedBytes;
        // Passes a full palette of 256 colours whatever the sprite uses, so our sizes include the
        // longest colour table a PNG can have.
        ours += encodePng8(p.pixels, p.width, p.height, colours(256, [](int) { return 255; })).size();
    }
    // Without this, a corpus with no PNG8 sprites would pass as 0 <= 0.
    ASSERT_GT(stored, 0u);
    // The sums are compared, so a single picture may exceed the eighth if others make up for it.
    EXPECT_LE(double(ours), 1.125 * double(stored)) << ours << " vs " << stored;
}
