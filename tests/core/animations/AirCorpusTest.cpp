/*
 * Reads real animation and definition files from the corpus and compares the parsed documents with
 * values written out by hand. The tests load through readCorpus or hand a file's whole text to
 * readAir; both give back the document together with the line numbers of its warnings. Single
 * actions are then picked by number through action. TESSARON_REQUIRE_CORPUS stands first in each
 * test, ahead of the file access, and that order has to stay.
 */
#include "AirTestSupport.h"

#include "Corpus.h"
#include "core/common/FileIO.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tessaron;
using tessaron::testing::boxes;
using tessaron::testing::corpusFile;
using tessaron::testing::corpusFiles;
using tessaron::testing::corpusFilesDeep;
using tessaron::testing::readAir;

namespace {

// A path that begins with '/' is used as it stands; another one is resolved inside the corpus. The
// callback holds r by reference, so the warnings gather in the result while LoadFromFile runs.
tessaron::testing::ReadResult readCorpus(const QString& rel) {
    tessaron::testing::ReadResult r;
    r.air.LoadFromFile(rel.startsWith('/') ? rel : corpusFile(rel), [&r](int line) { r.warnings.push_back(line); });
    return r;
}

// The reference points into air, so the document must outlive it; the tests keep it in a local.
// at() throws on an index outside the list, a negative one included, since the cast turns that
// into a huge value.
const TAIRAction& action(const TAIR& air, std::int32_t number) {
    const int i = air.FindAction(std::to_string(number));
    EXPECT_EQ(air.Actions.at(std::size_t(i)).Number, number);
    return air.Actions.at(std::size_t(i));
}

}  // namespace

// Their saves are checked with those of every other kind (CorpusSave).
TEST(AirCorpus, EveryAirFileReadsWithoutAWarning) {
    TESSARON_REQUIRE_CORPUS();
    const QStringList files = corpusFilesDeep({"*.air", "*.AIR"});
    // Without a lower bound the loop below would pass on an empty list.
    ASSERT_GE(files.size(), 5);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(readAir(readWholeTextFile(file)).warnings.empty());
    }
}

TEST(AirCorpus, DefinitionsWithActionsKeepTheirSections) {
    TESSARON_REQUIRE_CORPUS();
    // The storyboard's scenes stand before its action blocks.
    const auto r = readCorpus("kfm/intro.def");
    ASSERT_FALSE(r.air.Actions.empty());
    ASSERT_FALSE(r.air.Preamble.empty());
    // find compares whole entries, so the section header must stand in the preamble as a line of
    // its own.
    EXPECT_NE(std::find(r.air.Preamble.begin(), r.air.Preamble.end(), "[SceneDef]"), r.air.Preamble.end());
}

TEST(AirCorpus, StageDefinitionsHoldNoActions) {
    TESSARON_REQUIRE_CORPUS();
    for (const char* stage : {"stages/kfm.def", "stages/stage0.def"}) EXPECT_TRUE(readCorpus(stage).air.Actions.empty());
}

TEST(AirCorpus, KungFuManByHand) {
    TESSARON_REQUIRE_CORPUS();
    const TAIR air = readCorpus("kfm/kfm.air").air;
    ASSERT_EQ(air.Actions.size(), 108u);  // three more headers stand commented out

    const TAIRAction& stand = air.Actions[0];
    EXPECT_EQ(stand.Number, 0);
    EXPECT_EQ(stand.Name, " Standing Animation");
    EXPECT_EQ(stand.Comment, "; KFM's animation data\r\n; see docs/air.txt for more information\r\n;" +
                                 std::string(75, '-'));
    ASSERT_EQ(stand.Frames.size(), 11u);
    EXPECT_TRUE(stand.Frames[0].Clsn2Default);
    // The second box runs from 5 to -7: corners come back as the file has them, not sorted.
    EXPECT_EQ(stand.Frames[0].Clsn2, boxes({{-13, 0, 16, -79}, {5, -79, -7, -93}}));
    EXPECT_FALSE(stand.Frames[0].Clsn1.has_value());
    // The default boxes above frame 0 are not copied down to the frames after it.
    EXPECT_FALSE(stand.Frames[1].Clsn2.has_value());
    EXPECT_EQ(stand.Frames[5].Image, 5);
    EXPECT_EQ(stand.Frames[5].Time, 45);

    const TAIRAction& turn = action(air, 5);
    EXPECT_EQ(turn.Name, " Turning");
    EXPECT_EQ(turn.Comment, "");
    ASSERT_EQ(turn.Frames.size(), 2u);
    EXPECT_EQ(turn.Frames[0].Flip, "H");
    EXPECT_EQ(turn.Frames[1].Flip, "");

    const TAIRAction& punch = action(air, 200);
    EXPECT_EQ(punch.Name, " Stand Light Punch");
    EXPECT_EQ(punch.Comment, ";" + std::string(35, '-'));
    ASSERT_EQ(punch.Frames.size(), 5u);
    EXPECT_EQ(punch.Frames[2].Image, 2);
    EXPECT_EQ(punch.Frames[2].Time, 4);
    EXPECT_EQ(punch.Frames[2].Clsn1, boxes({{16, -80, 61, -71}}));
    EXPECT_EQ(punch.Frames[2].Clsn2, boxes({{19, 0, -10, -80}, {6, -94, 18, -78}, {19, -80, 61, -71}}));
    EXPECT_FALSE(punch.Frames[2].Clsn1Default || punch.Frames[2].Clsn2Default);

    // Commented-out headers are comment lines like any other.
    const TAIRAction& land = action(air, 47);
    // The name comes from the line right above the header, and the six lines over that one become
    // the comment, commented-out headers included.
    EXPECT_EQ(land.Name, " Jump land animation");
    EXPECT_EQ(land.Comment, "; Peak and coming down from Jumping up\r\n;[Begin Action 44]\r\n"
                            "; Peak and coming down from Jumping forwards\r\n;[Begin Action 45]\r\n"
                            "; Peak and coming down from Jumping backwards\r\n;[Begin Action 46]");

    const TAIRFrame& recover = action(air, 5200).Frames.at(0);
    EXPECT_EQ(recover.Group, 41);
    EXPECT_EQ(recover.Image, 4);
    EXPECT_EQ(recover.Y, -120);
    EXPECT_EQ(recover.Flip, "VH");
    EXPECT_EQ(recover.Clsn2, boxes({{16, -46, -14, -75}}));

    int loops = 0;
    for (const auto& a : air.Actions)
        for (const auto& f : a.Frames) loops += f.LoopStart;
    EXPECT_EQ(loops, 7);  // the seven "Loopstart" lines
}

TEST(AirCorpus, FightEffectsByHand) {
    TESSARON_REQUIRE_CORPUS();
    const TAIR air = readCorpus("data/fightfx.air").air;
    ASSERT_EQ(air.Actions.size(), 19u);
    const TAIRAction& spark = air.Actions[0];
    EXPECT_EQ(spark.Name, " Light hit spark");
    EXPECT_NE(spark.Comment.find("; if duration is -1, then frame is displayed indefinitely."), std::string::npos);
    ASSERT_EQ(spark.Frames.size(), 6u);
    EXPECT_EQ(spark.Frames[0].Flip, "");
    EXPECT_EQ(spark.Frames[0].Color, "A");
    EXPECT_EQ(action(air, 3).Frames.at(0).Color, "");
    EXPECT_EQ(action(air, 3).Frames.at(1).Color, "A1");
}

TEST(AirCorpus, KungFuManKeepsItsBoxesWithALoneCrAfterEveryBoxLine) {
    TESSARON_REQUIRE_CORPUS();
    const std::string text = readWholeTextFile(corpusFile("kfm/kfm.air"));
    // CR LF followed by a lone CR after every header and box line: an empty
    // line stands between each of them and the next line.
    std::string mixed;
    for (const std::string& line : text::splitLines(text)) {
        mixed += line + "\r\n";
        // Trimming and lowering first lets indented box lines match as well as headers in any
        // letter case.
        if (text::toLowerAscii(text::trim(line)).starts_with("clsn")) mixed += "\r";
    }
    // The text must grow by more than 1000 bytes, so the comparison below cannot pass on a file
    // that was hardly changed.
    ASSERT_GT(mixed.size(), text.size() + 1000);
    auto r = readAir(mixed);
    EXPECT_EQ(r.warnings, std::vector<int>{});
    // The two texts differ in their empty lines, so the models are compared and not the documents
    // as they stand.
    EXPECT_EQ(tessaron::testing::modelOnly(r.air), tessaron::testing::modelOnly(readCorpus("kfm/kfm.air").air));
}
