/*
 * Runs the palette verbs of the command line on real files in a temporary folder and compares what
 * they write with the library's own writers. The extension of the output path picks the form, and
 * --jasc switches a .pal output from the count-first text to JASC. Most tests chain calls, with
 * one call's output as the next one's input, so exit codes are checked with ASSERT before the
 * files are used. A refused call must return 1, give a one-line message and leave no output file.
 */
#include "CliRun.h"
#include "Corpus.h"
#include "Kinds.h"
#include "PaletteTesting.h"
#include "core/palettes/JascPalette.h"
#include "core/palettes/PaletteEffects.h"
#include "core/palettes/PaletteFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sstream>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// Runs the verb as tessaron-cli does: a refused call is one message, exit code 1.
int pal(const std::string& verb, const cli::Args& args, std::string* err = nullptr) {
    const auto r = runKind(cli::kPalKind, verb, args);
    if (err) *err = r.err;
    return r.code;
}

std::string str(const QString& s) { return s.toStdString(); }

}  // namespace

TEST(PalCli, ConvertsBetweenTheForms) {
    QTemporaryDir dir;
    const PaletteBlock ramp = rampPalette();
    // Only the end of the file matters to the loader: 200 filler bytes, the marker 12, then the
    // 768 palette bytes in index order.
    Bytes pcx(200, 0);
    pcx.push_back(12);
    pcx.insert(pcx.end(), ramp.begin(), ramp.end());
    writeFile(dir.filePath("in.pcx"), pcx);

    ASSERT_EQ(pal("convert", {str(dir.filePath("in.pcx")), str(dir.filePath("out.act"))}), 0);
    EXPECT_EQ(readFile(dir.filePath("out.act")), palette::WriteAct(ramp));
    ASSERT_EQ(pal("convert", {str(dir.filePath("out.act")), str(dir.filePath("out.pal"))}), 0);
    const Bytes text = readFile(dir.filePath("out.pal"));
    EXPECT_EQ(std::string(text.begin(), text.end()), palette::WriteTextPalette(ramp));
    ASSERT_EQ(pal("convert", {str(dir.filePath("out.pal")), str(dir.filePath("back.act"))}), 0);
    // The trip through text loses nothing, since each channel is written as a whole number from 0
    // to 255.
    EXPECT_EQ(readFile(dir.filePath("back.act")), readFile(dir.filePath("out.act")));

    ASSERT_EQ(pal("effect", {str(dir.filePath("out.act")), str(dir.filePath("fire.act")), "7"}), 0);
    PaletteBlock fire = ramp;
    // Tag 7 on the command line and kFire have to name the same effect for the two files to agree.
    palette::ApplyEffect(fire, palette::kFire);
    EXPECT_EQ(readFile(dir.filePath("fire.act")), palette::WriteAct(fire));
}

TEST(PalCli, RefusesBadCallsAndFilesWithOneLine) {
    QTemporaryDir dir;
    writeFile(dir.filePath("short.act"), Bytes(10, 0));
    palette::SaveToFile(rampPalette(), dir.filePath("ok.act"));
    const std::string ok = str(dir.filePath("ok.act")), out = str(dir.filePath("o.act"));
    // Tags 0 and 10 lie just outside the range 1 to 9, and "3x" shows that a number with trailing
    // text is refused rather than read as 3.
    const std::vector<std::pair<std::string, cli::Args>> calls = {
        {"effect", {ok, out, "0"}},
        {"effect", {ok, out, "10"}},
        {"effect", {ok, out, "3x"}},
        {"effect", {ok, out}},
        {"convert", {ok}},
        {"convert", {str(dir.filePath("short.act")), out}},
        {"convert", {str(dir.filePath("none.act")), out}},
        {"frobnicate", {ok, out}},
    };
    for (const auto& [verb, args] : calls) {
        std::string err;
        EXPECT_EQ(pal(verb, args, &err), 1) << verb;
        EXPECT_FALSE(err.empty());
        // The message comes without a line end of its own, so even a trailing newline fails here.
        EXPECT_EQ(err.find('\n'), std::string::npos) << err;
    }
    // The calls that name an output all name this one, so a single look after the loop covers
    // them.
    EXPECT_FALSE(QFile::exists(dir.filePath("o.act")));
}

TEST(PalCli, CorpusPalettesConvertAndComeBack) {
    TESSARON_REQUIRE_CORPUS();
    QTemporaryDir dir;
    for (const QString& file : corpusFiles({"*.act"})) {
        ASSERT_EQ(pal("convert", {str(file), str(dir.filePath("x.pal"))}), 0);
        ASSERT_EQ(pal("convert", {str(dir.filePath("x.pal")), str(dir.filePath("x.act"))}), 0);
        // Byte equality works as the measure because an ACT holds nothing but its 768 colour
        // bytes.
        EXPECT_EQ(readFile(dir.filePath("x.act")), readFile(file)) << str(file);
    }
}

TEST(PalCli, JascIsWrittenOnRequestAndReadLikeAnyPalette) {
    QTemporaryDir dir;
    const PaletteBlock ramp = rampPalette();
    palette::SaveToFile(ramp, dir.filePath("in.act"));
    const std::string in = str(dir.filePath("in.act")), jasc = str(dir.filePath("j.pal"));

    ASSERT_EQ(pal("convert", {in, jasc, "--jasc"}), 0);
    const Bytes text = readFile(dir.filePath("j.pal"));
    EXPECT_EQ(std::string(text.begin(), text.end()), palette::WriteJascPalette(ramp));
    // The flag stands before the paths here and after them above; both places are accepted.
    ASSERT_EQ(pal("effect", {"--jasc", jasc, str(dir.filePath("e.pal")), "1"}), 0);
    EXPECT_EQ(readFile(dir.filePath("e.pal")).front(), 'J');
    // No flag is needed for reading, because JASC is recognised by its first bytes.
    ASSERT_EQ(pal("convert", {jasc, str(dir.filePath("back.act"))}), 0);
    EXPECT_EQ(readFile(dir.filePath("back.act")), readFile(dir.filePath("in.act")));
    ASSERT_EQ(pal("convert", {str(fixture("palettes/sixteen-riff.pal")), str(dir.filePath("riff.pal"))}), 0);
    // The first character is the 2 of the count 256, where JASC would give a J.
    EXPECT_EQ(readFile(dir.filePath("riff.pal")).front(), '2') << "the count-first form stays the default";

    std::string err;
    // The command refuses --jasc for an .act output, whereas SaveToFile given the Jasc form and
    // such a name quietly writes an ACT.
    EXPECT_EQ(pal("convert", {in, str(dir.filePath("x.act")), "--jasc"}, &err), 1);
    EXPECT_NE(err.find("--jasc"), std::string::npos) << err;
    EXPECT_FALSE(QFile::exists(dir.filePath("x.act")));
}
