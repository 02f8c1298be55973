/*
 * Drives the sound verbs info, extract, build and save through the command-line runner and checks
 * the exit code, the output and the files left behind. Sounds are put together in memory as a
 * TSND, saved, and then handled only by path, as a user would. Extract names each file after its
 * group and sample, and build reads those numbers back from the names, so the two undo each other
 * for sounds that have data. A failed call returns 1 with a one-line message and must not leave an
 * output file.
 */
#include "Corpus.h"
#include "CliRun.h"
#include "Kinds.h"
#include "SoundTesting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <sstream>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

using Result = tessaron::testing::CliRun;
Result snd(const std::string& verb, const cli::Args& args) { return tessaron::testing::runKind(cli::kSndKind, verb, args); }

std::string str(const QString& s) { return s.toStdString(); }

}  // namespace

TEST(SndCli, InfoListsEverySound) {
    QTemporaryDir dir;
    TSND file;
    // 44100 data bytes at 44100 frames a second and 4 bytes a frame last 0.25 seconds. The 44-byte
    // header brings data_bytes to 44144.
    file.Sounds.push_back(sound(7, -3, makeWav({2, 44100, 16, 44100})));
    file.Sounds.push_back(sound(1, 2, std::nullopt));
    // Bytes that are no WAV are still listed with their size, but as invalid and with zeros,
    // whereas a sound without data gets null.
    file.Sounds.push_back(sound(1, 3, Bytes(10, 'q')));
    file.SaveToFile(dir.filePath("a.snd"));

    const Result r = snd("info", {str(dir.filePath("a.snd"))});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string expected =
        R"({"sounds":[)"
        R"({"index":0,"group":7,"sample":-3,"data_bytes":44144,)"
        R"("wav":{"valid":true,"channels":2,"rate":44100,"bits":16,"duration":0.25}},)"
        R"({"index":1,"group":1,"sample":2,"data_bytes":0,"wav":null},)"
        R"({"index":2,"group":1,"sample":3,"data_bytes":10,)"
        R"("wav":{"valid":false,"channels":0,"rate":0,"bits":0,"duration":0}}]})";
    // Blanks and line breaks are dropped, so the test fixes the fields and their order but not the
    // indentation.
    std::string flat;
    for (char c : r.out)
        if (c != ' ' && c != '\n') flat += c;
    EXPECT_EQ(flat, expected);
}

TEST(SndCli, ExtractThenBuildGivesTheSameSounds) {
    QTemporaryDir dir;
    TSND file;
    file.Sounds.push_back(sound(0, 1, makeWav({})));
    file.Sounds.push_back(sound(5, 5, std::nullopt));  // nothing to write
    file.Sounds.push_back(sound(0, 1, makeWav({2, 11025, 16, 8})));
    file.Sounds.push_back(sound(-2, 3, makeWav({1, 8000, 8, 3})));
    file.SaveToFile(dir.filePath("a.snd"));

    // Neither folder of this path exists yet; extract has to create both.
    const QString out = dir.filePath("wavs/new");
    const Result x = snd("extract", {str(dir.filePath("a.snd")), str(out)});
    ASSERT_EQ(x.code, 0) << x.err;
    // The second sound numbered 0, 1 gets the suffix -2 instead of overwriting the first. The
    // leading minus in -2-3.wav belongs to the group number.
    EXPECT_EQ(QDir(out).entryList(QDir::Files, QDir::Name), (QStringList{"-2-3.wav", "0-1-2.wav", "0-1.wav"}));
    EXPECT_EQ(readFile(out + "/0-1-2.wav"), makeWav({2, 11025, 16, 8}));
    EXPECT_EQ(readFile(out + "/0-1.wav"), makeWav({}));

    // Sounds are stored in argument order, so the files are given in the order of the original
    // list. The suffix of 0-1-2.wav is ignored and it becomes group 0, sample 1 again.
    const Result b = snd("build", {str(dir.filePath("b.snd")), str(out + "/0-1.wav"), str(out + "/0-1-2.wav"),
                                   str(out + "/-2-3.wav")});
    ASSERT_EQ(b.code, 0) << b.err;
    TSND built;
    ASSERT_TRUE(built.LoadFromFile(dir.filePath("b.snd")));
    // The sound without data produced no file and cannot come back, so it leaves the expected list
    // too.
    file.Sounds.erase(file.Sounds.begin() + 1);
    EXPECT_EQ(describe(built), describe(file));

    ASSERT_EQ(snd("save", {str(dir.filePath("b.snd")), str(dir.filePath("c.snd"))}).code, 0);
    EXPECT_EQ(readFile(dir.filePath("c.snd")), readFile(dir.filePath("b.snd")));
}

TEST(SndCli, RefusesBadCallsAndFiles) {
    QTemporaryDir dir;
    writeFile(dir.filePath("x.wav"), makeWav({}));
    writeFile(dir.filePath("notsnd.snd"), Bytes(600, 1));
    const std::string wav = str(dir.filePath("x.wav")), out = str(dir.filePath("o.snd"));
    const std::vector<std::pair<std::string, cli::Args>> calls = {
        {"build", {out, wav}},  // not named <group>-<sample>.wav
        {"build", {out}},
        {"build", {out, str(dir.filePath("1-2.wav"))}},  // missing
        {"build", {out, str(dir.filePath("99999999999-2.wav"))}},
        {"info", {str(dir.filePath("notsnd.snd"))}},
        {"info", {str(dir.filePath("none.snd"))}},
        {"info", {}},
        {"save", {str(dir.filePath("notsnd.snd")), out}},
        {"play", {wav}},
    };
    for (const auto& [verb, args] : calls) {
        const Result r = snd(verb, args);
        EXPECT_EQ(r.code, 1) << verb;
        EXPECT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), std::string::npos) << r.err;
    }
    // Checked once after all the calls, since each build and save above aims at this path.
    EXPECT_FALSE(QFile::exists(dir.filePath("o.snd")));
}

// Each file given is read as a sample only when it is a WAV file (of any
// layout); nothing is written when one is not.
TEST(SndCli, BuildTakesOnlyWavFiles) {
    QTemporaryDir dir;
    const Bytes plain = makeWav({});
    Bytes adpcm = plain;
    // Offset 20 holds the low byte of the format tag: 12 bytes of RIFF header and 8 of chunk
    // header come before it.
    adpcm[20] = 2;  // not plain PCM, still a WAV file
    // Returns the first n bytes. 36 stops after the fmt chunk, just where the data chunk would
    // begin; 60 keeps the 44 header bytes and 16 bytes of samples.
    auto first = [&](std::size_t n) { return Bytes(plain.begin(), plain.begin() + long(n)); };
    const struct {
        const char* what;
        Bytes data;
        bool taken;
    } cases[] = {
        {"a DEF", readFile(fixture("hostile/0-0.wav")), false},
        {"RIFF of another form", [&] { Bytes b = plain; std::copy_n("PAL ", 4, b.begin() + 8); return b; }(), false},
        {"WAVE without its data chunk", first(36), false},
        {"empty", {}, false},
        {"a WAV of another encoding", adpcm, true},
        {"a WAV cut short", first(60), true},
    };
    writeFile(dir.filePath("3-4.wav"), plain);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString wav = dir.filePath("1-2.wav"), out = dir.filePath("o.snd");
        writeFile(wav, c.data);
        // Clears what an earlier accepted case wrote; otherwise the existence check below would
        // see the old file.
        QFile::remove(out);
        // The good file comes first, so a refusal of the second shows that nothing is written
        // until all inputs have been checked.
        const Result b = snd("build", {str(out), str(dir.filePath("3-4.wav")), str(wav)});
        EXPECT_EQ(b.code, c.taken ? 0 : 1) << b.err;
        EXPECT_EQ(QFile::exists(out), c.taken);
        if (!c.taken)
            EXPECT_EQ(b.err, "O arquivo \"" + str(wav) + "\" não é um arquivo WAV: faltam o cabeçalho RIFF/WAVE ou seus "
                             "blocos \"fmt \" e \"data\".");
    }
}

TEST(SndCli, CorpusSoundsExtractAndBuildBack) {
    TESSARON_REQUIRE_CORPUS();
    for (const QString& name : corpusFiles({"*.snd"})) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir dir;
        const Result info = snd("info", {str(name)});
        ASSERT_EQ(info.code, 0) << info.err;
        EXPECT_NE(info.out.find("\"valid\": true"), std::string::npos);

        const Result x = snd("extract", {str(name), str(dir.filePath("w"))});
        ASSERT_EQ(x.code, 0) << x.err;
        cli::Args args{str(dir.filePath("b.snd"))};
        std::istringstream written(x.out);
        // Extract prints one written path per line in sound order. Passing the lines on unchanged
        // keeps that order, which a directory listing would not.
        for (std::string line; std::getline(written, line);) args.push_back(line);
        ASSERT_EQ(snd("build", args).code, 0);
        const Bytes original = readFile(name), built = readFile(dir.filePath("b.snd"));
        // Must stop the test on a mismatch, because std::equal below reads as many bytes from the
        // original as the built file has.
        ASSERT_EQ(built.size(), original.size());
        // The first 512 bytes are the file header, which is left out of the comparison; everything
        // after it has to match.
        EXPECT_TRUE(std::equal(built.begin() + 512, built.end(), original.begin() + 512));
    }
}
