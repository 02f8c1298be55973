// What the documents do not read stays in a save: small files written to the
// documentation of today's engines (the 1.0 and 1.1 releases' command files,
// Ikemen GO's "Character features" page for the rest), each key or section
// under the header it stood under.
#include "CommandsTesting.h"

#include "ContentLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tessaron;
using tessaron::testing::crlf;
using tessaron::testing::normalContent;

namespace {

// Read, save, read again: the same document, the same bytes on a second
// save, and every content line of the source in the saved text. Returns the save.
template <class Doc>
std::string expectKeptWhole(const std::string& source) {
    Doc doc;
    doc.LoadFromText(source);
    const std::string saved = doc.SaveToText();
    const auto missing = tessaron::testing::missingContentLines(source, saved);
    EXPECT_TRUE(missing.empty()) << tessaron::testing::describeMissing(missing) << "\nsaved:\n" << saved;
    Doc back;
    back.LoadFromText(saved);
    EXPECT_TRUE(back == doc) << "read again, the document differs; saved:\n" << saved;
    EXPECT_EQ(back.SaveToText(), saved) << "a second save changes the bytes";
    return saved;
}

// The nearest line above `line` in text that begins with `start` (both as
// the content comparison sees them); empty when there is none.
std::string nearestAbove(const std::string& text, const char* line, const char* start) {
    std::string found;
    for (std::string_view l : tessaron::testing::contentSplit(text)) {
        const std::string content = normalContent(l);
        if (content == normalContent(line)) return found;
        if (content.starts_with(normalContent(start))) found = std::string(l);
    }
    ADD_FAILURE() << line << " is not in the text";
    return {};
}

struct Placed {
    const char* line;
    const char* under;  // the header above it (none: empty), or for a command's parameter its name line
};

struct Case {
    const char* what;
    bool commandFile;
    std::string text;
    std::vector<Placed> placed;
};

}  // namespace

TEST(CommandsKept, WhatTodaysEnginesReadStaysWhereItStood) {
    const std::vector<Case> cases = {
        {"[Constants], Ikemen GO's own constants", false,
         crlf({"[Data]", "life = 1000", "", "[Constants]", "Default.Attack.LifeToPowerMul = 0.7",
               "Super.TargetDefenceMul = 1.5", "Input.PauseOnHitPause = 1", "", "[Statedef 0]", "type = S"}),
         {{"Default.Attack.LifeToPowerMul = 0.7", "[Constants]"}, {"Input.PauseOnHitPause = 1", "[Constants]"}}},
        {"[Constants] and a statedef numbered by one of them", false,
         crlf({"[Constants]", "TagInState = 5600", "", "[StateDef const(TagInState)]", "type = S"}),
         {{"TagInState = 5600", "[Constants]"}, {"type = S", "[StateDef const(TagInState)]"}}},
        {"[RemapPreset X]: sprite remaps prepared in the constants file", false,
         crlf({"[Movement]", "yaccel = .44", "", "[RemapPreset Claw]", "5000,0 = 5000,100", "5071,10 = 5071,110", "",
               "[RemapPreset ClawAndMask]", "5000,0 = 5000,200", "", "[Statedef 0]"}),
         {{"5071,10 = 5071,110", "[RemapPreset Claw]"}, {"5000,0 = 5000,200", "[RemapPreset ClawAndMask]"}}},
        {"[Data] dizzypoints and guardpoints", false,
         crlf({"[Data]", "life = 1000", "dizzypoints = 900", "guardpoints = 800", "attack = 100", "[Size]"}),
         {{"dizzypoints = 900", "[Data]"}, {"guardpoints = 800", "[Data]"}}},
        {"[Size] attack.dist.width beside attack.dist", false,
         crlf({"[Size]", "attack.dist = 160", "attack.dist.width = 160, 40", "proj.attack.dist.width = 90, 10",
               "[Velocity]"}),
         {{"attack.dist.width = 160, 40", "[Size]"}, {"proj.attack.dist.width = 90, 10", "[Size]"}}},
        {"lines above the first section", false,
         crlf({"; made for the 1.1 release", "localcoord = 320, 240", "[Data]", "life = 1000"}),
         {{"localcoord = 320, 240", ""}}},
        {"buffer.hitpause, a command's parameter, and its default", true,
         crlf({"[Remap]", "x = x", "", "[Defaults]", "command.time = 15", "command.buffer.time = 1",
               "command.buffer.hitpause = 1", "", "[Command]", "name = \"Super Attack\"",
               "command = ~D, DF, F, D, DF, F, y", "time = 60", "steptime = 10", "buffer.hitpause = 0", "",
               "[Command]", "name = \"x\"", "command = x", "buffer.hitpause = 0", "time = 1", "", "[Statedef -1]"}),
         {{"command.buffer.hitpause = 1", "[Defaults]"},
          {"steptime = 10", "name = \"Super Attack\""},
          {"time = 1", "name = \"x\""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string saved = c.commandFile ? expectKeptWhole<TCMD>(c.text) : expectKeptWhole<TCNS>(c.text);
        for (const Placed& p : c.placed) {
            const char* start = std::string_view(p.under).starts_with("name") ? "name" : "[";
            EXPECT_EQ(normalContent(nearestAbove(saved, p.line, start)), normalContent(p.under)) << p.line << "\n" << saved;
        }
    }
}

// A state's kept lines come back in the order the save writes them: a type
// line that a later one replaces goes before the state's own lines, ahead of
// a comment kept among its triggers.
TEST(CommandsKept, LinesKeptAmongAStatesOwnReadBackAsTheyWereSaved) {
    const std::string state = "trigger1 = 1\r\n; about the second\r\ntrigger2 = time > 2\r\ntype = Null\r\n"
                              "type = ChangeState\r\n";
    expectKeptWhole<TCNS>("[Statedef 0]\r\n[State 0, a]\r\n" + state + "value = 5\r\n");
    expectKeptWhole<TCMD>("[Statedef -1]\r\n[State -1, a]\r\n" + state + "value = 5\r\nvalue = 6\r\n");
}

// The command file's state value is a whole number; a "value" line that
// gives an expression (the engine's 1.0 characters do) is warned about and
// stays the state's value line: no "value = 0" is written before it.
TEST(CommandsKept, AnExpressionStaysTheStatesValue) {
    const std::string expression = "value =  Cond(random < 300,218,200) ;which";
    const std::string text = crlf({"[Statedef -1]", "[State -1, a]", "type = ChangeState", "trigger1 = ctrl"}) +
                             expression + "\r\n";
    std::vector<int> warnings;
    TCMD doc;
    doc.LoadFromText(text, [&](int line) { warnings.push_back(line); });
    EXPECT_EQ(warnings, std::vector<int>{5});
    const std::string saved = expectKeptWhole<TCMD>(text);
    EXPECT_NE(saved.find("type = ChangeState\r\n" + expression + "\r\ntrigger1 = ctrl\r\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("value = 0"), std::string::npos) << saved;

    // Beside a whole number, either one first: both lines stay, in their order.
    for (const auto& [first, second] : {std::pair{expression, std::string("value = 200")},
                                        std::pair{std::string("value = 200"), expression}}) {
        const std::string both = crlf({"[Statedef -1]", "[State -1, a]", "type = ChangeState"}) + first + "\r\n" +
                                 second + "\r\n";
        const std::string out = expectKeptWhole<TCMD>(both);
        EXPECT_LT(out.find(first), out.find(second)) << out;
    }
}
