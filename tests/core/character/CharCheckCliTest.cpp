/*
 * Builds small characters on disk, breaks one thing at a time and compares the exact finding lines
 * of the character check. The same check is reached three ways: from the files alone, with
 * documents held in memory standing in for their files, and through the command line, where exit
 * codes and JSON are tested too. The fixture's character must give no findings at first, so that
 * whatever a test then reads comes from its own change. The corpus tests repeat this on real
 * characters, working on copies whenever they alter a file.
 */
#include "CliRun.h"
#include "Kinds.h"

#include "Corpus.h"
#include "HeldTesting.h"
#include "core/character/CharacterCheck.h"
#include "core/character/EngineTables.h"
#include "core/commands/TCNS.h"
#include "core/common/FileIO.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

using namespace tessaron;
using tessaron::testing::CliRun;
using tessaron::testing::corpusFile;

namespace {

CliRun charCli(const cli::Args& args) { return tessaron::testing::runKind(cli::kCharKind, "check", args); }

// A small sound character on disk.
class CharacterOnDisk : public ::testing::Test {
protected:
    // Writes the whole character anew on every call, so a test may call it again to undo its
    // damage. The parts refer to one another: the frames use sprite 0,0, the state plays sound 0,0
    // and its trigger asks for command x. Changing one file here can therefore bring findings
    // about another.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The st key names the constants file in capitals. The character still has to come out
        // without findings, so a name that differs in case must lead to the same file.
        write("c.def", "[Info]\r\nname = \"C\"\r\n[Files]\r\nsprite = c.sff\r\nsound = c.snd\r\nanim = c.air\r\n"
                       "cmd = c.cmd\r\ncns = c.cns\r\nst = C.CNS\r\nstcommon = common1.cns\r\npal1 = c.act\r\n"
                       "[Arcade]\r\nintro.storyboard = intro.def\r\n");
        std::string air;
        // One frame for each action the engine requires, since an action left out could be a
        // finding of its own.
        for (const auto& r : engine::requiredActions())
            air += "[Begin Action " + std::to_string(r.number) + "]\r\n0,0, 0,0, 5\r\n";
        write("c.air", air);
        write("c.cmd", "[Command]\r\nname = \"x\"\r\ncommand = a\r\n");
        write("c.cns", "[Statedef 0]\r\ntype = S\r\n[State 0, snd]\r\ntype = PlaySnd\r\ntrigger1 = command = \"x\"\r\n"
                       "value = 0, 0\r\n");
        // The common states file has to be there and readable: without it the check gives up on
        // verifying state numbers and says so in a note.
        write("common1.cns", "[Statedef 5000]\r\n");
        write("c.act", std::string(768, '\0'));
        write("intro.def", "[SceneDef]\r\n");
        TSFF sff;
        // The sprite keeps its default numbers, which have to answer to the 0,0 that the frames
        // ask for.
        sff.Sprites.push_back(std::make_unique<TSFFSprite>());
        sff.Save(dir.filePath("c.sff"));
        TSND snd;
        snd.Sounds.push_back({0, 0, 0, 0, std::nullopt});
        snd.SaveToFile(dir.filePath("c.snd"));
    }
    void write(const QString& name, const std::string& text) { writeFileAtomic(dir.filePath(name), text); }
    std::string def() const { return dir.filePath("c.def").toStdString(); }
    // Goes through the library, not the command line, and keeps the order in which the check
    // reports, so comparisons with it also test that order.
    std::vector<std::string> findings() const {
        std::vector<std::string> out;
        for (const Finding& f : checkCharacterFiles(dir.filePath("c.def"))) out.push_back(findingLine(f));
        return out;
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(CharacterOnDisk, EveryNamedFileIsThereAndReads) {
    // The baseline: if the untouched character had findings, the expected lists below would not
    // show what each change causes.
    EXPECT_EQ(findings(), std::vector<std::string>{});
    const std::string at = dir.path().toStdString() + "/";
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a missing sound file", [&] { QFile::remove(dir.filePath("c.snd")); },
         {"erro: c.snd: o arquivo que \"sound\" indica não existe (procurado em " + at + "c.snd)"}},
        {"a damaged sound file", [&] { write("c.snd", std::string("ElecbyteSnd\0", 12) + std::string(20, '\0')); },
         {"erro: c.snd: o arquivo não pôde ser lido: O arquivo de sons está danificado: o cabeçalho está incompleto."}},
        {"a line the reader passes over",
         [&] { write("c.cmd", "[Command]\r\nname = \"x\"\r\ncommand = a\r\n\r\n[Command]\r\nname = \"y\"\r\ntime = soon\r\n"); },
         {"aviso: c.cmd:5: a linha não pôde ser lida e foi ignorada"}},
        {"a missing palette", [&] { QFile::remove(dir.filePath("c.act")); },
         {"aviso: c.act: o arquivo que \"pal1\" indica não existe (procurado em " + at + "c.act)"}},
        {"a missing storyboard", [&] { QFile::remove(dir.filePath("intro.def")); },
         {"aviso: intro.def: o arquivo que \"intro.storyboard\" indica não existe (procurado em " + at +
          "intro.def)"}},
        {"a missing common states file", [&] { QFile::remove(dir.filePath("common1.cns")); },
         {"aviso: common1.cns: o arquivo que \"stcommon\" indica não existe (procurado em " + at +
              "common1.cns, ao lado do char e na pasta de dados do engine)",
          "nota: c.def: os números de estado de ChangeState e SelfState não foram verificados: common1.cns não foi "
          "lido"}},
    };
    for (const Case& c : cases) {
        // Restores all the files before the next change. Without this the damage of earlier cases
        // would add up, and a removed sound file would show again in the palette case.
        SetUp();
        c.change();
        EXPECT_EQ(findings(), c.expected) << c.what;
    }
}

TEST_F(CharacterOnDisk, CheckPrintsOneFindingPerLineOrJsonWithItsExitCode) {
    // A character without findings prints nothing at all and exits with 0.
    const CliRun clean = charCli({def()});
    EXPECT_EQ(clean.code, 0) << clean.err;
    EXPECT_EQ(clean.out, "");

    // The value stands on the fourth line of this text, which is where the finding c.cns:4 gets
    // its number. No state file defines 77.
    write("c.cns", "[Statedef 0]\r\n[State 0, go]\r\ntype = ChangeState\r\nvalue = 77\r\n");
    QFile::remove(dir.filePath("intro.def"));
    const CliRun found = charCli({def()});
    // Code 3 means that the check ran and found an error. The warning is still printed, and comes
    // first here, so the output is not sorted by severity.
    EXPECT_EQ(found.code, 3);
    EXPECT_EQ(found.out, "aviso: intro.def: o arquivo que \"intro.storyboard\" indica não existe (procurado em " +
                             dir.filePath("intro.def").toStdString() +
                             ")\nerro: c.cns:4: estado 0, go: o estado 77 não está definido em nenhum arquivo de estados\n");

    const CliRun json = charCli({def(), "--json"});
    EXPECT_EQ(json.code, 3);
    // The parts are looked for one by one, so their order is not tested. The null line belongs to
    // the missing storyboard, a finding about a whole file that has no line to name.
    for (const char* part : {"\"errors\": 1,", "\"warnings\": 1,", "\"notes\": 0,", "\"level\": \"error\"",
                             "\"file\": \"c.cns\"", "\"line\": 4,", "\"kind\": \"state\"", "\"text\": \"estado 0, go\"",
                             "\"index\": 0,", "\"sub\": 0", "\"message\": \"o estado 77 não está definido em nenhum arquivo de estados\"",
                             "\"line\": null"})
        EXPECT_NE(json.out.find(part), std::string::npos) << part << "\n" << json.out;

    EXPECT_EQ(charCli({def(), "--xml"}).err, "usage: tessaron-cli char check DEF [--json]");
    const CliRun missing = charCli({dir.filePath("none.def").toStdString()});
    // A DEF that cannot be read gives 1, which keeps a failed run apart from the 3 of a character
    // with errors.
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("none.def"), std::string::npos);
}

TEST_F(CharacterOnDisk, HeldDocumentsAreCheckedAsTheyStandInPlaceOfTheirFiles) {
    // Has to come before the removals below, as it reads the documents that are then held.
    const OpenedCharacter c = openCharacter(dir.filePath("c.def"), OpenMode::EveryFile);
    // A copy, so that c.air stays as it was read. Group 3 is not in the sprite file, so the first
    // frame of the first action now asks for a missing sprite.
    TAIR air = c.air;
    air.Actions[0].Frames[0].Group = 3;
    const TCMD noCommands;
    // The held kinds are not read: their files may be gone or changed.
    QFile::remove(dir.filePath("c.air"));
    QFile::remove(dir.filePath("c.cmd"));
    // No palette is held here, so this loss is reported, while the two removals above leave no
    // missing file in the findings.
    QFile::remove(dir.filePath("c.act"));
    // The held documents are given by address, each with the path it belongs to. The locals they
    // point at must outlive the checks below.
    HeldDocuments held;
    held.air = &air;
    held.airFile = dir.filePath("c.air");
    held.sff = &c.sff;
    held.sffFile = dir.filePath("c.sff");
    held.cmd = &noCommands;
    held.cmdFile = dir.filePath("c.cmd");
    std::vector<std::string> found;
    for (const Finding& f : checkHeldCharacter(dir.filePath("c.def"), c.definition, held)) found.push_back(findingLine(f));
    EXPECT_EQ(found, (std::vector<std::string>{
                         "aviso: c.act: o arquivo que \"pal1\" indica não existe (procurado em " +
                             dir.filePath("c.act").toStdString() + ")",
                         "erro: c.air: ação 0 frame 0: o sprite 3,0 não está em c.sff",
                         "erro: c.cns:5: estado 0, snd: o comando \"x\" não está em c.cmd",
                     }));

    // A held document of a kind the definition names no file of is no part of the character.
    TDefinition withoutAnim = c.definition;
    // With no anim key the altered animations drop out of the check, and the error about sprite
    // 3,0 goes with them.
    withoutAnim.anim.clear();
    // The commands as read define x again, so the error in c.cns goes too and the palette warning
    // is all that remains.
    held.cmd = &c.cmd;
    found.clear();
    for (const Finding& f : checkHeldCharacter(dir.filePath("c.def"), withoutAnim, held)) found.push_back(findingLine(f));
    EXPECT_EQ(found, (std::vector<std::string>{"aviso: c.act: o arquivo que \"pal1\" indica não existe (procurado em " +
                                               dir.filePath("c.act").toStdString() + ")"}));
}

namespace {

// The counterpart of the fixture's findings() for a check with held documents, giving the same
// line format so that the two can be compared directly.
std::vector<std::string> heldFindings(const QString& defFile, const TDefinition& definition, const HeldDocuments& held) {
    std::vector<std::string> out;
    for (const Finding& f : checkHeldCharacter(defFile, definition, held)) out.push_back(findingLine(f));
    return out;
}

}  // namespace

// An opening that stopped at a missing file leaves the documents of another
// character in the windows after it: they are no part of this one, whose
// files are read in their place, so the check finds what the command line finds.
TEST_F(CharacterOnDisk, HeldDocumentsOfOtherFilesAreNotTheCharacters) {
    // Taken away before the opening, so the opening gets the animations but not the sprites.
    QFile::remove(dir.filePath("c.sff"));
    const OpenedCharacter c = openCharacter(dir.filePath("c.def"), OpenMode::EveryFile);
    TSFF otherSprites;
    const TSND otherSounds;
    const TCMD otherCommands;
    const TCNS otherConstants;
    HeldDocuments held;
    held.air = &c.air;  // opened before the missing sprites stopped the opening
    held.airFile = dir.filePath("c.air");
    held.sff = &otherSprites;
    // The same file name in another folder. A match on the name alone would take these sprites for
    // the character's own and hide that its sprite file is missing.
    held.sffFile = dir.filePath("old/c.sff");
    held.snd = &otherSounds;
    held.sndFile = dir.filePath("old/c.snd");
    held.cmd = &otherCommands;
    held.cmdFile = dir.filePath("old/c.cmd");
    held.cns = &otherConstants;
    held.cnsFile = dir.filePath("old/c.cns");
    // For the palette a path is given without a document; this one too lies in the other folder
    // and must not count.
    held.paletteFile = dir.filePath("old/c.act");
    const std::vector<std::string> found = heldFindings(dir.filePath("c.def"), c.definition, held);
    // The stray documents must change nothing: the result equals that of a check which reads the
    // files alone.
    EXPECT_EQ(found, findings());
    // Two empty lists would be equal as well, so the missing sprites have to show up, and the test
    // must stop before found[0] is read.
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0], "erro: c.sff: o arquivo que \"sprite\" indica não existe (procurado em " +
                            dir.filePath("c.sff").toStdString() + ")");
    // New documents hold no file at all.
    held.sffFile.clear();
    held.sndFile.clear();
    held.cmdFile.clear();
    held.cnsFile.clear();
    EXPECT_EQ(heldFindings(dir.filePath("c.def"), c.definition, held), findings());
}

// A definition saved into another folder: the documents the windows hold,
// read with the DEF the character was opened from, are still its own and
// count as there ("st" names the constants file as "cns" does); the files no
// window holds are looked for beside the DEF where it now is.
TEST_F(CharacterOnDisk, TheHeldDocumentsStayTheCharactersWhenItsDefinitionIsSavedElsewhere) {
    const OpenedCharacter c = openCharacter(dir.filePath("c.def"), OpenMode::EveryFile);
    ASSERT_TRUE(QDir(dir.path()).mkdir("elsewhere"));
    const QString moved = dir.filePath("elsewhere/c.def");
    // The DEF alone is copied; the files it names stay behind in the first folder.
    write("elsewhere/c.def", readWholeTextFile(dir.filePath("c.def")));
    HeldDocuments held = tessaron::testing::heldAsRead(c);
    // No palette finding is expected below although the new folder has no c.act: this path, taken
    // together with openedFrom, accounts for it.
    held.paletteFile = dir.filePath("c.act");
    // Ties the held paths to the names in the definition. The names resolve beside this DEF to the
    // held files, while beside the moved one they lead to files that do not exist.
    held.openedFrom = dir.filePath("c.def");
    const std::string there = dir.filePath("elsewhere/").toStdString();
    EXPECT_EQ(heldFindings(moved, c.definition, held),
              (std::vector<std::string>{
                  "aviso: common1.cns: o arquivo que \"stcommon\" indica não existe (procurado em " + there +
                      "common1.cns, ao lado do char e na pasta de dados do engine)",
                  "aviso: intro.def: o arquivo que \"intro.storyboard\" indica não existe (procurado em " + there +
                      "intro.def)",
                  "nota: c.def: os números de estado de ChangeState e SelfState não foram verificados: common1.cns "
                  "não foi lido",
              }));
    // Without the DEF it was opened from, the documents are not those the moved DEF names.
    held.openedFrom.clear();
    const std::vector<std::string> unknown = heldFindings(moved, c.definition, held);
    // Looks for one line among the others: the animations are still held, but now count as missing
    // from the new folder.
    EXPECT_NE(std::find(unknown.begin(), unknown.end(),
                        "erro: c.air: o arquivo que \"anim\" indica não existe (procurado em " + there + "c.air)"),
              unknown.end());
}

namespace {

// Filters by level, so that a corpus character may have warnings and notes while its errors are
// compared exactly.
std::vector<std::string> corpusFindings(const QString& def, FindingLevel level) {
    std::vector<std::string> out;
    for (const Finding& f : checkCharacterFiles(def))
        if (f.level == level) out.push_back(findingLine(f));
    return out;
}

}  // namespace

TEST(CharacterCorpus, TheEnginesCharactersHaveNoErrors) {
    TESSARON_REQUIRE_CORPUS();
    EXPECT_EQ(corpusFindings(corpusFile("kfm/kfm.def"), FindingLevel::Error), std::vector<std::string>{});
    EXPECT_EQ(corpusFindings(corpusFile("mugen10/kfm/kfm.def"), FindingLevel::Error), std::vector<std::string>{});
}

namespace {

// The files of a folder of the corpus, copied into dir.
void copyCorpusFolder(const char* folder, const QTemporaryDir& dir) {
    // Copies the files directly in the folder and does not descend into subfolders.
    const QDir from(corpusFile(folder));
    for (const QString& f : from.entryList(QDir::Files))
        writeFileAtomic(dir.filePath(f), readWholeFile(from.filePath(f)));
}

// Replaces line n (1-based) of the file, which must read `from`.
void replaceLine(const QString& file, int n, const std::string& from, const std::string& to) {
    // Works on lines that end in CRLF, and the file must have at least n of them. For n = 3 the
    // loop steps over two line ends, which leaves start at the first character of the third line;
    // for n = 1 it does not run.
    std::string text = readWholeTextFile(file);
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) start = text.find("\r\n", start) + 2;
    const std::size_t end = text.find("\r\n", start);
    // Stops a changed corpus file from being edited in the wrong place. A mismatch fails the test
    // and returns before anything is written, but it leaves this helper only, so the calling test
    // goes on.
    ASSERT_EQ(text.substr(start, end - start), from) << file.toStdString() << ":" << n;
    text.replace(start, end - start, to);
    writeFileAtomic(file, text);
}

}  // namespace

TEST(CharacterCorpus, ACopyOfKungFuManWithThreeBrokenReferencesReportsThem) {
    TESSARON_REQUIRE_CORPUS();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    copyCorpusFolder("kfm", dir);
    // Each edit keeps the line count and breaks one kind of reference: a sprite, a sound and a
    // state number. The findings can therefore name the very lines edited here.
    replaceLine(dir.filePath("kfm.air"), 10, "0,0, 0,0, 10", "0,99, 0,0, 10");
    replaceLine(dir.filePath("kfm.cns"), 266, "value = 0, 0", "value = 0, 99");
    replaceLine(dir.filePath("kfm.cmd"), 359, "value = 3050", "value = 3999");

    const std::string def = dir.filePath("kfm.def").toStdString();
    EXPECT_EQ(corpusFindings(dir.filePath("kfm.def"), FindingLevel::Error),
              (std::vector<std::string>{"erro: kfm.air:10: ação 0 frame 0: o sprite 0,99 não está em kfm.sff",
                                        "erro: kfm.cmd:359: estado -1, Smash Kung Fu Upper: o estado 3999 não está definido em "
                                        "nenhum arquivo de estados",
                                        "erro: kfm.cns:266: estado 200, 1: o som 0,99 não está em kfm.snd"}));
    // Compares the lower levels with those of the untouched character, which shows that the three
    // edits bring errors and nothing besides.
    for (FindingLevel level : {FindingLevel::Warning, FindingLevel::Note})
        EXPECT_EQ(corpusFindings(dir.filePath("kfm.def"), level), corpusFindings(corpusFile("kfm/kfm.def"), level))
            << "nothing else changes";
    EXPECT_EQ(charCli({def}).code, 3);
    EXPECT_EQ(charCli({corpusFile("kfm/kfm.def").toStdString()}).code, 0);
    EXPECT_EQ(charCli({corpusFile("mugen10/kfm/kfm.def").toStdString()}).code, 0);
}

namespace {

// The state numbers that char check names as defined in no state file.
std::vector<int> statesNamedMissing(const std::string& def) {
    // Found first in each message, then the number is read backwards from it. In "o estado 77 não
    // está definido" the last "o estado " before the phrase is 9 bytes long, so the text after it
    // is "77 ", and stoi ignores the blank.
    const std::string missing = "não está definido em nenhum arquivo de estados";
    std::vector<int> numbers;
    std::size_t at = 0;
    const CliRun r = charCli({def});
    while ((at = r.out.find(missing, at)) != std::string::npos) {
        const std::size_t number = r.out.rfind("o estado ", at) + 9;
        numbers.push_back(std::stoi(r.out.substr(number, at - number)));
        // Moves past the phrase just handled; otherwise the search would find the same one again
        // without end.
        at += missing.size();
    }
    return numbers;
}

}  // namespace

// The character of the 1.1 release keeps part of her states in st1: char
// check finds them there. Read without that file, the check names states of
// it as missing: her other files use them.
TEST(CharacterCorpus, AnkoMitarashisCheckFindsTheStatesOfHerSecondStateFile) {
    TESSARON_REQUIRE_CORPUS();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    copyCorpusFolder("modern/Anko Mitarashi", dir);
    const QString def = dir.filePath("Anko Mitarashi.def");
    // With st1 still in the DEF no state is named as missing, so the numbers collected later come
    // from removing it.
    EXPECT_EQ(statesNamedMissing(def.toStdString()), std::vector<int>{});

    TCNS second;
    second.LoadFromFile(dir.filePath("AnkoMitarashiA.cns"));
    // Read straight from the second file, independently of the check, to have something to hold
    // its answers against.
    std::set<int> definedThere;
    for (const TSTDef2& d : second.StateDefs) definedThere.insert(d.Numero);
    std::string text = readWholeTextFile(def);
    const std::string st1 = "st1=AnkoMitarashiA.cns\r\n";
    // Also guards the erase below, which throws when given the position of a text that was not
    // found.
    ASSERT_NE(text.find(st1), std::string::npos);
    writeFileAtomic(def, text.erase(text.find(st1), st1.size()));
    const std::vector<int> without = statesNamedMissing(def.toStdString());
    // Without at least one missing state the loop below would pass without testing anything.
    ASSERT_FALSE(without.empty());
    // The test asks that each number reported is defined in the removed file, not that all its
    // states are reported: those that no other file uses go unnoticed.
    for (int n : without) EXPECT_TRUE(definedThere.contains(n)) << n;
}
