/*
 * Reads real command and constants files from the corpus and compares chosen fields with what
 * those files hold. Each test loads its document through readRealFile, which also saves it, reads
 * the saved text and saves again, so the round trip is checked before any field is. The expected
 * names, counts and numbers belong to these exact corpus files and change with them. Sizes and
 * search results are mostly checked with ASSERT, which ends the test before a bad index or
 * iterator is used.
 */
#include "CommandsTesting.h"

#include "Corpus.h"
#include "core/common/FileIO.h"

#include <gtest/gtest.h>

using namespace tessaron;
using tessaron::testing::corpusFile;

namespace {

// Reads a real file: no warnings, and what it writes reads back as the same document.
template <class Doc>
Doc readRealFile(const char* name) {
    Doc doc;
    std::vector<int> warnings;
    doc.LoadFromFile(corpusFile(name), [&](int line) { warnings.push_back(line); });
    // The message is built only when the check fails, and then the vector has at least one entry,
    // so front() is valid there.
    EXPECT_TRUE(warnings.empty()) << name << ": first warning on line " << warnings.front();
    const std::string written = doc.SaveToText();
    Doc back;
    // The rewritten text must read without a single warning; the callback turns each one into a
    // failure that names its line.
    back.LoadFromText(written, [&](int line) { ADD_FAILURE() << name << " rewritten: line " << line; });
    EXPECT_TRUE(back == doc) << name;
    // Equal documents alone would not show a layout that shifts with each save, so the bytes of
    // the second save are compared as well.
    EXPECT_EQ(back.SaveToText(), written) << name;
    return doc;
}

}  // namespace

TEST(CommandsCorpus, KungFuMansCommands) {
    TESSARON_REQUIRE_CORPUS();
    const TCMD doc = readRealFile<TCMD>("kfm/kfm.cmd");
    // Stops the test on a wrong count, which keeps the fixed indexes 0 and 2 below in range.
    ASSERT_EQ(doc.Comandos.size(), 32u);
    const TComando& first = doc.Comandos[0];
    EXPECT_EQ(first.Nome, "TripleKFPalm");
    EXPECT_EQ(first.Comando, "~D, DF, F, D, DF, F, x");
    EXPECT_EQ(first.Tempo, 20);
    EXPECT_EQ(first.Comentario.substr(0, 25), ";-| Super Motions |------");
    // The last 16 characters are 13 of text, CR LF and a lone semicolon. A gathered comment keeps
    // the line ends between its lines but has none after the last.
    EXPECT_EQ(first.Comentario.substr(first.Comentario.size() - 16), "easier to do.\r\n;");
    // name = "SmashKFUpper"; the command line's second motion after ";" is a comment to us.
    EXPECT_EQ(doc.Comandos[2].Comando, "~D, DB, B, D, DB, B, x");
    auto upper = std::find_if(doc.Comandos.begin(), doc.Comandos.end(),
                              [](const TComando& c) { return c.Nome == "upper_x"; });
    ASSERT_NE(upper, doc.Comandos.end());
    EXPECT_EQ(upper->Comando, "~F, D, DF, x");
    EXPECT_EQ(upper->Tempo, NoTime);
    EXPECT_EQ(upper->Comentario, ";-| Special Motions |------------------------------------------------------");
    auto ff = std::find_if(doc.Comandos.begin(), doc.Comandos.end(), [](const TComando& c) { return c.Nome == "FF"; });
    ASSERT_NE(ff, doc.Comandos.end());
    EXPECT_EQ(ff->Comando, "F, F");
    EXPECT_EQ(ff->Tempo, 10);

    ASSERT_EQ(doc.StateDefs.size(), 1u);
    const TSTDef& d = doc.StateDefs[0];
    EXPECT_EQ(d.Numero, -1);
    ASSERT_GE(d.States.size(), 30u);
    auto knee = std::find_if(d.States.begin(), d.States.end(),
                             [](const TST& s) { return s.Nome == "Light Kung Fu Knee"; });
    ASSERT_NE(knee, d.States.end());
    EXPECT_EQ(knee->Tipo, "ChangeState");
    EXPECT_EQ(knee->Valor, 1050);
    EXPECT_EQ(knee->Comentario.substr(0, 10), ";---------");
    // The remark about the combo condition belongs to a trigger line of the state before this one.
    // It must stay on that line and not slip into the comment of the next state.
    EXPECT_EQ(knee->Comentario.find("Use combo"), std::string::npos);
    // The comparison with npos is itself compared with false, so this passes when the trigger line
    // is found, trailing remark included.
    EXPECT_EQ((knee - 1)->Triggers.find("trigger1 = var(1) ;Use combo condition (above)\r\n") == std::string::npos,
              false);
}

TEST(CommandsCorpus, KungFuMansConstants) {
    TESSARON_REQUIRE_CORPUS();
    const TCNS doc = readRealFile<TCNS>("kfm/kfm.cns");
    EXPECT_TRUE(doc.HasConstants);
    EXPECT_EQ(doc.Data.Life, 1000);
    EXPECT_EQ(doc.Data.FallDefenceUp, 50);
    EXPECT_EQ(doc.Data.GuardSparkno, 40);
    EXPECT_EQ(doc.Data.Comentario.substr(0, 33), "; KFM's constants and state file.");
    EXPECT_EQ(doc.Size.HeadPosX, -5);
    EXPECT_EQ(doc.Size.HeadPosY, -90);
    EXPECT_EQ(doc.Size.ProjAttackDist, 90);
    EXPECT_EQ(doc.Size.AttackDist, 160);
    // EXPECT_EQ compares doubles exactly, so the number read from the text must be the very same
    // double as the literal.
    EXPECT_EQ(doc.Velocity.RunBackX, -4.5);
    EXPECT_EQ(doc.Velocity.RunBackY, -3.8);
    EXPECT_EQ(doc.Velocity.JumpNeuY, -8.4);
    EXPECT_EQ(doc.Velocity.JumpBackX, -2.55);
    EXPECT_EQ(doc.Velocity.RunjumpFwdX, 4);
    EXPECT_EQ(doc.Velocity.AirjumpNeuY, -8.1);
    EXPECT_EQ(doc.Movement.Yaccel, 0.44);
    EXPECT_EQ(doc.Movement.StandFriction, 0.85);
    // The file leaves these out; they keep what a new document holds.
    TCNSData unread{doc.Data.Comentario};
    // With the comment and the kept lines copied over, only the values can still differ. The
    // values the file does give, such as life = 1000, must therefore equal the defaults too.
    unread.Kept = doc.Data.Kept;
    EXPECT_EQ(doc.Data, unread);
    EXPECT_EQ(doc.Velocity.JumpBackY, TCNSVelocity().JumpBackY);

    ASSERT_FALSE(doc.StateDefs.empty());
    const TSTDef2& lose = doc.StateDefs[0];
    EXPECT_EQ(lose.Numero, 170);
    EXPECT_EQ(lose.Tipo, "S");
    // The type line goes to Tipo; the other lines of the statedef are gathered here in file order,
    // each with its CR LF.
    EXPECT_EQ(lose.Triggers, "ctrl = 0\r\nanim = 170\r\nvelset = 0,0\r\n");
    EXPECT_EQ(lose.Comentario.substr(0, 10), ";---------");
    EXPECT_NE(lose.Comentario.find("\r\n; Variable usage:\r\n"), std::string::npos);
    // The comment above a header may span several blocks. Both searches begin with CR LF, so the
    // text must start a line further down than the first.
    EXPECT_NE(lose.Comentario.find("\r\n; Lose by Time Over\r\n; CNS difficulty: basic\r\n; CNS "), std::string::npos);
    ASSERT_EQ(lose.States.size(), 1u);
    EXPECT_EQ(lose.States[0].Nome, "1");
    EXPECT_EQ(lose.States[0].Tipo, "NotHitBy");
    // Here the value is a word, not a number, and it stays among the triggers as written.
    EXPECT_EQ(lose.States[0].Triggers, "trigger1 = 1\r\nvalue = SCA\r\ntime = 1\r\n");
}

TEST(CommandsCorpus, CommonStates) {
    TESSARON_REQUIRE_CORPUS();
    const TCNS doc = readRealFile<TCNS>("kfm/common1.cns");
    EXPECT_FALSE(doc.HasConstants);
    ASSERT_FALSE(doc.StateDefs.empty());
    EXPECT_EQ(doc.StateDefs[0].Numero, 0);
    // Nothing but comment lines and empty lines stand above the first header.
    const std::string& top = doc.StateDefs[0].Comentario;
    EXPECT_EQ(top.substr(0, 49), "; Common state file for M.U.G.E.N beta 2002.04.14");
    // The nine characters are CR LF and "; Stand", so the empty lines and line end before the
    // header are not part of the comment.
    EXPECT_EQ(top.substr(top.size() - 9), "\r\n; Stand");
    ASSERT_GE(doc.StateDefs[0].States.size(), 4u);
    EXPECT_EQ(doc.StateDefs[0].States[2].Nome, "3");
}
