/*
 * Takes a character definition from text to TDefinition and back, and compares both the values and
 * the text that comes out. read() parses a text, and written() writes a definition into an IniFile
 * and returns its text, so many tests need no disk. The tests that call OpenDEF or WriteDEF on
 * real paths do so in a QTemporaryDir of their own. The tests share no changing state, so they can
 * run in any order.
 */
#include "core/definition/Definition.h"

#include "DefinitionTesting.h"
#include "core/common/Error.h"
#include "core/common/FileIO.h"
#include "core/common/Product.h"
#include "core/definition/IniFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace tessaron;

namespace {

const std::string& kToday = tessaron::testing::kDefinitionToday;

TDefinition read(const std::string& text) { return tessaron::testing::readDefinitionText(text); }

// Works in memory: an empty `existing` stands for a new file, other text for the file being saved
// over, whose unrelated lines must come out again in the result.
std::string written(const TDefinition& def, const std::string& existing = {}) {
    IniFile ini(existing);
    writeDefinition(def, ini);
    return ini.text();
}

// Writing puts this section first in a new file, but after the kept sections when it saves over a
// file that lacks it.
std::string headerSection() {
    return std::string("[Criado no ") + product::kName + "]\r\nHome Page=" + product::kWebAddress +
           "\r\nE-mail=" + product::kAuthorEmail + "\r\n";
}

}  // namespace

TEST(Definition, StartNovoAndMissingFileDefaults) {
    TDefinition start;
    EXPECT_EQ(start.versiondate, "");
    EXPECT_EQ(start.mugenversion, "04,14,2001");
    EXPECT_EQ(start.pal_defaults, "1,2,3,4,5");
    EXPECT_TRUE(start.pal.empty());

    // Filled with a name and a palette first, so the comparison below also proves that NovoDEF
    // clears old values and doesn't just set the date.
    TDefinition novo = read("[Info]\r\nname=x\r\n[Files]\r\npal1=a.act\r\n");
    NovoDEF(novo, kToday);
    TDefinition expected = start;
    expected.versiondate = kToday;
    EXPECT_EQ(novo, expected);

    QTemporaryDir dir;
    TDefinition fromMissing = novo;
    fromMissing.sprite = "old.sff";
    OpenDEF(fromMissing, dir.filePath("missing.def"), kToday);
    expected.mugenversion = "";  // a missing "mugenversion" reads empty, unlike "Novo"
    // Reading gives twelve palette slots, empty where the text has none, while a TDefinition that
    // was just created has an empty list.
    expected.pal.assign(12, "");
    EXPECT_EQ(fromMissing, expected);
    // A file without the sections gives the defaults, and keeps what it holds.
    const TDefinition other = read("[Other]\r\nname=x\r\n");
    // Both checks hold at once because sameValues leaves out the kept sections while == takes them
    // in: [Other] alone makes the two differ.
    EXPECT_TRUE(sameValues(other, expected));
    EXPECT_NE(other, expected);
    EXPECT_EQ(keptSections(other), std::vector<std::string>{"Other"});
}

TEST(Definition, ReadsValuesByTheDefinitionRules) {
    struct Case {
        const char* what;
        std::string line;  // under its section
        const char* section;
        std::string TDefinition::*field;
        std::string expected;
    };
    // `name = Kung Fu Man ;Name` is cut at the semicolon and keeps the blank before it, but
    // `kfm.sff ;Sprite` under [Files] loses that blank. In `"a;b"` the semicolon cuts although it
    // is quoted, which leaves a. In `"x ;y` no closing quote pairs with the first, so the quote
    // stays.
    const std::vector<Case> cases = {
        {"quoted name with blanks around =", "name = \"Kung Fu Man\"", "Info", &TDefinition::name, "Kung Fu Man"},
        {"file name before a comment", "sprite = kfm.sff ;Sprite", "Files", &TDefinition::sprite, "kfm.sff"},
        {"[Info] keeps the blank before a comment", "name = Kung Fu Man ;Name", "Info", &TDefinition::name,
         "Kung Fu Man "},
        {"quotes closed before a comment", "name = \"Kung Fu Man\"        ;Name of character", "Info",
         &TDefinition::name, "Kung Fu Man"},
        {"single quotes closed before a comment", "author = 'Me' ;x", "Info", &TDefinition::author, "Me"},
        {"blanks inside the quotes kept", "author = \" Me \" ;x", "Info", &TDefinition::author, " Me "},
        {"a second pair of quotes stays without a comment", "name=\"\"x\"\"", "Info", &TDefinition::name,
         "\"x\""},
        {"unbalanced quote before a comment stays", "name = \"x ;y", "Info", &TDefinition::name, "\"x "},
        {"comment inside quotes still cuts", "name = \"a;b\"", "Info", &TDefinition::name, "a"},
        {"empty before a comment", "sound = ;none", "Files", &TDefinition::sound, ""},
        {"unquoted [Info] loses the blanks before a comment", "versiondate = 04,14,2002    ;date", "Info",
         &TDefinition::versiondate, "04,14,2002"},
        {"[Arcade] loses trailing blanks", "ending.storyboard = end.def   ;x", "Arcade", &TDefinition::ending_storyboard,
         "end.def"},
        {"an empty date stays empty", "versiondate =", "Info", &TDefinition::versiondate, ""},
        {"capitals in the key", "Sprite = a.sff", "Files", &TDefinition::sprite, "a.sff"},
    };
    for (const auto& c : cases) {
        const TDefinition def = read(std::string("[") + c.section + "]\r\n" + c.line + "\r\n");
        EXPECT_EQ(def.*c.field, c.expected) << c.what;
    }
    EXPECT_EQ(read("[FILES]\r\nanim=a.air\r\n").anim, "a.air") << "section in capitals";
    // A missing versiondate takes today's date; the table above shows that a key with an empty
    // value does not.
    EXPECT_EQ(read("").versiondate, kToday);
    EXPECT_EQ(read("[Info]\r\nmugenversion=1\r\n[Info]\r\nmugenversion=2\r\n").mugenversion, "1");
}

TEST(Definition, ReadsTwelvePaletteLines) {
    const TDefinition def =
        read("[Files]\r\npal1 = a.act  ;first\r\npal2=b.act\r\nPAL3=c.act   \r\npal13=ignored.act\r\n");
    // Index n - 1 holds the palette numbered n, so PAL3 lands at index 2. The list has twelve
    // entries however few lines the text has, and pal13 adds none.
    const std::vector<std::string> expected = {"a.act", "b.act", "c.act", "", "", "", "", "", "", "", "", ""};
    EXPECT_EQ(def.pal, expected);
    const std::string out = written(def);
    // The line ends in the search text make it match whole lines, so `pal4=` passes only with
    // nothing after the equals sign.
    for (int n = 1; n <= 12; ++n)
        EXPECT_NE(out.find("\r\npal" + std::to_string(n) + "=" + (n <= 3 ? expected[n - 1] : "") + "\r\n"),
                  std::string::npos)
            << n;
    EXPECT_EQ(out.find("pal13"), std::string::npos);
}

TEST(Definition, WritesANewFileLineByLine) {
    TDefinition def;
    def.name = "Kung Fu Man";
    // Quotes inside a value are written as they are; one more pair goes around the whole.
    def.displayname = "KFM \"the\" man";
    def.versiondate = "04,14,2002";
    def.mugenversion = "04,14,2002";
    def.author = "Elecbyte ";
    def.pal_defaults = "6,3,4,2";
    def.sprite = "kfm.sff";
    def.sound = "kfm.snd";
    def.anim = "kfm.air";
    def.cmd = "kfm.cmd";
    def.cns = "kfm.cns";
    def.st = "kfm.cns";
    def.stcommon = "common1.cns";
    // Position gives the number, so the empty second entry is still written as `pal2=`. Without it
    // kfm2.act would move from pal3 to pal2.
    def.pal = {"kfm6.act", "", "kfm2.act"};
    def.intro_storyboard = "intro.def";
    def.ending_storyboard = "";
    const std::string expected = headerSection() +
                                 "[Info]\r\n"
                                 "name=\"Kung Fu Man\"\r\n"
                                 "displayname=\"KFM \"the\" man\"\r\n"
                                 "versiondate=04,14,2002\r\n"
                                 "mugenversion=04,14,2002\r\n"
                                 "author=\"Elecbyte \"\r\n"
                                 "pal.defaults=6,3,4,2\r\n"
                                 "[Files]\r\n"
                                 "sprite=kfm.sff\r\nsound=kfm.snd\r\nanim=kfm.air\r\ncmd=kfm.cmd\r\n"
                                 "cns=kfm.cns\r\nst=kfm.cns\r\nstcommon=common1.cns\r\n"
                                 "pal1=kfm6.act\r\npal2=\r\npal3=kfm2.act\r\n"
                                 "[Arcade]\r\n"
                                 "intro.storyboard=intro.def\r\n"
                                 "ending.storyboard=\r\n";
    EXPECT_EQ(written(def), expected);

    TDefinition many;
    // Writing follows the length of the list, unlike reading, which stops at twelve: fourteen
    // entries give pal1 to pal14.
    many.pal.assign(14, "p.act");
    EXPECT_NE(written(many).find("\r\npal14=p.act\r\n[Arcade]"), std::string::npos);
}

TEST(Definition, RoundTripsWithOnePairOfQuotes) {
    const std::string file = "[Info]\r\nname = \"Kung Fu Man\"   ;Name\r\ndisplayname = KFM ;shown\r\n"
                             "author=\"\"quoted\"\"\r\n";
    const TDefinition first = read(file);
    const std::string out = written(first, file);
    // Each line keeps its comment, with the blanks before it.
    EXPECT_NE(out.find("\r\nname=\"Kung Fu Man\"   ;Name\r\n"), std::string::npos);
    // KFM was read with the blank before its semicolon, so that blank is now inside the quotes,
    // and the original one still stands before the comment. The next read gives `KFM ` again, so
    // blanks don't pile up with each save.
    EXPECT_NE(out.find("\r\ndisplayname=\"KFM \" ;shown\r\n"), std::string::npos);
    // Reading strips one pair and writing adds one, so the doubled quotes come back unchanged.
    EXPECT_NE(out.find("\r\nauthor=\"\"quoted\"\"\r\n"), std::string::npos);
    TDefinition again = read(out);
    EXPECT_EQ(again, first);
    EXPECT_EQ(written(again, out), out) << "a second save changes nothing";
}

TEST(Definition, SavingOverAFileKeepsItsOtherLines) {
    const std::string file = "; my character\r\n"
                             "[info]\r\n"
                             "Name = \"Old\" ;keep me?\r\n"
                             "localcoord = 320,240\r\n"
                             "\r\n"
                             "; the files\r\n"
                             "[Files]\n"
                             "sprite  = old.sff   ;Sprite\n"
                             "extra = 1\n"
                             "\n"
                             "[Custom]\r\n"
                             "whatever = \"x\"\r\n";
    TDefinition def = read(file);
    def.name = "New";
    def.sprite = "new.sff";
    // Keys that the file lacks get the values that reading gave them, so versiondate is written as
    // kToday and mugenversion stays empty. `Name` becomes `name` because its line is rewritten,
    // while `extra = 1` is not touched and keeps its blanks.
    const std::string out = written(def, file);
    // Every key of the table: Name in place; the rest after the last key of [info]; sprite in place
    // with its own line end, then the new [Files] keys; [Arcade] and the header section at the end.
    const std::string expected = "; my character\r\n"
                                 "[info]\r\n"
                                 "name=\"New\" ;keep me?\r\n"
                                 "localcoord = 320,240\r\n"
                                 "displayname=\"\"\r\n"
                                 "versiondate=" + kToday + "\r\n"
                                 "mugenversion=\r\n"
                                 "author=\"\"\r\n"
                                 "pal.defaults=1,2,3,4,5\r\n"
                                 "\r\n"
                                 "; the files\r\n"
                                 "[Files]\n"
                                 "sprite=new.sff   ;Sprite\n"
                                 "extra = 1\n"
                                 "sound=\r\nanim=\r\ncmd=\r\ncns=\r\nst=\r\nstcommon=\r\n"
                                 "pal1=\r\npal2=\r\npal3=\r\npal4=\r\npal5=\r\npal6=\r\n"
                                 "pal7=\r\npal8=\r\npal9=\r\npal10=\r\npal11=\r\npal12=\r\n"
                                 "\n"
                                 "[Custom]\r\n"
                                 "whatever = \"x\"\r\n" +
                                 headerSection() +
                                 "[Arcade]\r\nintro.storyboard=\r\nending.storyboard=\r\n";
    EXPECT_EQ(out, expected);
}

TEST(Definition, WriteDEFIsAtomic) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("char.def");
    const std::string original = "[Info]\r\nname = \"Old\"\r\n; notes\r\n";
    writeFileAtomic(target, original);

    TDefinition def = read(original);
    // The second palette would end its line and open another [Info] section. The first is valid,
    // so a writer that stored entries as it went would leave a changed file behind.
    def.pal = {"a.act", "broken\r\n[Info]"};
    EXPECT_THROW(WriteDEF(def, target), Error);
    EXPECT_EQ(readWholeTextFile(target), original) << "a refused value leaves the file as it was";

    def.pal = {"a.act"};
    const QString missingFolder = dir.filePath("nowhere/char.def");
    // Caught by hand because the message is compared too; ADD_FAILURE marks the run in which
    // nothing is thrown.
    try {
        WriteDEF(def, missingFolder);
        ADD_FAILURE() << "no folder";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Não foi possível gravar em " + missingFolder.toStdString() + ": a pasta não existe.");
    }
    EXPECT_FALSE(QFile::exists(missingFolder));

    try {
        WriteDEF(def, dir.path());
        ADD_FAILURE() << "a folder";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Não foi possível gravar em " + dir.path().toStdString() + ": é uma pasta.");
    }

    WriteDEF(def, target);
    TDefinition back;
    OpenDEF(back, target, kToday);
    // One palette was written but twelve slots are read, so the list is padded with empty strings
    // before comparing.
    def.pal.resize(12);
    EXPECT_EQ(back, def);
    EXPECT_TRUE(readWholeTextFile(target).starts_with("[Info]\r\nname=\"Old\"\r\n"));
}

TEST(Definition, ReadOnlyTargetIsLeftAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("char.def");
    const std::string original = "[Info]\r\nname=x\r\n";
    writeFileAtomic(target, original);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadUser);
    // Permissions don't bind every user, root for one, so the test tries the file first. Append
    // keeps the probe from emptying the file if it does open.
    QFile probe(target);
    if (probe.open(QIODevice::WriteOnly | QIODevice::Append))
        GTEST_SKIP() << "this user may write read-only files";
    try {
        // The folder is still writable, so replacing the file by a rename could succeed on many
        // systems; the refusal has to come from the file's own permission.
        WriteDEF(TDefinition{}, target);
        ADD_FAILURE() << "read-only file written";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Não foi possível gravar em " + target.toStdString() + ": permissão negada.");
    }
    EXPECT_EQ(readWholeTextFile(target), original);
}
