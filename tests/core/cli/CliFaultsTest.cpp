/*
 * Provokes failures in the command line tool, with damaged pictures and a full disk, and checks
 * the exit code, the message and what is left on disk. Picture faults run the real program as a
 * child process, because text that Qt prints by itself would not pass through the streams given to
 * runCli. The disk faults call runCli directly and read its two streams.
 */
#include "Cli.h"
#include "core/common/FileIO.h"
#include "core/sprites/SFF.h"

#include "SmallDisk.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

using namespace tessaron;
using tessaron::testing::SmallDisk;

namespace {

struct Outcome {
    int code;
    std::string out, err;
};

Outcome inProcess(const cli::Args& args) {
    std::ostringstream out, err;
    cli::Io io{out, err};
    const int code = cli::runCli(args, io);
    return {code, out.str(), err.str()};
}

// The program itself, so that whatever Qt prints is seen too; in the
// program's own Portuguese, whatever the user's language.
Outcome program(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG and the other LC_ variables, so the user's settings cannot change the
    // messages compared here.
    env.insert("LC_ALL", "C.UTF-8");
    p.setProcessEnvironment(env);
    p.start(TESSARON_CLI, args);
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

long lines(const std::string& s) { return std::count(s.begin(), s.end(), '\n'); }

std::string str(const QString& s) { return s.toStdString(); }

// Writes the lowest n bytes of v, least significant first, as BMP headers need: 1078, or hex 436,
// becomes 36 04 00 00.
void put(Bytes& b, std::size_t at, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

// A 1-bit BMP, 8 x 2, whose header announces 256 colours.
Bytes monoBmpAnnouncing256Colours() {
    const std::size_t dataAt = 14 + 40 + 256 * 4;
    // A row of 8 one-bit pixels takes one byte, padded to 4, so two rows need 8 bytes. With the
    // pixels starting at 14 + 40 + 1024 = 1078, the file has 1086 bytes.
    Bytes b(dataAt + 8, 0);
    b[0] = 'B';
    b[1] = 'M';
    put(b, 2, std::uint32_t(b.size()), 4);
    put(b, 10, std::uint32_t(dataAt), 4);
    put(b, 14, 40, 4);
    put(b, 18, 8, 4);
    put(b, 22, 2, 4);
    put(b, 26, 1, 2);
    put(b, 28, 1, 2);
    // The contradiction the test is after: one bit per pixel can select only 2 colours.
    put(b, 46, 256, 4);
    b[dataAt] = 0xA5;
    return b;
}

// A 16 x 16 true-colour PNG with a damaged byte among its compressed pixels.
Bytes damagedPng() {
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) image.setPixel(x, y, qRgb(x * 16, y * 16, 99));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QByteArray png = buffer.data();
    const qsizetype idat = png.indexOf("IDAT");
    // The chunk's data begins 4 bytes after the start of its name, so this hits the seventh data
    // byte. XOR with a value other than zero is sure to change it, and the chunk's checksum no
    // longer matches.
    png[idat + 10] = char(png[idat + 10] ^ 0x5A);
    return Bytes(png.begin(), png.end());
}

}  // namespace

TEST(CliFaults, PicturesQtComplainsAboutAreRefusedInOneLine) {
    QTemporaryDir dir;
    const QString bmp = dir.filePath("mono.bmp"), png = dir.filePath("broken.png");
    writeFileAtomic(bmp, monoBmpAnnouncing256Colours());
    writeFileAtomic(png, damagedPng());
    for (const QString& in : {bmp, png}) {
        const Outcome r = program({"pcx", "encode", in, dir.filePath("out.pcx")});
        EXPECT_EQ(r.code, 1) << r.err;
        // Exactly one line: a warning from Qt next to the program's own message would make it two.
        EXPECT_EQ(lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find(str(QFileInfo(in).fileName())), std::string::npos) << r.err;
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("out.pcx")));
    }
}

TEST(CliFaults, SavesAndExportsOntoAFullDiskFailAndKeepTheOldFiles) {
    SmallDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small file system here";
    QTemporaryDir dir;
    // The sources lie outside the small disk, so only the writing can run out of space.
    const QString cmd = dir.filePath("kfm.cmd"), sffFile = dir.filePath("kfm.sff");
    writeFileAtomic(cmd, std::string("[Command]\r\nname = \"a\"\r\ncommand = a\r\n"));
    TSFF sff;
    sff.reset();
    // 128 bytes of header, one pixel and 769 bytes of palette, which are the marker byte 12 and
    // 256 colours of 3 bytes. The size fields left at zero mean 1 x 1, as PCX stores the last
    // coordinate and not the width.
    Bytes pcx(128 + 1 + 769, 0);  // a 1 x 1 picture with its palette
    pcx[0] = 10;
    pcx[1] = 5;
    pcx[2] = 1;
    pcx[3] = 8;
    pcx[65] = 1;
    pcx[66] = 1;
    pcx[128 + 1] = 12;
    sff.Sprites[0]->PcxData = pcx;
    // Copies numbered 1 to 20 join the first sprite, giving the export 21 pictures to write.
    for (int i = 0; i < 20; ++i) sff.DuplicateSprite(0, DuplicateMode::Copy).ImageNo = std::uint16_t(i + 1);
    sff.Save(sffFile);

    const QString out = disk.filePath("out.cmd");
    // The old file and the folder have to be made before the disk is filled.
    writeFileAtomic(out, std::string("old"));
    const QString pictures = disk.filePath("pictures");
    ASSERT_TRUE(QDir().mkpath(pictures));
    ASSERT_TRUE(disk.fill());

    const Outcome save = inProcess({"cmd", "save", str(cmd), str(out)});
    EXPECT_EQ(save.code, 1);
    EXPECT_NE(save.err.find("não há espaço livre no disco"), std::string::npos) << save.err;
    EXPECT_EQ(readWholeTextFile(out), "old");

    for (const char* format : {"png", "pcx", "bmp"}) {
        const Outcome exported = inProcess({"sff", "export", str(sffFile), str(pictures), "--format", format});
        EXPECT_EQ(exported.code, 1) << exported.out;
        EXPECT_NE(exported.err.find("não há espaço livre no disco"), std::string::npos) << exported.err;
        // Hidden files are listed too, so a leftover temporary file also fails; the folder must be
        // empty again before the next format.
        EXPECT_EQ(QDir(pictures).entryList(QDir::Files | QDir::Hidden), QStringList()) << "no empty pictures";
    }
}
