// A definition keeps the lines of its file: what the values do not hold stays
// where it was, whichever file a save goes to.
#include "core/definition/Definition.h"

#include "ContentLines.h"
#include "DefinitionTesting.h"
#include "core/common/FileIO.h"
#include "core/definition/IniFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace tessaron;
using tessaron::testing::describeMissing;
using tessaron::testing::missingContentLines;

namespace {

const std::string& kToday = tessaron::testing::kDefinitionToday;

TDefinition read(const std::string& text) { return tessaron::testing::readDefinitionText(text); }

// Read, save, read: the same document, a second save the same bytes, every
// content line of the source in the saved text.
void expectLossless(const std::string& source, const char* what) {
    SCOPED_TRACE(what);
    const TDefinition first = read(source);
    const std::string saved = definitionText(first);
    const TDefinition again = read(saved);
    EXPECT_EQ(again, first);
    EXPECT_EQ(definitionText(again), saved) << "a second save changes nothing";
    // Looks at the source text itself. A line that the reader dropped would be absent from both
    // definitions, and the comparisons above would still pass.
    const auto missing = missingContentLines(source, saved);
    EXPECT_TRUE(missing.empty()) << describeMissing(missing);
}

// A DEF of the engine's later releases, with what the values do not hold:
// a byte order mark, a localized group, unknown keys and sections, a repeated
// section, a line that is no key, comments everywhere, LF and CR LF line ends.
const std::string kModern =
    "\xEF\xBB\xBF; Definition file\r\n"
    "[Info]\r\n"
    "name = \"Anko\"          ;Name of character\r\n"
    "displayname = \"Anko\"   ;shown\r\n"
    "mugenversion = 1.1\r\n"
    "localcoord = 320,240     ;Local coordinate space\r\n"
    "                         ;Numbering starts from 1\r\n"
    "[ja.Info]\r\n"
    "name = \"\xE3\x82\xA2\xE3\x83\xB3\xE3\x82\xB3\"\r\n"
    "[Files]\n"
    "cmd = anko.cmd ;Command set\n"
    "cns = anko.cns\n"
    "st = anko.cns\n"
    "stcommon = common1.cns\n"
    "sprite = anko.sff\n"
    "pal1 = anko.act ;Palettes\n"
    "st1 = ankoA.cns ;more states\n"
    "ai = anko.ai\n"
    "not a key line\n"
    "\n"
    "[Palette Keymap]\r\n"
    "x = 1 ;Press X for palette 1\r\n"
    ";x2 = 7\r\n"
    "[Info]\r\n"
    "name = \"second, not read\"\r\n"
    "[Arcade]\r\n"
    "intro.storyboard = intro.def  ;intro\r\n"
    "ending.storyboard =\r\n"
    "[xx.Arcade]\r\n"
    "intro.storyboard = intro_xx.def\r\n";

}  // namespace

TEST(DefinitionKept, SavesLoseNothing) {
    // Each source has something that a save could easily drop or alter: a last line without an
    // end, lone CRs, keys before the first section, or blanks and quotes that belong to a value
    // and would be lost on a bare line.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a DEF of today", kModern},
        {"no file", ""},
        {"a storyboard", "[SceneDef]\r\nspr = intro.sff\r\n\r\n[Scene 0]\r\nfadein.time = 20\r\nlayer0.anim = 0\r\n"
                         "[Begin Action 0]\r\n0,0, 0,0, -1\r\n"},
        {"keys before any section", "localcoord = 1\r\n[Info]\r\nname=x\r\n"},
        {"a quoted value holding ';'", "[Info]\r\nname = \"a;b\"\r\nauthor = \"me\" ; the author\r\n"},
        {"an unquoted [Info] value before a comment", "[Info]\r\nname = Kung Fu Man ;Name\r\n"},
        {"a last line without line end", "[Files]\r\nsprite = a.sff ;the sprites"},
        {"lone CR line ends", "[Files]\rsprite = a.sff\rst2 = b.cns ;two\r"},
        // Values of unquoted keys that a bare line would not give back.
        {"a blank before a value in quotes", "[Files]\r\npal3 = \" a.act\"\r\n"},
        {"quotes of the value's own", "[Files]\r\nsprite = \"'x'\"\r\n"},
        {"blanks inside quotes closed before a comment", "[Files]\r\npal4= \"a.act\"   \"  ;c\r\n"},
        {"commented-out section", "[Files]\r\nsprite=a.sff\r\n;[Arcade]\r\n;intro.storyboard = intro.def\r\n"},
        {"an empty value in quotes before a comment", "[Files]\r\npal3 = \"\" ;\r\nsound = \"\"   ;none\r\n"},
    };
    for (const auto& [what, text] : cases) expectLossless(text, what);
}

TEST(DefinitionKept, ASaveToAnotherFileKeepsTheLinesRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString from = dir.filePath("anko.def");
    const QString to = dir.filePath("copy.def");
    writeFileAtomic(from, kModern);
    // The target has content of its own, to show that the lines come from the file that was opened
    // and not from the one saved over.
    writeFileAtomic(to, std::string("[Other]\r\nold = 1\r\n"));
    TDefinition def;
    OpenDEF(def, from, kToday);
    EXPECT_EQ(def.name, "Anko");
    EXPECT_EQ(def.st1, "ankoA.cns");
    // The first [Info], [Files] and [Arcade] supply the values and are not listed. The second
    // [Info] is listed as kept, which is why the name read is "Anko" and not the later one.
    // Sections with a language prefix count as sections of their own.
    EXPECT_EQ(keptSections(def), (std::vector<std::string>{"ja.Info", "Palette Keymap", "Info", "xx.Arcade"}));

    def.name = "Anko M.";
    def.st1 = "ankoB.cns";
    WriteDEF(def, to);
    const std::string saved = readWholeTextFile(to);
    // The byte order mark stays in front. The edited line loses the blanks around its equals sign
    // but keeps the ten blanks before its comment.
    EXPECT_TRUE(saved.starts_with("\xEF\xBB\xBF; Definition file\r\n[Info]\r\n"
                                  "name=\"Anko M.\"          ;Name of character\r\n"));
    // [Files] uses bare LF in the source, and the rewritten st1 line keeps that end although other
    // sections use CR LF. The unknown key after it is not touched.
    EXPECT_NE(saved.find("\nst1=ankoB.cns ;more states\nai = anko.ai\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("old = 1"), std::string::npos) << "the file saved over is replaced";
    // Only the two values edited are not as they were.
    const auto missing = missingContentLines(kModern, saved);
    // Two values were edited, so exactly two source lines may be gone; they are reported in the
    // order of the source.
    ASSERT_EQ(missing.size(), 2u) << describeMissing(missing);
    EXPECT_EQ(missing[0].text, "name = \"Anko\"          ;Name of character");
    EXPECT_EQ(missing[1].text, "st1 = ankoA.cns ;more states");

    TDefinition back;
    OpenDEF(back, to, kToday);
    EXPECT_EQ(back, def);
}

TEST(DefinitionKept, ANewDefinitionSavedOverAFileKeepsThatFilesLines) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("char.def");
    writeFileAtomic(target, std::string("; mine\r\n[Info]\r\nname = \"Old\" ;x\r\n[Custom]\r\nk = v\r\n"));
    TDefinition def;
    // A definition made by NovoDEF has no file lines of its own, so the save takes over those of
    // the target. This is the opposite of the test above, where the lines read from one file
    // replace those of another.
    NovoDEF(def, kToday);
    def.name = "New";
    WriteDEF(def, target);
    const std::string saved = readWholeTextFile(target);
    // The new name goes into the line already there, in front of its old comment.
    EXPECT_TRUE(saved.starts_with("; mine\r\n[Info]\r\nname=\"New\" ;x\r\n")) << saved;
    EXPECT_NE(saved.find("[Custom]\r\nk = v\r\n"), std::string::npos);
}

TEST(DefinitionKept, StateFilesStandBesideSt) {
    struct Case {
        const char* what;
        std::string source;
        // Pairs of a pointer to a member and a value, so a row can say which fields to change
        // after its source is read.
        std::vector<std::pair<std::string TDefinition::*, std::string>> set;
        std::string expectedFiles;  // the [Files] section written
    };
    // The end shared by most of the expected sections; the row whose source has a stcommon line
    // spells its section out.
    const std::string tail = "stcommon=\r\npal1=\r\npal2=\r\npal3=\r\npal4=\r\npal5=\r\npal6=\r\npal7=\r\npal8=\r\n"
                             "pal9=\r\npal10=\r\npal11=\r\npal12=\r\n";
    // In the third row st0 goes right after st, and st7 after st5, the nearest state file before
    // it in number, even though sprite stands between st and st5. Keys the source lacks, such as
    // sound, follow at the end. The first and last rows show the difference between a state file
    // that had no line, which gets none, and one that is emptied, whose line and comment stay.
    const std::vector<Case> cases = {
        {"unused: not written", "", {}, "sprite=\r\nsound=\r\nanim=\r\ncmd=\r\ncns=\r\nst=\r\n" + tail},
        {"a new file: in the order of the engine", "", {{&TDefinition::st9, "z.cns"}, {&TDefinition::st2, "b.cns"}},
         "sprite=\r\nsound=\r\nanim=\r\ncmd=\r\ncns=\r\nst=\r\nst2=b.cns\r\nst9=z.cns\r\n" + tail},
        {"added after the state file before it",
         "[Files]\r\ncns = a.cns\r\nst = a.cns ;states\r\nstcommon = c.cns\r\nsprite = a.sff\r\nst5 = e.cns\r\n",
         {{&TDefinition::st0, "0.cns"}, {&TDefinition::st7, "7.cns"}},
         "cns=\r\nst= ;states\r\nst0=0.cns\r\nstcommon=\r\nsprite=\r\nst5=e.cns\r\nst7=7.cns\r\nsound=\r\n"
         "anim=\r\ncmd=\r\npal1=\r\npal2=\r\npal3=\r\npal4=\r\npal5=\r\npal6=\r\npal7=\r\npal8=\r\npal9=\r\npal10=\r\n"
         "pal11=\r\npal12=\r\n"},
        {"emptied: its line stays, empty", "[Files]\r\nst=a.cns\r\nst1 = b.cns ;b\r\n", {{&TDefinition::st1, ""}},
         "st=\r\nst1= ;b\r\nsprite=\r\nsound=\r\nanim=\r\ncmd=\r\ncns=\r\n" + tail},
    };
    for (const Case& c : cases) {
        TDefinition def = read(c.source);
        // Set before the other files are emptied below; that loop passes over keys marked
        // onlyWhenUsed, so the state files set here survive it.
        for (const auto& [field, value] : c.set) def.*field = value;
        // The other files empty, so that the section shows only the placement.
        for (const DefinitionKey& k : definitionKeys())
            if (k.section == std::string("Files") && !k.onlyWhenUsed) def.*k.field = "";
        // The palettes are a list and not among the fields emptied by the loop. Twelve empty
        // entries still give twelve written lines, "pal1=" to "pal12=".
        def.pal.assign(12, "");
        const std::string out = definitionText(def);
        const auto from = out.find("[Files]\r\n");
        ASSERT_NE(from, std::string::npos) << c.what;
        const auto to = out.find('[', from + 1);
        // "[Files]" and its CR LF are 9 characters, so the text compared starts after them. If no
        // section follows, to is npos and the length runs past the end, which substr cuts to what
        // is there.
        EXPECT_EQ(out.substr(from + 9, to - from - 9), c.expectedFiles) << c.what;
        EXPECT_TRUE(sameValues(read(out), def)) << c.what;
    }
}

TEST(DefinitionKept, PalettesTakenOutOfTheListLeaveTheFile) {
    // pal13 lies outside the twelve palettes a definition holds, so it is an unknown key and its
    // line must stay.
    TDefinition def = read("[Files]\r\npal1 = a.act ;first\r\npal2 = b.act\r\npal3 = c.act\r\npal13 = m.act\r\n");
    // The length of the list matters: an empty entry would keep its line as "pal2=", but entries
    // past the end lose their lines, here those of pal2 and pal3 with b.act and c.act.
    def.pal = {"x.act"};
    const std::string out = definitionText(def);
    EXPECT_NE(out.find("[Files]\r\npal1=x.act ;first\r\npal13 = m.act\r\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("b.act"), std::string::npos);
    EXPECT_EQ(out.find("c.act"), std::string::npos);
    const TDefinition back = read(out);
    // Reading fills the list up again, so pal[1] exists and is empty.
    EXPECT_EQ(back.pal[0], "x.act");
    EXPECT_EQ(back.pal[1], "") << "the palette taken out does not come back";
}

// A comment is kept only where the line reads as it would without it.
TEST(DefinitionKept, ACommentThatWouldChangeTheValueIsNotKept) {
    struct Case {
        const char* what;
        std::string source;
        std::string line;  // the key's line as saved
    };
    // With its opening quote this makes 2047 characters, exactly what the reader takes, so the
    // closing quote falls just outside.
    const std::string n2046(2046, 'N');
    // In the first row the value read therefore begins with a quote that has no partner. The save
    // puts its own pair around it, which gives the two quotes after the equals sign, and ";long"
    // is dropped. In the second row a kept comment would make the line's value both begin and end
    // with a quote, and it would read as one quoted text. In the third the semicolon cuts the
    // value even inside quotes: "a " is the value, and ";b" moves behind the closing quote.
    const std::vector<Case> cases = {
        {"past the reader's 2047 characters", "[Info]\r\nname = \"" + n2046 + "\" ;long\r\n",
         "name=\"\"" + n2046 + "\""},
        {"a comment that would close the quotes the value opens", "[Info]\r\nname = x ;say \"hi\"\r\n",
         "name=\"x \""},
        {"kept inside the quotes of a value quoted whole", "[Info]\r\nname = \"a ;b\"\r\n", "name=\"a \" ;b"},
    };
    for (const Case& c : cases) {
        const TDefinition first = read(c.source);
        const std::string saved = definitionText(first);
        // The CR LF on both sides makes this a match of the whole line, so a comment still hanging
        // on it would fail. The message shows 200 characters because the first row's text runs to
        // over 2000.
        EXPECT_NE(saved.find("\r\n" + c.line + "\r\n"), std::string::npos) << c.what << "\n" << saved.substr(0, 200);
        const TDefinition again = read(saved);
        // The point of dropping a comment: the line written must give back the value that was
        // read, blanks and stray quote included.
        EXPECT_EQ(again, first) << c.what;
        EXPECT_EQ(definitionText(again), saved) << c.what;
    }
}
