/*
 * Runs the command line's info, export and save on small SFF v2 files and checks exit codes,
 * output text, pictures and saved lists. Most tests start from writeSample, which builds a list
 * with the builder and writes it into a temporary directory owned by the test. runKind then gives
 * back the exit code and both output streams, and files written by a command are opened again with
 * QImage or TSFF. The sample holds a damaged sprite on purpose, so a command must warn and still
 * end with code 0.
 */
#include "CliRun.h"
#include "Sff2Builder.h"
#include "SpriteTesting.h"

#include "core/common/FileIO.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

using B = Sff2Builder;

// Two palettes; an LZ5 sprite and an RLE8 one with a broken stream, each in
// its own palette; a link to the first.
std::string writeSample(const QTemporaryDir& dir) {
    // In the LZ5 data 0x00 marks the packets as runs, and 0x21 and 0x22 are runs of one pixel, of
    // colours 1 and 2. The RLE8 data gives one pixel, 7, where two are due. The tests below count
    // on these values.
    B b;
    b.palettes = {B::ramp(32, 1, 1, 1), B::ramp(256, 2, 1, 2)};
    b.sprites = {B::sprite(Sff2Format::Lz5, 2, 1, B::sized({0x00, 0x21, 0x22}, 2), 0, 0, 0),
                 B::sprite(Sff2Format::Rle8, 2, 1, B::sized({7}, 2), 1, 0, 1), B::link(0, 5, 5)};
    const QString file = dir.filePath("v2.sff");
    writeFileAtomic(file, b.build());
    return file.toStdString();
}

// Cuts out the text from start to the next closing brace, so a field is looked for in one sprite's
// object only. It works while no object is nested after start. Text that is not found gives an
// empty string, in which every later search fails.
std::string fieldsOf(const std::string& json, const std::string& start) {
    const auto at = json.find(start);
    return at == std::string::npos ? std::string() : json.substr(at, json.find('}', at) - at);
}

}  // namespace

TEST(Sff2Cli, InfoTellsTheVersionFormatsAndPalettes) {
    QTemporaryDir dir;
    const auto r = runKind(cli::kSffKind, "info", {writeSample(dir)});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"version\": \"2.01\""), std::string::npos);
    for (const char* field : {"\"format\": \"lz5\"", "\"depth\": 8", "\"palette\": 0", "\"width\": 2"})
        EXPECT_NE(fieldsOf(r.out, "\"index\": 0").find(field), std::string::npos) << field;
    EXPECT_NE(fieldsOf(r.out, "\"index\": 1").find("\"format\": \"rle8\""), std::string::npos);
    EXPECT_NE(fieldsOf(r.out, "\"index\": 2").find("\"link\": 0"), std::string::npos);
    // If the list of palettes were absent, find would give npos and substr would throw, which
    // fails the test too.
    const std::string palettes = r.out.substr(r.out.find("\"palettes\""));
    for (const char* field : {"\"group\": 1", "\"item\": 2", "\"colours\": 256"})
        EXPECT_NE(palettes.find(field), std::string::npos) << field;
    // The cut-short stream of sprite 1 is told on stderr, one line.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    // rfind from position 0 can match only at the very start, so this checks the beginning of the
    // line.
    EXPECT_EQ(r.err.rfind("warning: O sprite 1 (0,1)", 0), 0u) << r.err;

    // A v1 list must not show the keys that only v2 fills.
    QTemporaryDir v1;
    const QString file = v1.filePath("v1.sff");
    TSFF sff;
    sff.Sprites.push_back(spriteWith(pcx8(2, 2)));
    sff.Save(file);
    const auto old = runKind(cli::kSffKind, "info", {file.toStdString()});
    EXPECT_NE(old.out.find("\"version\": \"1.01\""), std::string::npos);
    EXPECT_EQ(old.out.find("\"format\""), std::string::npos);
    EXPECT_EQ(old.out.find("\"palettes\""), std::string::npos);
}

TEST(Sff2Cli, ExportUsesEachSpritesOwnPalette) {
    QTemporaryDir dir;
    const QString out = dir.filePath("png");
    const auto r = runKind(cli::kSffKind, "export", {writeSample(dir), out.toStdString()});
    ASSERT_EQ(r.code, 0) << r.err;
    const QImage first(QDir(out).filePath("0-0.png")), second(QDir(out).filePath("0-1.png")),
        link(QDir(out).filePath("5-5.png"));
    ASSERT_EQ(first.format(), QImage::Format_Indexed8);
    // Colour k of a ramp is (k, 255 - k, seed): index 2 with seed 1 gives (2, 253, 1), and index 7
    // with seed 2 gives (7, 248, 2). A palette taken from the wrong sprite would show in the blue
    // value.
    EXPECT_EQ(first.pixel(1, 0), qRgb(2, 253, 1));
    EXPECT_EQ(second.pixel(0, 0), qRgb(7, 248, 2));
    EXPECT_EQ(link.pixel(1, 0), qRgb(2, 253, 1));
}

TEST(Sff2Cli, SaveWritesSffV1WithTheSamePictures) {
    QTemporaryDir dir;
    const std::string in = writeSample(dir);
    const QString out = dir.filePath("v1.sff");
    ASSERT_EQ(runKind(cli::kSffKind, "save", {in, out.toStdString(), "--version", "1.01", "--individual"}).code, 0);
    TSFF v2, v1;
    v2.Load(QString::fromStdString(in));
    v1.Load(out);
    EXPECT_EQ(v1.versionText(), "1.01");
    ASSERT_EQ(v1.count(), 3);
    // Sprite 1 is damaged and sprite 2 is a link, so this also covers what is shown for a
    // cut-short stream and for a sprite without data of its own.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shownPcx(v1, i).toQImage(), shownPcx(v2, i).toQImage()) << i;
}

TEST(Sff2Cli, ExportWritesTrueColourWithItsAlpha) {
    QImage rgba(2, 1, QImage::Format_ARGB32);
    rgba.setPixel(0, 0, qRgba(40, 50, 60, 0));
    rgba.setPixel(1, 0, qRgba(70, 80, 90, 128));
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    rgba.save(&buf, "PNG");
    B b;
    b.palettes = {B::ramp(4, 1)};
    b.sprites = {B::sprite(Sff2Format::Raw, 1, 1, {1}),
                 B::sprite(Sff2Format::Png32, 2, 1, B::sized(Bytes(buf.data().begin(), buf.data().end()), 0), 0, 3, 4)};
    QTemporaryDir dir;
    const QString file = dir.filePath("alpha.sff"), out = dir.filePath("png");
    writeFileAtomic(file, b.build());
    const auto r = runKind(cli::kSffKind, "export", {file.toStdString(), out.toStdString()});
    ASSERT_EQ(r.code, 0) << r.err;
    // The PNG may be loaded in another pixel format, so it is brought to ARGB32 before its alpha
    // is read.
    const QImage back = QImage(QDir(out).filePath("3-4.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(back.size(), QSize(2, 1));
    // Only the alpha of the fully transparent pixel is checked; the half-transparent one must keep
    // its colours exactly as well.
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
    EXPECT_EQ(back.pixel(1, 0), qRgba(70, 80, 90, 128));
}
