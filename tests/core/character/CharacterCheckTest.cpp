/*
 * Builds a small character from strings and number pairs, parses it into the documents the check
 * takes, and compares the findings, rendered as text, with the exact list expected. Most cases
 * start from the same base texts, edit them in one or two places and go through check(), so an
 * extra finding fails a case just as a missing one does. Expected line numbers follow from the
 * layout of the base texts, so adding or removing a line there shifts them. The last test hands
 * over the documents itself, to take away line tables or whole documents.
 */
#include "core/character/CharacterCheck.h"

#include "core/character/EngineTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tessaron;

namespace {

// A small character held in memory, every reference of it sound: each rule's
// case changes one thing and expects exactly that rule's finding.
struct Texts {
    std::string air, cmd, cns, common;
    // Group and image number of each sprite. No frame in the base animations shows 9000,0 or
    // 5000,0, yet the base character must give no finding, so these two pairs are ones the note
    // about unshown sprites has to leave alone.
    std::vector<std::pair<int, int>> sprites = {{0, 0}, {200, 0}, {9000, 0}, {5000, 0}};
    // Group and number of each sound. No state plays 0,0, which must stay without a finding: there
    // is no note for unused sounds.
    std::vector<std::pair<int, int>> sounds = {{0, 0}, {5, 0}};
};

Texts soundCharacter() {
    Texts t;
    // Every required action shows sprite 0,0, so that pair has to stay in the sprite list or each
    // of these actions would give an error.
    for (const auto& r : engine::requiredActions())
        t.air += "[Begin Action " + std::to_string(r.number) + "]\r\n0,0, 0,0, 5\r\n";
    // Frame 0 shows sprite 200,0 and frame 1 names -1,-1, which stands for no picture and must not
    // be looked up among the sprites.
    t.air += "[Begin Action 200]\r\n200,0, 0,0, 5\r\n-1,-1, 0,0, 5\r\n";
    t.cmd = "[Command]\r\nname = \"x\"\r\ncommand = a\r\n\r\n[Statedef -1]\r\n"
            "[State -1, go]\r\ntype = ChangeState\r\nvalue = 200\r\ntrigger1 = command = \"x\"\r\n";
    t.cns = "[Statedef 200]\r\ntype = S\r\nanim = 200\r\n"
            "[State 200, snd]\r\ntype = PlaySnd\r\ntrigger1 = 1\r\nvalue = 5, 0\r\n"
            "[State 200, anim]\r\ntype = ChangeAnim\r\ntrigger1 = command != \"x\"\r\nvalue = 200\r\n"
            "[State 200, back]\r\ntype = ChangeState\r\ntrigger1 = AnimTime = 0\r\nvalue = 0\r\n";
    // State 0 is defined here alone, so the change to state 0 in c.cns is valid only when the
    // check looks through the common states as well.
    t.common = "[Statedef 0]\r\ntype = S\r\n";
    return t;
}

void replace(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// The documents of the texts, read with their lines, as the check takes them.
struct Character {
    TDefinition def;
    TAIR air;
    AirLines airLines;
    TSFF sff;
    TSND snd;
    TCMD cmd;
    CommandFileLines cmdLines;
    TCNS cns, common;
    CommandFileLines cnsLines, commonLines;

    explicit Character(const Texts& t) {
        def.sprite = "c.sff";
        def.sound = "c.snd";
        def.anim = "c.air";
        def.cmd = "c.cmd";
        // One file serves both keys, as the constants and as the states.
        def.cns = def.st = "c.cns";
        def.stcommon = "common1.cns";
        // The line table is filled during parsing; it is what lets a finding say c.air:121 and not
        // just c.air.
        air.LoadFromText(t.air, {}, &airLines);
        for (auto [g, n] : t.sprites) {
            auto& s = *sff.Sprites.emplace_back(std::make_unique<TSFFSprite>());
            s.Group = std::uint16_t(g);
            s.ImageNo = std::uint16_t(n);
        }
        for (auto [g, n] : t.sounds) snd.Sounds.push_back({0, 0, g, n, std::nullopt});
        cmd.LoadFromText(t.cmd, {}, &cmdLines);
        cns.LoadFromText(t.cns, {}, &cnsLines);
        common.LoadFromText(t.common, {}, &commonLines);
    }

    // Hands out pointers into this object, so the Character must outlive the result and every
    // check made with it.
    CharacterDocuments documents() const {
        CharacterDocuments d;
        // The path need not exist, since the documents are already in memory; findings show just
        // its last part, c.def.
        d.defFile = "/chars/c/c.def";
        d.definition = &def;
        d.air = &air;
        d.airLines = &airLines;
        d.sff = &sff;
        d.snd = &snd;
        d.cmd = &cmd;
        d.cmdLines = &cmdLines;
        // The document travels together with its line table, so that both always describe the same
        // file.
        d.cns = {&cns, &cnsLines};
        d.common = {&common, &commonLines};
        return d;
    }
};

// Turns findings into their printed form, so that one comparison covers level, file, line, item,
// message and order.
std::vector<std::string> lines(const std::vector<Finding>& findings) {
    std::vector<std::string> out;
    for (const Finding& f : findings) out.push_back(findingLine(f));
    return out;
}

// The temporary Character lives until the end of the full expression, so the pointers from
// documents() stay valid while the check runs.
std::vector<std::string> check(const Texts& t) { return lines(checkCharacter(Character(t).documents())); }

}  // namespace

// The baseline for the other tests: if the unchanged character gave a finding, it would show up in
// every case below as well.
TEST(CharacterCheck, ASoundCharacterHasNoFindings) { EXPECT_EQ(check(soundCharacter()), std::vector<std::string>{}); }

TEST(CharacterCheck, EachRuleGivesItsFinding) {
    struct Case {
        const char* what;
        std::function<void(Texts&)> change;
        std::vector<std::string> expected;
    };
    // The action 200 of the sound character stands after the 59 required ones, two lines each.
    const std::string a200 = "c.air:119";
    const std::vector<Case> cases = {
        {"a frame names a sprite the SFF lacks",
         [](Texts& t) { replace(t.air, "-1,-1, 0,0, 5", "200,9, 0,0, 5"); },
         {"erro: c.air:121: ação 200 frame 1: o sprite 200,9 não está em c.sff"}},
        {"two actions of one number",
         [](Texts& t) { t.air += "\r\n[Begin Action 200]\r\n200,0, 0,0, 1\r\n"; },
         {"erro: c.air:123: ação 200: uma ação antes dela tem o mesmo número (linha 119); o engine usa só "
          "uma delas"}},
        {"a sprite pair twice",
         [](Texts& t) { t.sprites.push_back({200, 0}); },
         {"aviso: c.sff: sprite 200,0: o sprite no índice 1 tem o mesmo par; o engine encontra só um deles"}},
        {"a sound pair twice",
         [](Texts& t) { t.sounds.push_back({5, 0}); },
         {"aviso: c.snd: som 5,0: o som no índice 1 tem o mesmo par; o engine encontra só um deles"}},
        {"a statedef's anim", [](Texts& t) { replace(t.cns, "anim = 200", "anim = 201"); },
         {"erro: c.cns:3: statedef 200: a ação 201 não está em c.air"}},
        {"ChangeAnim", [](Texts& t) { replace(t.cns, "value = 200", "value = 201 ;x"); },
         {"erro: c.cns:11: estado 200, anim: a ação 201 não está em c.air"}},
        {"ChangeAnim2",
         [](Texts& t) {
             // Lower case and a trailing comment must not keep the type from being recognised.
             replace(t.cns, "type = ChangeAnim", "type = changeanim2 ;theirs");
             replace(t.cns, "value = 200", "value = 7");
         },
         {"erro: c.cns:11: estado 200, anim: a ação 7 não está em c.air"}},
        {"PlaySnd", [](Texts& t) { replace(t.cns, "value = 5, 0", "value = 5,1"); },
         {"erro: c.cns:7: estado 200, snd: o som 5,1 não está em c.snd"}},
        {"ChangeState in the states file", [](Texts& t) { replace(t.cns, "value = 0", "value = 999"); },
         {"erro: c.cns:15: estado 200, back: o estado 999 não está definido em nenhum arquivo de estados"}},
        {"a state named in the 8-bit code page",
         [](Texts& t) {
             // The byte E0 is "à" in Windows-1252; the finding must carry it as UTF-8, the two
             // bytes C3 A0.
             replace(t.cns, "[State 200, back]", "[State 200, volta \xE0]");
             replace(t.cns, "value = 0", "value = 999");
         },
         {"erro: c.cns:15: estado 200, volta \xC3\xA0: o estado 999 não está definido em nenhum arquivo de estados"}},
        {"a state whose header has no label",
         [](Texts& t) {
             // Without a label the finding names the state by its number alone, with no comma
             // after it.
             replace(t.cns, "[State 200, back]", "[State 200]");
             replace(t.cns, "value = 0", "value = 999");
         },
         {"erro: c.cns:15: estado 200: o estado 999 não está definido em nenhum arquivo de estados"}},
        {"SelfState",
         [](Texts& t) {
             // State 0 would be found in the common states, so the number has to change too; 1 is
             // defined in neither file.
             replace(t.cns, "type = ChangeState", "type = SelfState");
             replace(t.cns, "value = 0", "value = 1");
         },
         {"erro: c.cns:15: estado 200, back: o estado 1 não está definido em nenhum arquivo de estados"}},
        {"ChangeState in the command file", [](Texts& t) { replace(t.cmd, "value = 200", "value = 210"); },
         {"erro: c.cmd:8: estado -1, go: o estado 210 não está definido em nenhum arquivo de estados"}},
        {"a command a trigger names", [](Texts& t) { replace(t.cmd, "command = \"x\"", "Command=\"y\""); },
         {"erro: c.cmd:9: estado -1, go: o comando \"y\" não está em c.cmd"}},
        {"a command compared with !=",
         [](Texts& t) { replace(t.cns, "command != \"x\"", "command != \"x\" && command = \"X\""); },
         {"erro: c.cns:10: estado 200, anim: o comando \"X\" não está em c.cmd"}},
        {"a command only compared with !=", [](Texts& t) { replace(t.cns, "command != \"x\"", "command!= \"y\""); },
         {"erro: c.cns:10: estado 200, anim: o comando \"y\" não está em c.cmd"}},
        {"an action the engine requires",
         [](Texts& t) { replace(t.air, "[Begin Action 5300]\r\n0,0, 0,0, 5\r\n", ""); },
         {"aviso: c.air: ação 5300: o engine usa esta ação (tonto) e c.air não a tem"}},
        {"a sprite no frame shows", [](Texts& t) { t.sprites.push_back({7, 1}); },
         {"nota: c.sff: sprite 7,1: nenhum frame de c.air o mostra"}},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that no edit carries over into the next one.
        Texts t = soundCharacter();
        c.change(t);
        EXPECT_EQ(check(t), c.expected) << c.what;
    }
}

TEST(CharacterCheck, OnlyLiteralValuesOfTheCharactersOwnFilesAreChecked) {
    // Pairs of a text in c.cns and its replacement; none of the replacements may lead to a
    // finding, although several name numbers or commands the character lacks.
    const std::vector<std::pair<std::string, std::string>> quiet = {
        {"value = 5, 0", "value = F5, 1"},          // the engine's common sounds
        {"value = 5, 0", "value = S5, 1"},
        {"value = 5, 0", "value = var(1), 0"},      // expressions are not evaluated
        {"value = 200", "value = ifelse(1, 201, 202)"},
        {"value = 0", "value = var(3)"},
        {"anim = 200", "anim = 200 + var(1)"},
        {"trigger1 = 1", "trigger1 = mycommand = \"none\""},
        {"trigger1 = 1", "ctrl = command = \"none\""},  // not a trigger
        // A state that tests whether the action is there plays it on purpose.
        {"value = 200", "value = 5052\r\ntrigger2 = SelfAnimExist (5052)"},
    };
    for (const auto& [from, to] : quiet) {
        Texts t = soundCharacter();
        replace(t.cns, from, to);
        EXPECT_EQ(check(t), std::vector<std::string>{}) << to;
    }
    // The common states file is the engine's, shared by its characters: it is not checked.
    Texts t = soundCharacter();
    // Action 4444 and the command "none" exist nowhere, so either would be reported if this file
    // were checked; its state 0 must still count as defined.
    t.common += "[State 0, a]\r\ntype = ChangeAnim\r\nvalue = 4444\r\ntrigger1 = command = \"none\"\r\n";
    EXPECT_EQ(check(t), std::vector<std::string>{});
}

TEST(CharacterCheck, DocumentsWithoutLinesAndMissingDocuments) {
    Texts t = soundCharacter();
    replace(t.air, "-1,-1, 0,0, 5", "200,9, 0,0, 5");
    replace(t.cmd, "value = 200", "value = 210");
    // Kept in a variable because the documents below point into it through several checks.
    const Character c(t);
    // As a window gives its edited documents: items and messages, no lines.
    CharacterDocuments d = c.documents();
    // Only the line tables go; the same two faults must be found, now without a number after the
    // file name.
    d.airLines = nullptr;
    d.cmdLines = nullptr;
    std::vector<Finding> found = checkCharacter(d);
    // Stops here on a wrong count, since the lines below index both findings.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(findingLine(found[0]), "erro: c.air: ação 200 frame 1: o sprite 200,9 não está em c.sff");
    EXPECT_EQ(found[0].fileKind, CharacterFileKind::Animations);
    EXPECT_EQ(found[0].item.kind, FindingItem::Kind::Frame);
    // Action 200 was written last, so its index is the count of actions less one; sub is the
    // frame, counted from zero.
    EXPECT_EQ(found[0].item.index, int(c.air.Actions.size()) - 1);
    EXPECT_EQ(found[0].item.sub, 1);
    EXPECT_EQ(findingLine(found[1]), "erro: c.cmd: estado -1, go: o estado 210 não está definido em nenhum arquivo de estados");
    EXPECT_EQ(found[1].item.kind, FindingItem::Kind::State);
    // For a state, index is the position of the Statedef in the document and sub that of the state
    // within it, not the numbers written in the file: -1 sits at index 0.
    EXPECT_EQ(found[1].item.index, 0);
    EXPECT_EQ(found[1].item.sub, 0);

    // Without the SFF nothing about sprites; without the common states no state numbers.
    d.sff = nullptr;
    // With the common states unread, state 210 can no longer be called undefined, as it might be
    // defined there; the error gives way to a note that the numbers were not verified.
    d.common = {};
    d.files.push_back({{"stcommon", CharacterFileKind::CommonStates, "common1.cns", "/nowhere/common1.cns"},
                       OpenedFile::Outcome::Failed, "gone", {}});
    EXPECT_EQ(lines(checkCharacter(d)),
              (std::vector<std::string>{"aviso: common1.cns: o arquivo que \"stcommon\" indica não existe (procurado "
                                        "em /nowhere/common1.cns, ao lado do char e na pasta de dados do engine)",
                                        "nota: c.def: os números de estado de ChangeState e SelfState não foram "
                                        "verificados: common1.cns não foi lido"}));
}
