/*
 * Drives the pcx commands through runKind and judges them by exit code, output text and the files
 * they leave. The first test takes a small picture through info, decode and encode and compares
 * the end with the start, then tries inputs that must fail with code 1. The second uses a file
 * whose header promises far more than its data holds.
 */
#include "CliRun.h"
#include "Corpus.h"
#include "SpriteTesting.h"

#include "core/common/FileIO.h"
#include "core/sprites/PCX.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

TEST(PcxCli, InfoDecodeAndEncode) {
    QTemporaryDir dir;
    const QString pcx = dir.filePath("a.pcx");
    writeFileAtomic(pcx, pcx8(6, 4));
    const auto info = runKind(cli::kPcxKind, "info", {pcx.toStdString()});
    ASSERT_EQ(info.code, 0) << info.err;
    for (const char* field : {"\"width\": 6", "\"height\": 4", "\"bits\": 8", "\"planes\": 1", "\"version\": 5",
                              "\"has_palette\": true"})
        EXPECT_NE(info.out.find(field), std::string::npos) << field;

    for (const char* ext : {"png", "bmp"}) {
        const QString picture = dir.filePath(QString("a.") + ext);
        ASSERT_EQ(runKind(cli::kPcxKind, "decode", {pcx.toStdString(), picture.toStdString()}).code, 0) << ext;
        const QImage img(picture);
        EXPECT_EQ(img.size(), QSize(6, 4));
        // One known pixel is checked for its colour, since swapped channels in decode and encode
        // could cancel out in the comparison of the two PCX files below.
        EXPECT_EQ(img.pixel(2, 1), qRgb(5, 250, 7)) << ext;

        const QString back = dir.filePath(QString("b_") + ext + ".pcx");
        ASSERT_EQ(runKind(cli::kPcxKind, "encode", {picture.toStdString(), back.toStdString()}).code, 0) << ext;
        TPCX a, b;
        ASSERT_TRUE(a.LoadFromFile(pcx));
        ASSERT_TRUE(b.LoadFromFile(back));
        // Compares decoded pictures, not file bytes, so encode is free to pack the pixels
        // differently from the source.
        EXPECT_EQ(a.toQImage(), b.toQImage()) << ext;
    }
    // 200 bytes are more than the 128 of a PCX header, so the refusal has to come from the content
    // and not from the length.
    writeFileAtomic(dir.filePath("x.pcx"), std::string(200, 'x'));
    EXPECT_EQ(runKind(cli::kPcxKind, "info", {dir.filePath("x.pcx").toStdString()}).code, 1);
    EXPECT_EQ(runKind(cli::kPcxKind, "decode", {dir.filePath("x.pcx").toStdString(), "o.png"}).code, 1);
    EXPECT_EQ(runKind(cli::kPcxKind, "encode", {pcx.toStdString(), dir.filePath("o.bmp").toStdString()}).code, 1);
}

// A header of 640 x 16000 over 16 bytes of pixels: pcx info shows the header,
// pcx decode says what is wrong with it rather than that it is no PCX.
TEST(PcxCli, DecodeOfAHeaderOverstatingItsPictureSaysSo) {
    const std::string file = fixture("hostile/overstated.pcx").toStdString();
    const auto info = runKind(cli::kPcxKind, "info", {file});
    // The command succeeds because the header itself can be read; only decode has to weigh 640 x
    // 16000, over ten million pixels, against the data.
    ASSERT_EQ(info.code, 0) << info.err;
    EXPECT_NE(info.out.find("\"height\": 16000"), std::string::npos) << info.out;
    QTemporaryDir dir;
    const auto decode = runKind(cli::kPcxKind, "decode", {file, dir.filePath("o.png").toStdString()});
    EXPECT_EQ(decode.code, 1);
    // Compared as a whole, so the error text may carry neither a prefix nor a closing line break.
    EXPECT_EQ(decode.err, "A imagem PCX está danificada: seu cabeçalho descreve uma figura de 640 x 16000 que os "
                          "dados não podem conter.");
    // A refused decode must not leave an empty or partial picture at the target.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("o.png")));
}
