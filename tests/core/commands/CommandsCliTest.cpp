/*
 * Runs the info and save verbs for command files and constants files, then checks the exit code,
 * the printed text, the warnings and the saved files. The small tests write their input into a
 * temporary folder, pass its path to runKind and compare the code, out and err of the CliRun that
 * comes back. A line that cannot be read gives a warning on err while the code stays 0. The last
 * test does the same with corpus files, where no warning at all is accepted.
 */
#include "Cli.h"
#include "Corpus.h"
#include "CliRun.h"
#include "Kinds.h"
#include "core/common/FileIO.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

using namespace tessaron;
using namespace tessaron::cli;

namespace {

using tessaron::testing::CliRun;
using tessaron::testing::runKind;

// The returned path is good only while dir lives, because QTemporaryDir removes its folder when it
// is destroyed.
std::string write(const QTemporaryDir& dir, const char* name, const std::string& text) {
    const QString p = dir.filePath(name);
    writeFileAtomic(p, text);
    return p.toStdString();
}

}  // namespace

TEST(CommandsCli, CmdInfoPrintsTheDocument) {
    QTemporaryDir dir;
    const std::string in = write(dir, "a.cmd",
                                 "; c\r\n[Command]\r\nname = \"FF\"\r\ncommand = F,F\r\ntime = 10\r\n\r\n"
                                 "[Command]\r\nname = \"x\"\r\ncommand = x\r\n\r\n[Statedef -1]\r\n"
                                 "[State -1, Run]\r\ntype = ChangeState\r\nvalue = 100\r\ntrigger1 = 1\r\n"
                                 "value = bad\r\n");
    CliRun r = runKind(kCmdKind, "info", {in});
    EXPECT_EQ(r.code, 0);
    // A warning does not change the exit code. The unreadable second value leaves the first in
    // place, so the JSON below still holds 100.
    EXPECT_EQ(r.err, "warning: line 16\n");
    const std::string expected =
        R"({"commands":[{"comment":"; c","name":"FF","command":"F,F","time":10},)"
        R"({"comment":"","name":"x","command":"x","time":null}],)"
        R"("statedefs":[{"comment":"","number":-1,"states":[{"comment":"","name":"Run","type":"ChangeState",)"
        R"("value":100,"triggers":"trigger1 = 1\r\n"}]}],"kept_sections":[]})";
    // The printed form without its layout blanks (no string here holds a blank after a colon or comma).
    std::string compact;
    for (std::size_t i = 0; i < r.out.size(); ++i) {
        const char c = r.out[i];
        // Blanks are judged by the character before them in the raw output, not in compact. In a
        // newline followed by four blanks, the first blank goes because of the newline and the
        // others because of the blank before them. The test i > 0 keeps the lookup from reading
        // before the start.
        const bool layout = c == '\n' || (c == ' ' && i > 0 && std::string_view(":, \n").find(r.out[i - 1]) != std::string_view::npos);
        if (!layout) compact += c;
    }
    EXPECT_EQ(compact, expected);
}

TEST(CommandsCli, CnsInfoKeysAsTheFileWritesThem) {
    QTemporaryDir dir;
    const std::string in = write(dir, "a.cns", "[Data]\r\nlife = 900\r\n[Size]\r\nhead.pos = 1, 2\r\n"
                                               "[Statedef 5]\r\ntype = S\r\nctrl = 0\r\n[State 5, a]\r\nx = 1\r\n");
    CliRun r = runKind(kCnsKind, "info", {in});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    // The input has no KO.echo line and no velocity or movement section, so those values are the
    // defaults of a new document and info prints them too. The line ctrl = 0 has no key of its own
    // and comes out among the triggers.
    for (const char* part : {"\"has_constants\": true", "\"life\": 900", "\"KO.echo\": 0", "\"IntPersistIndex\": 60",
                             "\"head.pos\": [1, 2]", "\"walk.fwd\": 2.4", "\"run.back\": [-4.5, -3.8]",
                             "\"yaccel\": 0.44", "\"number\": 5", "\"type\": \"S\"", "\"triggers\": \"ctrl = 0\\r\\n\"",
                             "\"name\": \"a\""})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
    const auto order = {"\"has_constants\"", "\"data\"", "\"size\"", "\"velocity\"", "\"movement\"", "\"statedefs\""};
    std::size_t at = 0;
    for (const char* key : order) {
        // The search starts where the previous key was found, so a key that stands only ahead of
        // its predecessor gives npos. That npos then becomes the start for the next search, which
        // makes the later keys fail as well.
        auto p = r.out.find(key, at);
        EXPECT_NE(p, std::string::npos) << key;
        at = p;
    }
}

// As def info does, both name the sections a save keeps without reading
// them, as the file writes them, in file order; a repeat of a section the
// document reads is one of them.
TEST(CommandsCli, InfoNamesTheSectionsKeptUnread) {
    QTemporaryDir dir;
    const std::string cmd = write(dir, "a.cmd",
                                  "[Remap]\r\nx = y\r\n[ Defaults ] ;the engine's 1.0\r\ncommand.time = 15\r\n"
                                  "[Command]\r\nname = \"x\"\r\ncommand = x\r\n[Statedef -1]\r\n");
    const std::string cns = write(dir, "a.cns",
                                  "[Data]\r\nlife = 900\r\n[Quotes]\r\nvictory1 = \"Hm.\"\r\n[ja.Quotes]\r\n"
                                  "[Size]\r\n[Data]\r\nattack = 90\r\n[RemapPreset Claw]\r\n5000,0 = 5000,100\r\n"
                                  "[Statedef 0]\r\n");
    struct Case {
        const Kind& kind;
        std::string file;
        // The whole end of the output, closing brace included. Matching it proves that
        // kept_sections is the last key and that its list has no further names.
        std::string printedLast;
    };
    // The header "[ Defaults ] ;the engine's 1.0" is listed as Defaults, without the inner blanks
    // and the comment. In the constants file the first [Data] is read and only the second is
    // listed, at its place between ja.Quotes and RemapPreset Claw.
    const Case cases[] = {
        {kCmdKind, cmd, "\"kept_sections\": [\n    \"Remap\",\n    \"Defaults\"\n  ]\n}\n"},
        {kCnsKind, cns,
         "\"kept_sections\": [\n    \"Quotes\",\n    \"ja.Quotes\",\n    \"Data\",\n    \"RemapPreset Claw\"\n  ]\n}\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = runKind(c.kind, "info", {c.file});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(r.out.ends_with(c.printedLast)) << r.out;
    }
}

TEST(CommandsCli, SaveWritesTheCanonicalLayout) {
    QTemporaryDir dir;
    const std::string in = write(dir, "a.cmd", "[Command]\r\nname = QCF\r\ncommand = ~D, F\r\ntime = x\r\n");
    const std::string out = dir.filePath("b.cmd").toStdString();
    CliRun r = runKind(kCmdKind, "save", {in, out});
    EXPECT_EQ(r.code, 0);
    // The warning gives the line of the block's header, not one of the lines inside the block.
    EXPECT_EQ(r.err, "warning: line 1\n");
    // The block that did not read stays in the file as it was.
    EXPECT_EQ(readWholeTextFile(QString::fromStdString(out)),
              text::fileHeader() + "[Command]\r\nname = QCF\r\ncommand = ~D, F\r\ntime = x\r\n\r\n");

    // A number that was read is written in the program's own form, so .5 comes back as 0.5.
    const std::string cns = write(dir, "a.cns", "[Movement]\r\nyaccel = .5\r\n");
    const std::string cnsOut = dir.filePath("b.cns").toStdString();
    EXPECT_EQ(runKind(kCnsKind, "save", {cns, cnsOut}).code, 0);
    EXPECT_NE(readWholeTextFile(QString::fromStdString(cnsOut)).find("yaccel = 0.5\r\n"), std::string::npos);

    // Wrong calls: save with one path prints its usage, a verb that does not exist is named as
    // unknown, and an input file that is missing gives a code other than 0.
    EXPECT_NE(runKind(kCmdKind, "save", {in}).err.find("usage: tessaron-cli cmd save IN OUT"), std::string::npos);
    EXPECT_NE(runKind(kCnsKind, "frob", {cns}).err.find("unknown verb"), std::string::npos);
    EXPECT_NE(runKind(kCnsKind, "info", {dir.filePath("none.cns").toStdString()}).code, 0);
}

TEST(CommandsCli, CorpusFilesSaveAndDescribe) {
    TESSARON_REQUIRE_CORPUS();
    QTemporaryDir dir;
    for (const char* name : {"kfm/kfm.cmd", "kfm/kfm.cns", "kfm/common1.cns"}) {
        // The kind follows the ending, so kfm.cmd is run as a command file and the two .cns files
        // as constants files.
        const Kind& kind = std::string(name).ends_with(".cmd") ? kCmdKind : kCnsKind;
        const std::string in = tessaron::testing::corpusFile(name).toStdString();
        CliRun info = runKind(kind, "info", {in});
        EXPECT_EQ(info.code, 0) << name;
        EXPECT_EQ(info.err, "") << name;
        EXPECT_EQ(info.out.front(), '{');
        // The three rounds share one output path, so the second and third saves also replace an
        // existing file. The name has no ending; the kind passed to runKind decides the format.
        const std::string out = dir.filePath("out").toStdString();
        CliRun save = runKind(kind, "save", {in, out});
        EXPECT_EQ(save.code, 0) << name;
        EXPECT_EQ(save.err, "") << name;
    }
}
