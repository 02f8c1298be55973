// The character's state files: "st" and "st0" to "st9", as the engine reads
// them (Ikemen GO's compiler reads the same eleven keys).
#include "CliRun.h"
#include "Kinds.h"

#include "Corpus.h"
#include "HeldTesting.h"
#include "core/character/CharacterCheck.h"
#include "core/character/EngineTables.h"
#include "core/common/FileIO.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace tessaron;
using tessaron::testing::CliRun;
using tessaron::testing::corpusFile;

namespace {

// A sound character whose states lie in three files: the constants file
// (named by "cns", "st" and "st0"), "st1" and "st9" (which is "st1" again in
// other letters). The constants file changes into the states of the others.
class StateFiles : public ::testing::Test {
protected:
    // Writes the whole character anew, overwriting what a test changed. Besides the call the
    // framework makes before each test, the loop over cases calls it to get back to this state.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The same file appears in several spellings, and st0 has a trailing comment, so files
        // must be matched without regard to letter case and after the comment is cut off.
        write("c.def", "[Files]\r\nsprite = c.sff\r\nanim = c.air\r\ncmd = c.cmd\r\ncns = c.cns\r\nst = c.cns\r\n"
                       "stcommon = common1.cns\r\nst0 = C.cns ;again\r\nst1 = more.cns\r\nst9 = MORE.CNS\r\n");
        std::string air;
        for (const auto& r : engine::requiredActions())
            air += "[Begin Action " + std::to_string(r.number) + "]\r\n0,0, 0,0, 5\r\n";
        // Every required action is present, or each one left out would add a warning to the
        // findings.
        write("c.air", air);
        write("c.cmd", "[Command]\r\nname = \"x\"\r\ncommand = a\r\n");
        // State 300 is not in this file, so the check passes only if more.cns is read through st1;
        // that file in turn changes back to state 0 here.
        write("c.cns", "[Statedef 0]\r\n[State 0, go]\r\ntype = ChangeState\r\ntrigger1 = 1\r\nvalue = 300\r\n");
        write("more.cns", "[Statedef 300]\r\n[State 300, back]\r\ntype = ChangeState\r\ntrigger1 = 1\r\nvalue = 0\r\n");
        // Must exist for "stcommon" to be found; neither of the other files changes to its state.
        write("common1.cns", "[Statedef 5000]\r\n");
        TSFF sff;
        // A sprite left at its default values serves as the 0,0 that the frames above show.
        sff.Sprites.push_back(std::make_unique<TSFFSprite>());
        sff.Save(dir.filePath("c.sff"));
    }
    void write(const QString& name, const std::string& text) { writeFileAtomic(dir.filePath(name), text); }
    QString def() const { return dir.filePath("c.def"); }
    // Reads everything from disk on each call, so it sees whatever a test has written last.
    std::vector<std::string> findings() const {
        std::vector<std::string> out;
        for (const Finding& f : checkCharacterFiles(def())) out.push_back(findingLine(f));
        return out;
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(StateFiles, EveryStateFileIsReadOnce) {
    const OpenedCharacter c = openCharacter(def(), OpenMode::EveryFile);
    std::vector<std::string> keys;
    for (const OpenedFile& f : c.files)
        if (f.file.kind == CharacterFileKind::States) keys.push_back(f.file.key);
    // Each key keeps its own entry even where it names a file already read: st and st0 are c.cns,
    // st9 is more.cns.
    EXPECT_EQ(keys, (std::vector<std::string>{"st", "st0", "st1", "st9"}));
    ASSERT_EQ(c.states.size(), 1u) << "the constants file and more.cns, each read once";
    EXPECT_EQ(c.states[0].name, "more.cns");
    EXPECT_TRUE(c.complete());
    EXPECT_EQ(findings(), std::vector<std::string>{}) << "state 300 is defined in st1";
}

TEST_F(StateFiles, FindingsNameTheStateFileTheyAreIn) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    // A message about an absent file quotes the full path that was searched, which differs with
    // each temporary folder.
    const std::string at = dir.path().toStdString() + "/";
    const std::vector<Case> cases = {
        {"a reference in st1",
         [&] {
             write("more.cns", "[Statedef 300]\r\n[State 300, back]\r\ntype = ChangeState\r\ntrigger1 = 1\r\n"
                                 "value = 301\r\n");
         },
         {"erro: more.cns:5: estado 300, back: o estado 301 não está definido em nenhum arquivo de estados"}},
        {"a state file that is not there",
         [&] { write("c.def", readWholeTextFile(def()) + "st4 = gone.cns\r\n"); },
         {"erro: gone.cns: o arquivo que \"st4\" indica não existe (procurado em " + at + "gone.cns)",
          "nota: c.def: os números de estado de ChangeState e SelfState não foram verificados: gone.cns não foi lido"}},
        {"without st1 the state is nowhere",
         [&] {
             std::string text = readWholeTextFile(def());
             // Erases from st1 to the end of the text, so these two lines must remain the last of
             // c.def; st9 has to go as well, because it names the same file.
             text.erase(text.find("st1 = more.cns\r\nst9 = MORE.CNS\r\n"));
             write("c.def", text);
         },
         {"erro: c.cns:5: estado 0, go: o estado 300 não está definido em nenhum arquivo de estados"}},
    };
    for (const Case& c : cases) {
        // Undoes the previous case: the first one leaves another more.cns behind, the second
        // another c.def.
        SetUp();
        c.change();
        EXPECT_EQ(findings(), c.expected) << c.what;
    }
}

TEST_F(StateFiles, AWindowsCharacterReadsTheStateFilesItDoesNotHold) {
    // The held documents point into this object, so it must live until the check is done.
    const OpenedCharacter c = openCharacter(def(), OpenMode::EveryFile);
    // The editor holds the constants file with an edit: "st" and "st0" are it
    // (the file on disk, changed otherwise, is not read for them), and st1 is
    // read from disk.
    TCNS cns = c.cns;
    // The value line is part of the same text as the triggers, so the edit replaces both at once.
    cns.StateDefs[0].States[0].Triggers = "trigger1 = 1\r\nvalue = 301\r\n";
    // Three numbers tell the sources apart: 300 was read at first, 301 is the edit and 302 is on
    // disk. A finding about 302 would mean c.cns had been read again.
    write("c.cns", "[Statedef 0]\r\n[State 0, go]\r\ntype = ChangeState\r\ntrigger1 = 1\r\nvalue = 302\r\n");
    // Files of the States kind are not taken over into the held documents, so more.cns has to be
    // fetched from disk.
    HeldDocuments held = tessaron::testing::heldAsRead(c);
    held.cns = &cns;
    std::vector<std::string> found;
    for (const Finding& f : checkHeldCharacter(def(), c.definition, held)) found.push_back(findingLine(f));
    // Held documents bring no line table, hence no number after c.cns.
    EXPECT_EQ(found, std::vector<std::string>{
                         "erro: c.cns: estado 0, go: o estado 301 não está definido em nenhum arquivo de estados"});
}

TEST_F(StateFiles, InfoListsThem) {
    const CliRun r = tessaron::testing::runKind(cli::kCharKind, "info", {def().toStdString()});
    ASSERT_EQ(r.code, 0) << r.err;
    // The names keep the letter case of the DEF, and the comment after C.cns is gone. The long
    // part also fixes the order and indentation of the keys in the output.
    for (const std::string& part : std::vector<std::string>{"\"st0\": \"C.cns\"", "\"st1\": \"more.cns\"", "\"st9\": \"MORE.CNS\"",
                                   "\"key\": \"st1\",\n      \"name\": \"more.cns\",\n      \"path\": \"" +
                                       dir.filePath("more.cns").toStdString() + "\",\n      \"exists\": true"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
}

TEST(StateFilesCorpus, AnkoMitarashisStatesAreAllFound) {
    TESSARON_REQUIRE_CORPUS();
    // The character of the 1.1 release keeps part of its states in st1.
    bool checkedA = false;
    for (const Finding& f : checkCharacterFiles(corpusFile("modern/Anko Mitarashi/Anko Mitarashi.def"))) {
        // Other findings are allowed in this character; only an undefined state fails the test.
        EXPECT_EQ(f.message.find("não está definido em nenhum arquivo de estados"), std::string::npos)
            << findingLine(f);
        // Set only by a finding in this file, so the test needs the file to give at least one.
        if (f.file == "AnkoMitarashiA.cns") checkedA = true;
    }
    EXPECT_TRUE(checkedA) << "AnkoMitarashiA.cns is checked as a state file of its own";
}
