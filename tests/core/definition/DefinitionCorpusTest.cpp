/*
 * Checks reading and saving against the DEF files of the corpus. The first tests compare the
 * values read from a character, storyboards and stages with what is expected. The last one saves
 * each DEF found over a copy of itself and checks that the values, the lines that are not keys,
 * and the bytes of a second save stay the same.
 */
#include "core/definition/Definition.h"

#include "Corpus.h"
#include "core/common/FileIO.h"
#include "core/common/TextLines.h"
#include "core/definition/IniFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <cstring>

using namespace tessaron;
using tessaron::testing::corpusFile;
using tessaron::testing::corpusFilesDeep;

namespace {

// A fixed day is passed wherever one is asked for, so the results do not depend on when the tests
// run.
const std::string kToday = "01/02/2003";

TDefinition open(const QString& file) {
    TDefinition def;
    OpenDEF(def, file, kToday);
    return def;
}

// True when every line of `part` occurs in `whole` in the same order.
bool keptInOrder(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    // Moves forward through whole and skips extra lines: {a, b} is found in {a, x, b}, but not in
    // {b, a}, where the search for b starts after a and reaches the end.
    std::size_t at = 0;
    for (const auto& line : part) {
        while (at < whole.size() && whole[at] != line) ++at;
        if (at == whole.size()) return false;
        // Steps past the match, so two equal lines in part need two in whole.
        ++at;
    }
    return true;
}

}  // namespace

TEST(DefinitionCorpus, KungFuMan) {
    TESSARON_REQUIRE_CORPUS();
    const TDefinition def = open(corpusFile("kfm/kfm.def"));
    EXPECT_EQ(def.name, "Kung Fu Man");
    EXPECT_EQ(def.displayname, "Kung Fu Man");
    EXPECT_EQ(def.author, "Elecbyte");
    // Unquoted values lose the blanks before their comments, which no save could keep.
    EXPECT_EQ(def.versiondate, "04,14,2002");
    EXPECT_EQ(def.mugenversion, "04,14,2002");
    EXPECT_EQ(def.pal_defaults, "6,3,4,2");
    EXPECT_EQ(def.sprite, "kfm.sff");
    EXPECT_EQ(def.sound, "kfm.snd");
    EXPECT_EQ(def.anim, "kfm.air");
    EXPECT_EQ(def.cmd, "kfm.cmd");
    EXPECT_EQ(def.cns, "kfm.cns");
    EXPECT_EQ(def.st, "kfm.cns");
    EXPECT_EQ(def.stcommon, "common1.cns");
    // The list is filled up to twelve entries, so an index below twelve is valid whatever the file
    // names.
    const std::vector<std::string> pal = {"kfm6.act", "kfm4.act", "kfm2.act", "kfm5.act", "kfm3.act", "kfm.act",
                                          "", "", "", "", "", ""};
    EXPECT_EQ(def.pal, pal);
    EXPECT_EQ(def.intro_storyboard, "intro.def");
    EXPECT_EQ(def.ending_storyboard, "ending.def");
}

TEST(DefinitionCorpus, StoryboardsAndStagesHaveOnlyTheirNames) {
    TESSARON_REQUIRE_CORPUS();
    // The values expected of a file that has no character keys: those of a new definition, but
    // with an empty mugenversion and twelve empty palettes.
    TDefinition none;
    NovoDEF(none, kToday);
    none.mugenversion = "";
    none.pal.assign(12, "");

    // Their values are those of no character; their own sections are kept.
    EXPECT_TRUE(sameValues(open(corpusFile("kfm/intro.def")), none));
    EXPECT_TRUE(sameValues(open(corpusFile("kfm/ending.def")), none));
    EXPECT_EQ(keptSections(open(corpusFile("kfm/intro.def"))).front(), "SceneDef");

    TDefinition stage = none;
    stage.name = "Mountainside Temple";
    EXPECT_TRUE(sameValues(open(corpusFile("stages/kfm.def")), stage));
    stage.name = "Training Room";
    EXPECT_TRUE(sameValues(open(corpusFile("stages/stage0.def")), stage));
    // Stored first, so that begin and end below belong to the same vector.
    const std::vector<std::string> kept = keptSections(open(corpusFile("stages/stage0.def")));
    EXPECT_NE(std::find(kept.begin(), kept.end(), "BGdef"), kept.end());
}

TEST(DefinitionCorpus, EverySaveKeepsTheFileAndReadsBack) {
    TESSARON_REQUIRE_CORPUS();
    const QStringList files = corpusFilesDeep({"*.def"});
    // Without this an empty listing would let the loop pass with nothing checked.
    ASSERT_GE(files.size(), 10);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const std::string original = readWholeTextFile(file);
        const TDefinition def = open(file);
        const QString copy = dir.filePath("copy.def");
        // The copy starts with the original's bytes, so the save goes over a file with the same
        // lines.
        writeFileAtomic(copy, original);
        WriteDEF(def, copy);
        const std::string saved = readWholeTextFile(copy);

        EXPECT_EQ(open(copy), def) << "values read the same before and after a save";
        // Lines other than the definition's keys stay, in their order.
        std::vector<std::string> others;
        for (const auto& line : text::splitLines(original)) {
            const auto body = text::toLowerAscii(text::trim(line));
            // Palette lines are known by a digit after "pal". The size is checked before body[3]
            // is read, and the cast is needed because isdigit is undefined for negative char
            // values.
            bool tableKey = body.starts_with("pal") && body.size() > 3 && std::isdigit((unsigned char)body[3]);
            // A key counts only when an equals sign follows it, blanks aside. "name = x" leaves "=
            // x" and matches, while "namespace = 1" leaves "space = 1" and is kept among the
            // others.
            for (const auto& k : definitionKeys())
                if (body.starts_with(k.key) && text::trim(body.substr(std::strlen(k.key))).starts_with("="))
                    tableKey = true;
            if (!tableKey) others.push_back(line);
        }
        EXPECT_TRUE(keptInOrder(others, text::splitLines(saved)));
        // What stands before the first section must come through byte for byte.
        EXPECT_TRUE(saved.starts_with(original.substr(0, original.find('['))));

        // The file now has the writer's own form, so a further save must find nothing to change.
        WriteDEF(open(copy), copy);
        EXPECT_EQ(readWholeTextFile(copy), saved) << "save, read, save gives the same bytes";
    }
}
