/*
 * Feeds small command texts to the parser and checks the document that comes out: commands,
 * statedefs, the states inside them and the comments kept with each. A test builds its text,
 * usually with crlf, hands it to CmdRead, then compares r.doc with the expected fields and
 * r.warnings with the line numbers, counted from 1, that could not be read. Some tests also save
 * the document and read it again, because saved text must come back byte for byte.
 */
#include "CommandsTesting.h"

#include <gtest/gtest.h>

using namespace tessaron;
using tessaron::testing::crlf;
using CmdRead = tessaron::testing::Read<TCMD>;

// Header and key names match in any case, and the blanks round the equals sign are optional. A
// quoted name is the text between its quotes, so a comment after the closing quote is left out.
TEST(CmdRead, CommandKeysByTheirSubstrings) {
    CmdRead r(crlf({"[Command]", "name = \"QCF_x\"", "command = ~D, DF, F, x ; comment", "",
                    "[Command]", "Name = abc", "time = 12", "COMMAND=  a+b  ",
                    "[command]", "name = \"x\"   ;note", "command = y", "time = -3"}));
    EXPECT_TRUE(r.warnings.empty());
    ASSERT_EQ(r.doc.Comandos.size(), 3u);
    const auto& c = r.doc.Comandos;
    EXPECT_EQ(c[0].Nome, "QCF_x");
    EXPECT_EQ(c[0].Comando, "~D, DF, F, x ");  // the comment goes, the blank before it stays
    // The third line after this header is empty, so no time is read and the field keeps the NoTime
    // marker.
    EXPECT_EQ(c[0].Tempo, NoTime);
    EXPECT_EQ(c[1].Nome, "abc");  // a name without quotes is taken whole
    EXPECT_EQ(c[1].Tempo, 12);
    // Blanks between the equals sign and the value are dropped, while those at the end of the line
    // belong to the value.
    EXPECT_EQ(c[1].Comando, "a+b  ");
    EXPECT_EQ(c[2].Nome, "x");
    EXPECT_EQ(c[2].Tempo, -3);
}

// An empty line uses up one of the three places. Here the window is the empty line, name and
// command, so "time = 5" on the fourth line is not read.
TEST(CmdRead, TheKeyWindowIsTheThreeLinesAfterTheHeader) {
    CmdRead r(crlf({"[Command]", "", "name = \"a\"", "command = x", "time = 5"}));
    ASSERT_EQ(r.doc.Comandos.size(), 1u);
    EXPECT_EQ(r.doc.Comandos[0].Nome, "a");
    EXPECT_EQ(r.doc.Comandos[0].Comando, "x");
    EXPECT_EQ(r.doc.Comandos[0].Tempo, NoTime);
}

// A header closes the window early. Without that, the first block's three lines would reach into
// the second block and take its name, and the last block would find the word "time" in a state's
// label.
TEST(CmdRead, AHeaderLineIsNeverAKeyLineOfTheBlockAbove) {
    CmdRead r(crlf({"[Command]", "name = \"a\"", "[Command]", "name = \"b\"", "command = x", "time = 3",
                    "[Command]", "name = \"c\"", "[Statedef -1]", "[State -1, time]"}));
    EXPECT_TRUE(r.warnings.empty());
    ASSERT_EQ(r.doc.Comandos.size(), 3u);
    EXPECT_EQ(r.doc.Comandos[0].Nome, "a");
    EXPECT_EQ(r.doc.Comandos[0].Comando, "");
    EXPECT_EQ(r.doc.Comandos[1].Comando, "x");
    EXPECT_EQ(r.doc.Comandos[1].Tempo, 3);
    EXPECT_EQ(r.doc.Comandos[2].Tempo, NoTime) << "the state header's \"time\" is not read";
}

TEST(CmdRead, BlocksThatCannotBeReadAreDroppedWithTheirHeadersLine) {
    // One text with the warning lines and the number of commands it must give.
    struct Case {
        std::string text;
        std::vector<int> warnings;
        std::size_t commands;
    };
    // A header with no key lines at all still counts as a command, which is why the first case
    // expects 2. 99999999999 does not fit a 32-bit int and fails just as a word does.
    const Case cases[] = {
        // A block at the end of the file has the key lines that are there.
        {crlf({"[Command]", "name = \"a\"", "command = x", "[Command]"}), {}, 2},
        {crlf({"[Command]", "name = \"a\""}), {}, 1},
        // The third key line may be the empty line that follows the file.
        {crlf({"[Command]", "name = \"a\"", "command = x"}), {}, 1},
        {crlf({"[Command]", "name = \"a\"", "command = x", "time = soon"}), {1}, 0},
        {crlf({"[Command]", "name = \"a\"", "command = x", "time = 99999999999"}), {1}, 0},
        {crlf({"[Command]", "name = \"a\"", "time = 1.5", "", "[Command]", "name = \"b\"", "time = 1", ""}), {1}, 1},
    };
    for (const auto& c : cases) {
        CmdRead r(c.text);
        EXPECT_EQ(r.warnings, c.warnings) << c.text;
        EXPECT_EQ(r.doc.Comandos.size(), c.commands) << c.text;
    }
}

// The lines between the statedef header and its first state reach none of the states: the "lost"
// lines turn up nowhere, and without a warning.
TEST(CmdRead, StatesTakeTypeValueAndTriggers) {
    CmdRead r(crlf({"[Statedef -1]", "type = lost", "value = 7", "trigger1 = lost too", "",
                    "[State -1, Run Fwd] ;c", "type = ChangeState ;run", "value = 100",
                    "triggerall = command = \"FF\"  ; kept", "", "; dropped", "  ", "Trigger1 = StateType = S",
                    "[State 5, x, y]", "type = Null",
                    "[State 5]", " type = x"}));
    EXPECT_TRUE(r.warnings.empty());
    ASSERT_EQ(r.doc.StateDefs.size(), 1u);
    const TSTDef& d = r.doc.StateDefs[0];
    EXPECT_EQ(d.Numero, -1);
    ASSERT_EQ(d.States.size(), 3u);
    EXPECT_EQ(d.States[0].Nome, "Run Fwd");
    // The comment after a type is part of the stored type, so it is there when the document is
    // saved.
    EXPECT_EQ(d.States[0].Tipo, "ChangeState ;run");
    EXPECT_EQ(d.States[0].Valor, 100);
    // Lines that are not type or value are collected as they stand, each closed with CRLF. Empty
    // lines and lines that start with a semicolon are left out, but a line of two blanks is kept.
    EXPECT_EQ(d.States[0].Triggers, "triggerall = command = \"FF\"  ; kept\r\n  \r\nTrigger1 = StateType = S\r\n");
    // The label is everything after the first comma, further commas included. The 5 in the header
    // does not matter here: the state belongs to the statedef it stands under.
    EXPECT_EQ(d.States[1].Nome, "x, y");
    EXPECT_EQ(d.States[1].Valor, 0);
    EXPECT_EQ(d.States[1].Triggers, "");
    // No comma: no label; a "type" line must begin with it.
    EXPECT_EQ(d.States[2].Nome, "");
    EXPECT_FALSE(d.States[2].Labelled);
    EXPECT_EQ(d.States[2].Tipo, "");
    // The leading blank stops this line from matching as the type key, so it falls through to the
    // triggers unchanged.
    EXPECT_EQ(d.States[2].Triggers, " type = x\r\n");
}

TEST(CmdRead, NumbersThatFailAreWarnedAndChangeNothing) {
    CmdRead r(crlf({"[Statedef x]", "[State 1, a]", "value = 3", "", "[Statedef 2]", "[State 2, b]", "value = 4",
                    "value = four", "[State 2, c]", "value = 1-2"}));
    EXPECT_EQ(r.warnings, (std::vector<int>{1, 8, 10}));
    ASSERT_EQ(r.doc.StateDefs.size(), 1u) << "the statedef with a bad number and its states are dropped";
    const TSTDef& d = r.doc.StateDefs[0];
    EXPECT_EQ(d.Numero, 2);
    ASSERT_EQ(d.States.size(), 2u);
    EXPECT_EQ(d.States[0].Valor, 4);
    EXPECT_EQ(d.States[0].Triggers, "") << "the failed line is not kept";
    // "1-2" starts with a digit but is not a number as a whole, so the field stays at its initial
    // 0.
    EXPECT_EQ(d.States[1].Valor, 0);
}

// The blank before the number is optional, a plus sign is allowed, and blanks or a comment may
// follow. A missing number, a second number after a comma, and 2147483648, one more than a 32-bit
// int can hold, are refused with one warning each.
TEST(CmdRead, StatedefNumbers) {
    struct Case {
        const char* header;
        bool read;
        int number;
    };
    const Case cases[] = {
        {"[Statedef -1]", true, -1},   {"[StateDef 200 ] ; x", true, 200}, {"  [Statedef 5]", true, 5},
        {"[Statedef5]", true, 5},      {"[Statedef +7]", true, 7},         {"[Statedef]", false, 0},
        {"[Statedef 1, 2]", false, 0}, {"[Statedef 2147483648]", false, 0},
    };
    for (const auto& c : cases) {
        CmdRead r(crlf({c.header}));
        ASSERT_EQ(r.doc.StateDefs.size(), c.read ? 1u : 0u) << c.header;
        EXPECT_EQ(r.warnings.size(), c.read ? 0u : 1u) << c.header;
        // The number of a refused header is just a filler in the table, and there is no element 0
        // to compare it with.
        if (c.read) EXPECT_EQ(r.doc.StateDefs[0].Numero, c.number) << c.header;
    }
}

// The comment of a block is gathered by walking up from its header. Empty lines are stepped over,
// leading blanks are cut, and the lines found are joined with CRLF without one at the end. The
// walk stops at the first line that has other text on it.
TEST(CmdRead, CommentsAboveHeaders) {
    CmdRead r(crlf({"; top", "", "   ; indented", "", "", "[Command]", "name = \"a\"", "command = x",
                    "time = 2 ; key comment", "", "; second", "[Command]", "name = \"b\"", "command = y", "",
                    "[Statedef -1] ; sd", "; first state", "[State -1, a]", "type = x", "value = 1",
                    "trigger1 = var(1) ;Use combo condition (above)", "", ";----", ";Light", "[State -1, b]"}));
    ASSERT_EQ(r.doc.Comandos.size(), 2u);
    EXPECT_EQ(r.doc.Comandos[0].Comentario, "; top\r\n; indented");
    // A key line keeps its trailing comment, and the walk ends there.
    EXPECT_EQ(r.doc.Comandos[0].TimeTail, "; key comment");
    EXPECT_EQ(r.doc.Comandos[1].Comentario, "; second");
    ASSERT_EQ(r.doc.StateDefs.size(), 1u);
    const TSTDef& d = r.doc.StateDefs[0];
    EXPECT_EQ(d.Comentario, "");
    // So does a header.
    EXPECT_EQ(d.HeaderEnd, "] ; sd");
    EXPECT_EQ(d.States[0].Comentario, "; first state");
    // A trigger line keeps its comment; the state below does not get a copy.
    EXPECT_EQ(d.States[1].Comentario, ";----\r\n;Light");
}

// The command's header and key lines are read as a command only; every other
// line stays with the state it stands in.
TEST(CmdRead, ACommandAmongStatesIsACommandOnly) {
    // The third line of this command's window is "trigger2 = 2". It is no command key, so it goes
    // to state a even though it lies inside the window.
    CmdRead r(crlf({"[Statedef -1]", "[State -1, a]", "type = ChangeState", "value = 1", "trigger1 = 1", "",
                    "[Command]", "name = \"late\"", "command = x", "trigger2 = 2", "[State -1, b]", "trigger1 = 3"}));
    ASSERT_EQ(r.doc.Comandos.size(), 1u);
    EXPECT_EQ(r.doc.Comandos[0].Nome, "late");
    const TSTDef& d = r.doc.StateDefs[0];
    ASSERT_EQ(d.States.size(), 2u);
    EXPECT_EQ(d.States[0].Triggers, "trigger1 = 1\r\ntrigger2 = 2\r\n");
    EXPECT_EQ(d.States[1].Triggers, "trigger1 = 3\r\n");

    // All three window lines are command keys here, so just the two lines after them go to the
    // state.
    CmdRead full(crlf({"[Statedef -1]", "[State -1, B]", "type = Null", "trigger1 = 1", "[Command]",
                       "name = \"x\"", "command = a", "time = 5", "trigger9 = 2", "ctrl = 0"}));
    ASSERT_EQ(full.doc.Comandos.size(), 1u);
    EXPECT_EQ(full.doc.Comandos[0].Tempo, 5);
    EXPECT_EQ(full.doc.StateDefs[0].States[0].Triggers, "trigger1 = 1\r\ntrigger9 = 2\r\nctrl = 0\r\n");
    // If the command's lines were also left in the triggers, the saved text would hold them twice
    // and the next read would find two commands.
    const std::string saved = full.doc.SaveToText();
    EXPECT_EQ(CmdRead(saved).doc.SaveToText(), saved);
    EXPECT_EQ(CmdRead(saved).doc.Comandos.size(), 1u) << "no second copy of the command";

    // A block that cannot be read is no command: it stays in the state, whole.
    CmdRead bad(crlf({"[Statedef -1]", "[State -1, B]", "trigger1 = 1", "[Command]", "name = \"x\"",
                      "time = soon", "ctrl = 0"}));
    EXPECT_EQ(bad.warnings, std::vector<int>{4});
    EXPECT_TRUE(bad.doc.Comandos.empty());
    EXPECT_EQ(bad.doc.StateDefs[0].States[0].Triggers,
              "trigger1 = 1\r\n[Command]\r\nname = \"x\"\r\ntime = soon\r\nctrl = 0\r\n");
}

TEST(CmdRead, SeveralStatedefsAndNoHeadersAtAll) {
    CmdRead none(crlf({"; only comments", "x = y", "[Remap]", "a = b"}));
    EXPECT_TRUE(none.doc.Comandos.empty());
    EXPECT_TRUE(none.doc.StateDefs.empty());
    EXPECT_TRUE(none.warnings.empty());

    // States are assigned by position, not by number: both [State 0, …] headers go to statedef 3,
    // the last one above them.
    CmdRead two(crlf({"[Statedef 1]", "[Statedef 2]", "[State 2, a]", "[Statedef 3]", "[State 0, b]", "[State 0, c]"}));
    ASSERT_EQ(two.doc.StateDefs.size(), 3u);
    EXPECT_EQ(two.doc.StateDefs[0].States.size(), 0u);
    EXPECT_EQ(two.doc.StateDefs[1].States.size(), 1u);
    EXPECT_EQ(two.doc.StateDefs[2].States.size(), 2u);

    CmdRead empty("");
    EXPECT_TRUE(empty.doc.StateDefs.empty());
}

// A lone LF, a lone CR and a CRLF each end a line, even mixed in one text, and the last line needs
// no end. If the CR were not counted, the command would be swallowed by the name line.
TEST(CmdRead, LineEndsOfEveryForm) {
    CmdRead r("[Command]\nname = \"a\"\rcommand = x\r\ntime = 4");
    ASSERT_EQ(r.doc.Comandos.size(), 1u);
    EXPECT_EQ(r.doc.Comandos[0].Comando, "x");
    EXPECT_EQ(r.doc.Comandos[0].Tempo, 4);
}

TEST(CmdRead, CommentsStayWithinOneBlock) {
    // Headers that carry comments, one after the other: each keeps its own,
    // and no walk copies it above the next, so nothing piles up.
    std::string text;
    // These headers have no key lines, so each block is just its header, and the line directly
    // above it is another header with a comment.
    for (int k = 0; k < 5000; ++k) text += "[Command] ;c\r\n";
    CmdRead r(text);
    ASSERT_EQ(r.doc.Comandos.size(), 5000u);
    for (std::size_t k = 0; k < r.doc.Comandos.size(); ++k) {
        ASSERT_EQ(r.doc.Comandos[k].Comentario, "") << k;
        ASSERT_EQ(r.doc.Comandos[k].HeaderEnd, "] ;c") << k;
    }
    // A comment copied from one header to the next block would make the text grow on every save,
    // which this comparison would show.
    const std::string saved = r.doc.SaveToText();
    EXPECT_EQ(CmdRead(saved).doc.SaveToText(), saved);
}
