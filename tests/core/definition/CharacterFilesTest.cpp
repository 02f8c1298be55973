/*
 * Checks how names written in a character's DEF become paths on disk. The fixture builds a small
 * tree anew for each test; findCharacterFile resolves single names in it, and filesToOpen and
 * namedFiles turn a whole TDefinition into lists of keyed files. The order of those lists is part
 * of what is checked.
 */
#include "core/definition/CharacterFiles.h"

#include "core/common/FileIO.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace tessaron;

namespace {

// chars/kfm/ with the character's files, some in a sub-folder, and data/ beside chars/.
class CharacterFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* f : {"chars/kfm/kfm.def", "chars/kfm/kfm.sff", "chars/kfm/Sub/Anim.AIR",
                              "chars/kfm/KFM.CMD", "chars/shared/Common1.cns", "data/common1.cns",
                              "other/x.snd"})
            make(f);
        def = root() + "/chars/kfm/kfm.def";
    }
    void make(const QString& rel) {
        const QString path = root() + "/" + rel;
        // The parent folders are made first because a save into a missing folder fails.
        ASSERT_TRUE(QDir().mkpath(path.left(path.lastIndexOf('/'))));
        writeFileAtomic(path, std::string("x"));
    }
    QString root() const { return dir.path(); }

    // Removes the tree when the fixture is destroyed, so files that one test adds do not reach the
    // next.
    QTemporaryDir dir;
    QString def;
};

}  // namespace

TEST_F(CharacterFolder, NamesAreFoundAsTheEngineFindsThem) {
    const QString kfm = root() + "/chars/kfm/";
    struct Case {
        const char* what;
        std::string name;
        QString expected;
    };
    // Parts that exist take the letter case of the disk, even when a later part is missing:
    // "sub\none.snd" becomes "Sub/none.snd". A leading step up stays in the result, while a step
    // up after a missing folder cancels that folder, so "gone\..\kfm.sff" is found as "kfm.sff".
    const std::vector<Case> cases = {
        {"relative to the DEF's folder", "kfm.sff", kfm + "kfm.sff"},
        {"another letter case", "KFM.SFF", kfm + "kfm.sff"},
        {"case of the file on disk", "kfm.cmd", kfm + "KFM.CMD"},
        {"backslashes and case in a sub-folder", "sub\\anim.air", kfm + "Sub/Anim.AIR"},
        {"a step up", "..\\SHARED\\common1.cns", kfm + "../shared/Common1.cns"},
        {"absolute, as it stands", (root() + "/other/x.snd").toStdString(), root() + "/other/x.snd"},
        {"missing: the name as written", "sub\\none.snd", kfm + "Sub/none.snd"},
        {"missing folder", "gone/KFM.SFF", kfm + "gone/KFM.SFF"},
        {"a step up out of a folder that is not there", "gone\\..\\kfm.sff", kfm + "kfm.sff"},
        {"two steps up through missing folders", "a\\b\\..\\..\\Sub\\anim.air", kfm + "Sub/Anim.AIR"},
    };
    for (const Case& c : cases) EXPECT_EQ(findCharacterFile(def, c.name), c.expected) << c.what;

    EXPECT_EQ(findCharacterFile("kfm.def", "kfm.sff"), "kfm.sff") << "a DEF without a folder";
    // A DEF given without a folder is looked up from the current folder. That setting belongs to
    // the whole process, so it is put back afterwards.
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(kfm));
    EXPECT_EQ(findCharacterFile("kfm.def", "Kfm.Sff"), "kfm.sff");
    QDir::setCurrent(saved);
}

TEST_F(CharacterFolder, FilesInTheOrderOfOpeningThenTheOthers) {
    TDefinition d;
    d.sprite = "kfm.sff";
    d.anim = "sub\\anim.air";
    d.cmd = "kfm.cmd";
    // cns and st name the same file and are both listed, each under its own key. The file is not
    // in the tree, so being listed does not mean that it exists.
    d.cns = "kfm.cns";
    d.st = "kfm.cns";
    d.stcommon = "common1.cns";
    // The empty second entry is skipped but still counts for numbering, so the keys are pal1 and
    // pal3.
    d.pal = {"kfm.act", "", "kfm3.act"};
    d.ending_storyboard = "ending.def";

    std::vector<std::string> keys;
    for (const CharacterFile& f : filesToOpen(d, def)) keys.push_back(f.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"anim", "sprite", "cmd", "cns"})) << "an empty \"sound\" is left out";

    const std::vector<CharacterFile> named = namedFiles(d, def);
    keys.clear();
    for (const CharacterFile& f : named) keys.push_back(f.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"anim", "sprite", "cmd", "cns", "st", "stcommon", "pal1", "pal3",
                                              "ending.storyboard"}));
    EXPECT_EQ(named[0].kind, CharacterFileKind::Animations);
    EXPECT_EQ(named[0].name, "sub\\anim.air");
    EXPECT_EQ(named[0].path, root() + "/chars/kfm/Sub/Anim.AIR");
    EXPECT_EQ(named[5].kind, CharacterFileKind::CommonStates);
    // The found path may hold steps up, which cleanPath folds away before the comparison.
    EXPECT_EQ(QDir::cleanPath(named[5].path), root() + "/data/common1.cns")
        << "the common states come from the engine's data folder when the character has none";
    make("chars/kfm/COMMON1.CNS");
    // Asked again, because named was filled before this file existed.
    EXPECT_EQ(namedFiles(d, def)[5].path, root() + "/chars/kfm/COMMON1.CNS") << "its own comes first";
    EXPECT_EQ(named[6].kind, CharacterFileKind::Palette);
    EXPECT_EQ(named[8].kind, CharacterFileKind::Storyboard);
}
