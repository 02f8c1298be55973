/*
 * Checks the text that TCMD writes and that reading it gives back an equal document. The documents
 * come from sample(), which builds a fresh one on each call, or from a short text that is read
 * first. The layout is compared as a whole, then the rules for state numbers, for the file header
 * and for saving to disk are tested one by one.
 */
#include "CommandsTesting.h"

#include "core/common/Error.h"
#include "core/common/FileIO.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;
using tessaron::testing::crlf;
using tessaron::testing::ownHeaderComment;
using CmdRead = tessaron::testing::Read<TCMD>;

namespace {

// Each list holds one full entry and one with its optional parts empty, so the layout test also
// shows what is written for a missing comment, time, type or trigger. Changing a value here means
// changing the expected text in CanonicalLayout.
TCMD sample() {
    TCMD doc;
    doc.Comandos.push_back({"; quarter circle", "QCF_x", "~D, DF, F, x", 15});
    doc.Comandos.push_back({"", "holdfwd", "/$F", NoTime});
    TSTDef d;
    d.Comentario = "; entries";
    d.Numero = -1;
    d.States.push_back({"; run", "Run Fwd", "ChangeState ;run", 100, "trigger1 = command = \"FF\" ; x\r\n"});
    d.States.push_back({"", "Nothing", "", 0, ""});
    doc.StateDefs.push_back(d);
    return doc;
}

}  // namespace

TEST(CmdWrite, CanonicalLayout) {
    // An empty comment still takes a line of its own, so the second command starts with a blank
    // line and the second state with two. A NoTime command gets no time line, whereas a state's
    // type and value are written even when they are empty or 0.
    const std::string expected = text::fileHeader() + crlf({
        "; quarter circle", "[Command]", "name = \"QCF_x\"", "command = ~D, DF, F, x", "time = 15", "",
        "", "[Command]", "name = \"holdfwd\"", "command = /$F", "",
        "; entries", "[Statedef -1]",
        "", "; run", "[State -1, Run Fwd]", "type = ChangeState ;run", "value = 100",
        "trigger1 = command = \"FF\" ; x", "",
        "", "", "[State -1, Nothing]", "type = ", "value = 0", "",
        ""});
    EXPECT_EQ(sample().SaveToText(), expected);
    EXPECT_EQ(TCMD().SaveToText(), text::fileHeader() + "\r\n");
}

// A state header carries its statedef's number; one that gives a number of
// its own (the engine reads none of them) keeps it.
TEST(CmdWrite, StatesTakeTheirStatedefsNumber) {
    CmdRead r(crlf({"[Statedef -1]", "[State -1, a]", "[State 7, b]", "[State +7]"}));
    std::string out = r.doc.SaveToText();
    EXPECT_NE(out.find("[State -1, a]\r\n"), std::string::npos);
    EXPECT_NE(out.find("[State 7, b]\r\n"), std::string::npos);
    EXPECT_NE(out.find("[State +7]\r\n"), std::string::npos);
    // State a was read with the statedef's own number, so it moves along from -1 to 300. State b
    // was read with 7 and stays at 7.
    r.doc.StateDefs[0].Numero = 300;
    out = r.doc.SaveToText();
    EXPECT_NE(out.find("[State 300, a]\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("[State 7, b]\r\n"), std::string::npos);
}

// The file header is made of comment lines that stand right above the first block. The reader has
// to take them off again, or they would join that block's comment and be written once more with
// every save.
TEST(CmdWrite, WrittenReadAndWrittenAgainIsByteIdentical) {
    const std::string once = sample().SaveToText();
    CmdRead back(once);
    EXPECT_TRUE(back.warnings.empty());
    EXPECT_EQ(back.doc, sample()) << "our header does not join the first block's comment";
    EXPECT_EQ(back.doc.SaveToText(), once);

    // Without commands the first block is a statedef.
    TCMD states = sample();
    states.Comandos.clear();
    CmdRead again(states.SaveToText());
    EXPECT_EQ(again.doc, states);

    // Only the first block loses the header lines, and only a whole copy of them.
    CmdRead foreign(crlf({";Criado no Tessaron", "[Command]", "name = \"a\"", "command = x", "",
                          "; x", "[Command]", "name = \"b\"", "command = y"}));
    EXPECT_EQ(foreign.doc.Comandos[0].Comentario, ";Criado no Tessaron");
    // The saved text holds the header twice, once from the writer and once from the comment.
    // Reading removes one copy, so the comment comes back with the other still in it.
    TCMD doubled;
    doubled.Comandos.push_back({ownHeaderComment() + "\r\n; mine", "a", "x", NoTime});
    CmdRead older(doubled.SaveToText());
    EXPECT_EQ(older.doc.Comandos[0].Comentario, ownHeaderComment() + "\r\n; mine")
        << "a file saved before the mend loses one copy per read-and-save";
}

TEST(CmdWrite, SavesToFilesAndReportsFailures) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("a.cmd");
    sample().SaveToFile(file);
    EXPECT_EQ(readWholeTextFile(file), sample().SaveToText());

    TCMD loaded;
    loaded.LoadFromFile(file);
    EXPECT_EQ(loaded, sample());

    TCMD missing;
    EXPECT_THROW(missing.LoadFromFile(dir.filePath("none.cmd")), Error);
    // Saving does not create missing directories; the failure reaches the caller as an Error.
    EXPECT_THROW(sample().SaveToFile(dir.filePath("no/such/dir/a.cmd")), Error);
}
