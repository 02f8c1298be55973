/*
 * Checks how the reader turns AIR text into actions, frames and box lists, with small texts built
 * line by line. Each test passes its text to readAir, or loads it straight into a TAIR, and
 * compares the model and mostly the warnings, which are line numbers counted from 1. Moving a line
 * inside a text therefore means changing the expected numbers too. What stands above a frame, such
 * as boxes, flags and loop marks, is held as pending until a frame takes it, and many tests follow
 * that state across headers, faults and the end of the text. Several also save and read again, to
 * see that the model survives.
 */
#include "AirTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tessaron;
using tessaron::testing::airText;
using tessaron::testing::boxes;
using tessaron::testing::readAir;
using Warnings = std::vector<int>;

// The stage text holds "start = 0, 0", which has a comma and numbers but no action above it; it
// must give neither a frame nor a warning.
TEST(AirRead, TextWithoutActionsGivesAnEmptyDocument) {
    for (const char* text : {"", "\r\n\r\n", "; only a comment\r\n",
                             "[Info]\r\nname = \"Stage\"\r\n[Camera]\r\nstartx = 0\r\n[BG 1]\r\nstart = 0, 0\r\n"}) {
        auto r = readAir(text);
        EXPECT_TRUE(r.air.Actions.empty()) << text;
        EXPECT_EQ(r.warnings, Warnings{}) << text;
    }
}

TEST(AirRead, HeaderNumberAndName) {
    struct Case { const char* above; const char* header; std::int32_t number; const char* name; Warnings warnings; };
    const Case cases[] = {
        {"", "[Begin Action 200]", 200, "", {}},
        {"", "[BEGIN ACTION 5]", 5, "", {}},
        {"", "[begin action 5] ; idle", 5, "", {}},
        {"", "[Begin Action -3]", -3, "", {}},
        {"", "[Begin Action 7", 7, "", {}},
        {";Stand", "[Begin Action 0]", 0, "Stand", {}},
        {"; Stand ", "[Begin Action 0]", 0, " Stand ", {}},
        {"x ;Walk; fast", "[Begin Action 0]", 0, "Walk; fast", {}},
        {"", "  [Begin Action 5]", 0, "", {2}},
        {"", "[Begin Action five]", 0, "", {2}},
        {"; x", "[Begin Action 5 ]", 0, " x", {2}},
    };
    for (const auto& c : cases) {
        auto r = readAir(airText({c.above, c.header, "1,2, 3,4, 5"}));
        // Even a header whose number cannot be read opens an action, so the count is 1 in each
        // case.
        ASSERT_EQ(r.air.Actions.size(), 1u) << c.header;
        const TAIRAction& a = r.air.Actions[0];
        EXPECT_EQ(a.Number, c.number) << c.header;
        EXPECT_EQ(a.Name, c.name) << c.header;
        EXPECT_EQ(r.warnings, c.warnings) << c.header;
        // The action keeps its frames whether or not its number could be read.
        ASSERT_EQ(a.Frames.size(), 1u) << c.header;
        // The value 1 is the first field of the frame line, so it shows that the frame below the
        // header was read and not a blank one.
        EXPECT_EQ(a.Frames[0].Group, 1);
    }
}

TEST(AirRead, CommentIsGatheredAboveTheNameLine) {
    auto r = readAir(airText({
        "; file comment",  // 1
        "",
        "[Begin Action 1]",
        "1,0, 0,0, 5",
        "; first",         // 5
        "",
        "   ",
        "; second",
        "; Name",
        "[Begin Action 2]",  // 10
        "2,0, 0,0, 5",
        "; not a name",
        "[Begin Action 3]",
    }));
    ASSERT_EQ(r.air.Actions.size(), 3u);
    EXPECT_EQ(r.air.Actions[0].Comment, "; file comment");
    EXPECT_EQ(r.air.Actions[0].Name, "");
    EXPECT_EQ(r.air.Actions[1].Comment, "; first\r\n; second");
    EXPECT_EQ(r.air.Actions[1].Name, " Name");
    EXPECT_EQ(r.air.Actions[2].Comment, "") << "the frame line ends the gathering";
    EXPECT_EQ(r.air.Actions[2].Name, " not a name");
    EXPECT_EQ(r.warnings, Warnings{});
}

TEST(AirRead, ALineWithTextBeforeItsCommentEndsTheGathering) {
    // Taking only the comment of such a line into the action's comment would
    // lose its text; it stays where it stood instead.
    auto r = readAir(airText({"[Begin Action 1]", "1,0, 0,0, 5", "; first", "x ; second", "; third", "; Name",
                              "[Begin Action 2]"}));
    ASSERT_EQ(r.air.Actions.size(), 2u);
    EXPECT_EQ(r.air.Actions[1].Comment, "; third");
    EXPECT_EQ(r.air.Actions[1].Name, " Name");
    // The comment above the stopping line is not reached either, so both lines stay with the frame
    // they follow, in the order of the file.
    EXPECT_EQ(r.air.Actions[0].Frames.at(0).Kept.find(airslot::Frame)->after,
              (text::KeptLines{"; first", "x ; second"}));
}

TEST(AirRead, GatheringStartsTwoLinesAboveTheHeaderAndStopsAtAHeader) {
    auto r = readAir(airText({
        "; a",
        "; b",
        "not a name",
        "[Begin Action 1] ; own",
        "; c",
        "; name",
        "[Begin Action 2]",
    }));
    ASSERT_EQ(r.air.Actions.size(), 2u);
    EXPECT_EQ(r.air.Actions[0].Comment, "; a\r\n; b") << "line h-1 holds no ';': the gathering still starts at h-2";
    EXPECT_EQ(r.air.Actions[0].Name, "");
    // The header above belongs to its own block.
    EXPECT_EQ(r.air.Actions[1].Comment, "; c");
}

TEST(AirRead, FrameLines) {
    // X and Y have 16 bits and the other numbers 32, which decides how a value out of range comes
    // out.
    struct Case {
        const char* line;
        std::int32_t group, image;
        std::int16_t x, y;
        std::int32_t time;
        const char* flip;
        const char* color;
        bool warns;
    };
    // X and Y wrap: 70000 less 65536 is 4464, -32769 becomes 32767 and 65535 becomes -1. A Group
    // or Image too large for 32 bits is a fault instead. Flip and Color are raised to capitals and
    // cut to ten characters, and blanks at their ends are dropped. A number must touch its comma,
    // so "0 ,5" already fails at Group. Without a comma after it the fourth number is lost too:
    // "7, 8, 9,10" leaves Y at 0, while "7, 8, 9,10," gives 10.
    const Case cases[] = {
        {"0,0, 0,0, 10", 0, 0, 0, 0, 10, "", "", false},
        {"5,0, 0,0, -1", 5, 0, 0, 0, -1, "", "", false},
        {"5,0, 0,0, 4, h, as", 5, 0, 0, 0, 4, "H", "AS", false},
        {"5,0,0,0,4,,a", 5, 0, 0, 0, 4, "", "A", false},
        {"5031, 0, 0,-40, 5, HV", 5031, 0, 0, -40, 5, "HV", "", false},
        {"0,0, 0,0, 2, ,A1", 0, 0, 0, 0, 2, "", "A1", false},
        {"\t1, 2, 3, 4, 5 ; comment", 1, 2, 3, 4, 5, "", "", false},
        {"1,2, 70000, 0, 5", 1, 2, 4464, 0, 5, "", "", false},
        {"1,2, -32769, 65535, 5", 1, 2, 32767, -1, 5, "", "", false},
        // The colour ends at its comma: the engine's 1.1 fields follow it.
        {"1,2,3,4,5, abcdefghijklmn , a, 1,2", 1, 2, 3, 4, 5, "ABCDEFGHIJ", "A", false},
        {"1,2,3,4,5,h,abcdefghijklmn", 1, 2, 3, 4, 5, "H", "ABCDEFGHIJ", false},
        {"1,2,3,4,5,h,0,0,10,0, 5", 1, 2, 3, 4, 5, "H", "0", false},
        {"15,4, 0,0, 5, ,A, 1.5,2, 45", 15, 4, 0, 0, 5, "", "A", false},
        {"1,2,3,4,5, , AS256D256, 2", 1, 2, 3, 4, 5, "", "AS256D256", false},
        {"1,2,3,4,5,abcdefghi jk", 1, 2, 3, 4, 5, "ABCDEFGHI", "", false},
        // Faults: what was read before stays, the rest is 0, Flip and Color empty.
        {"0 ,5, 0,0, 1", 0, 0, 0, 0, 0, "", "", true},
        {"7, 8, 9,10", 7, 8, 9, 0, 0, "", "", true},
        {"7, 8, 9,10,", 7, 8, 9, 10, 0, "", "", true},
        {"7, 8, 9,10, x, H, A", 7, 8, 9, 10, 0, "", "", true},
        {"7, 8, 9,10, 5 , H", 7, 8, 9, 10, 0, "", "", true},
        {"7, 99999999999, 9,10, 5", 7, 0, 0, 0, 0, "", "", true},
        {",,,,", 0, 0, 0, 0, 0, "", "", true},
        // An unreadable 1.1 field: the fields before it stay.
        {"1,2,3,4,5, H, A, b", 1, 2, 3, 4, 5, "H", "A", true},
    };
    for (const auto& c : cases) {
        auto r = readAir(airText({"[Begin Action 1]", c.line}));
        ASSERT_EQ(r.air.Actions.size(), 1u);
        // A faulty line still makes a frame, so the frames after it keep their positions in the
        // action.
        ASSERT_EQ(r.air.Actions[0].Frames.size(), 1u) << c.line;
        const TAIRFrame& f = r.air.Actions[0].Frames[0];
        EXPECT_EQ(f.Group, c.group) << c.line;
        EXPECT_EQ(f.Image, c.image) << c.line;
        EXPECT_EQ(f.X, c.x) << c.line;
        EXPECT_EQ(f.Y, c.y) << c.line;
        EXPECT_EQ(f.Time, c.time) << c.line;
        EXPECT_EQ(f.Flip, c.flip) << c.line;
        EXPECT_EQ(f.Color, c.color) << c.line;
        EXPECT_EQ(r.warnings, c.warns ? Warnings{2} : Warnings{}) << c.line;
        // For a faulty line too the save must give the same values, although the model alone no
        // longer knows what was wrong with it.
        EXPECT_EQ(readAir(r.air.SaveToText()).air.Actions, r.air.Actions) << c.line << ": the save reads back";
    }
}

TEST(AirRead, LinesThatAreNoFramesArePassedOver) {
    // The line "a = 1, 2" has a comma, but it does not read as a frame and does not count as a
    // faulty one either.
    auto r = readAir(airText({"[Begin Action 1]", "a = 1, 2", "interpolate offset", "", "1,2, 0,0, 3"}));
    ASSERT_EQ(r.air.Actions[0].Frames.size(), 1u);
    EXPECT_EQ(r.warnings, Warnings{});
}

TEST(AirRead, FrameBeforeTheFirstHeaderIsDroppedWithItsBoxes) {
    auto r = readAir(airText({"Clsn1: 1", " Clsn1[0] = 1, 2, 3, 4", "Loopstart", "0,0, 0,0, 1", "[Begin Action 1]",
                              "0,1, 0,0, 1"}));
    ASSERT_EQ(r.air.Actions.size(), 1u);
    ASSERT_EQ(r.air.Actions[0].Frames.size(), 1u);
    const TAIRFrame& f = r.air.Actions[0].Frames[0];
    // Image 1 tells the frame below the header from the dropped one, which has Image 0.
    EXPECT_EQ(f.Image, 1);
    // The dropped frame uses up the pending mark and boxes. If they stayed pending, this frame
    // would wrongly receive them.
    EXPECT_FALSE(f.LoopStart);
    EXPECT_FALSE(f.Clsn1.has_value());
    // The warning names the frame line itself, not the boxes or the mark above it.
    EXPECT_EQ(r.warnings, Warnings{4});
}

TEST(AirRead, BoxesBelongToTheFrameDirectlyBelowThem) {
    auto r = readAir(airText({
        "[Begin Action 0]",
        "Clsn2Default: 2",
        " Clsn2[0] = -13,  0, 16,-79",
        " Clsn2[1] =   5,-79, -7,-93",
        "0,0, 0,0, 5",
        "0,1, 0,0, 5",
        "Clsn1: 1 ; attack",
        " Clsn1[0] = 10, -20, -10, 0",
        "clsn2: 1",
        "  clsn2[0]=1,2,3,4",
        "LOOPSTART",
        "0,2, 0,0, 5",
        "Clsn1: 0",
        "0,3, 0,0, 5",
        "Clsn1: 0",
        " Clsn1[0] = 1, 1, 1, 1",
        "0,4, 0,0, 5",
    }));
    EXPECT_EQ(r.warnings, Warnings{16}) << "the box under a count of 0";
    const auto& frames = r.air.Actions.at(0).Frames;
    ASSERT_EQ(frames.size(), 5u);

    EXPECT_TRUE(frames[0].Clsn2Default);
    EXPECT_FALSE(frames[0].Clsn1Default);
    // The boxes under a Default header go into the same list as plain ones; the flag alone tells
    // the two apart.
    EXPECT_EQ(frames[0].Clsn2, boxes({{-13, 0, 16, -79}, {5, -79, -7, -93}}));
    EXPECT_FALSE(frames[0].Clsn1.has_value());

    // Default lists are not carried on: the next frame has none.
    EXPECT_FALSE(frames[1].Clsn2.has_value());
    EXPECT_FALSE(frames[1].Clsn2Default);

    EXPECT_EQ(frames[2].Clsn1, boxes({{10, -20, -10, 0}})) << "boxes keep the order of the file";
    EXPECT_EQ(frames[2].Clsn2, boxes({{1, 2, 3, 4}}));
    EXPECT_FALSE(frames[2].Clsn1Default);
    // Marks and both lists may stand in any order above the frame and all reach it.
    EXPECT_TRUE(frames[2].LoopStart);
    EXPECT_FALSE(frames[1].LoopStart);

    // An absent list and an empty one are different states here, so the test asks for has_value
    // and not for the size.
    EXPECT_FALSE(frames[3].Clsn1.has_value()) << "a count of 0 with no box line makes no list";
    EXPECT_FALSE(frames[4].Clsn1.has_value()) << "a count of 0 over a box line makes no list";
}

TEST(AirRead, BoxLinesAreTheNextLinesThatAreNeitherBlankNorComments) {
    // Two boxes with different numbers, so a swapped or repeated box shows up in the comparison.
    const Rect a{-13, 0, 16, -79}, b{5, -79, -7, -93};
    // An empty optional means that the frame must have no list of that kind at all.
    struct Case { const char* name; std::string text; std::optional<TRectStream> clsn1, clsn2; };
    const Case cases[] = {
        {"blank line after the header",
         airText({"[Begin Action 0]", "Clsn2Default: 1", "", "  Clsn2[0] = -13, 0, 16,-79", "0,0, 0,0, 10"}),
         std::nullopt, boxes({a})},
        {"comment lines after the header",
         airText({"[Begin Action 0]", "Clsn2Default: 1", "; body", "   ;", "  Clsn2[0] = -13, 0, 16,-79", "0,0, 0,0, 10"}),
         std::nullopt, boxes({a})},
        {"blank line between boxes",
         airText({"[Begin Action 0]", "Clsn2Default: 2", " Clsn2[0] = -13, 0, 16,-79", " \t", " Clsn2[1] = 5,-79, -7,-93",
                  "0,0, 0,0, 10"}),
         std::nullopt, boxes({a, b})},
        {"comment between the Clsn1 and the Clsn2 lines of one header",
         airText({"[Begin Action 0]", "Clsn1: 1", " Clsn1[0] = -13, 0, 16,-79", "; then", " Clsn2[0] = 5,-79, -7,-93",
                  "0,0, 0,0, 10"}),
         boxes({a}), boxes({b})},
        {"CR LF followed by a lone CR",
         "[Begin Action 0]\r\nClsn2Default: 2\r\n\r Clsn2[0] = -13, 0, 16,-79\r\n\r Clsn2[1] = 5,-79, -7,-93\r\n\r"
         "0,0, 0,0, 10\r\n",
         std::nullopt, boxes({a, b})},
    };
    for (const Case& c : cases) {
        auto r = readAir(c.text);
        // A blank or comment line counted as a box would be unreadable and give a warning, so an
        // empty list shows that the count was spent on real box lines.
        EXPECT_EQ(r.warnings, Warnings{}) << c.name;
        ASSERT_EQ(r.air.Actions.at(0).Frames.size(), 1u) << c.name;
        const TAIRFrame& f = r.air.Actions[0].Frames[0];
        EXPECT_EQ(f.Clsn1, c.clsn1) << c.name;
        EXPECT_EQ(f.Clsn2, c.clsn2) << c.name;
        // Time 10 comes from the frame line itself, so the count has not run on and spoiled it.
        EXPECT_EQ(f.Time, 10) << c.name;
        EXPECT_EQ(readAir(r.air.SaveToText()).air.Actions, r.air.Actions) << c.name << ": the save keeps the boxes";
    }
}

TEST(AirRead, BlankLinesAfterAHeaderAtTheEndOfTheTextAreNoBoxes) {
    // No box line follows, so the header makes no list and the count of 1 is not held against the
    // end of the text. Once a first box is there, a count past the end does warn.
    auto r = readAir(airText({"[Begin Action 1]", "0,0, 0,0, 1", "Clsn1: 1", "", "; end"}));
    EXPECT_EQ(r.warnings, Warnings{});
    EXPECT_EQ(r.air.Actions.at(0).Frames.size(), 1u);
}

TEST(AirRead, ABoxUnderACountOfZeroWarnsAndStaysInTheFile) {
    // The three texts cover a plain header, a Default one with a blank line between, and boxes of
    // the other kind below a comment. The faulty box is the last line in each, which the checks
    // below rely on.
    for (const auto& lines : {std::vector<std::string>{"Clsn2: 0", " Clsn2[0] = 1, 2, 3, 4"},
                              std::vector<std::string>{"Clsn2Default: 0", "", " Clsn2[0] = 1, 2, 3, 4"},
                              std::vector<std::string>{"Clsn1: 0", "; x", " Clsn2[0] = 1, 2, 3, 4"}}) {
        std::string text = "[Begin Action 1]\r\n";
        for (const auto& l : lines) text += l + "\r\n";
        text += "0,0, 0,0, 1\r\n";
        auto first = readAir(text);
        EXPECT_EQ(first.warnings, Warnings{int(lines.size()) + 1}) << lines[0];
        ASSERT_EQ(first.air.Actions.at(0).Frames.size(), 1u);
        EXPECT_FALSE(first.air.Actions[0].Frames[0].Clsn1.has_value());
        EXPECT_FALSE(first.air.Actions[0].Frames[0].Clsn2.has_value());
        const std::string once = first.air.SaveToText();
        auto second = readAir(once);
        // The save adds its own header, so the line number differs from the first read and the
        // count is compared.
        EXPECT_EQ(second.warnings.size(), 1u) << "the box line is still there";
        // The whole document is compared, so the box line must come back in the same place and not
        // just somewhere in the text.
        EXPECT_EQ(second.air, first.air) << lines[0];
        EXPECT_EQ(second.air.SaveToText(), once) << lines[0];
        // The line has to appear letter for letter, because the model has no list it could be
        // rebuilt from.
        EXPECT_NE(once.find(lines.back()), std::string::npos) << lines[0];
    }
}

TEST(AirRead, FirstBoxLineChoosesTheListAndTheHeaderTheFlag) {
    auto r = readAir(airText({
        "[Begin Action 0]",
        "Clsn2Default: 1",
        " Clsn1[0] = 1, 2, 3, 4",
        "0,0, 0,0, 5",
        "Clsn1: 1",
        " Clsn1[0] = 1, 2, 3, 4",
        " Clsn2[0] = 5, 6, 7, 8",
        "0,1, 0,0, 5",
        "Clsn1Default: 1",
        " Clsn1[0] = 1, 2, 3, 4",
        "Clsn1: 1",
        " Clsn1[0] = 9, 9, 9, 9",
        "0,2, 0,0, 5",
    }));
    EXPECT_EQ(r.warnings, Warnings{});
    const auto& frames = r.air.Actions.at(0).Frames;
    ASSERT_EQ(frames.size(), 3u);
    // The box line says Clsn1, so that list is filled; the header says Clsn2Default, so the flag
    // is set for the other kind.
    EXPECT_EQ(frames[0].Clsn1, boxes({{1, 2, 3, 4}}));
    EXPECT_FALSE(frames[0].Clsn2.has_value());
    EXPECT_TRUE(frames[0].Clsn2Default);
    EXPECT_FALSE(frames[0].Clsn1Default);
    // One header's count serves the Clsn2 lines that follow its Clsn1 lines.
    EXPECT_EQ(frames[1].Clsn1, boxes({{1, 2, 3, 4}}));
    // The count of 1 is applied afresh to the Clsn2 lines and is not used up by the Clsn1 box
    // above them.
    EXPECT_EQ(frames[1].Clsn2, boxes({{5, 6, 7, 8}}));
    // A later list of the same kind replaces the pending one; the flag stays.
    EXPECT_EQ(frames[2].Clsn1, boxes({{9, 9, 9, 9}}));
    // The second header is a plain "Clsn1: 1". It brings the boxes but does not take back the flag
    // set by the first one.
    EXPECT_TRUE(frames[2].Clsn1Default);
}

TEST(AirRead, AnActionHeaderBeginsNoList) {
    // Right after a box header, or after its boxes, a header line holding a
    // box line's name opens its action; within the count it is a box.
    auto r = readAir(airText({"[Begin Action 1]", "Clsn2: 1", "Clsn2[Begin Action 2]", "0,0, 0,0, 5", "Clsn1: 1",
                              " Clsn1[0] = 1, 2, 3, 4", "clsn2[begin action 3]", "0,1, 0,0, 5", "Clsn1: 2",
                              " Clsn1[0] = 1, 2, 3, 4", "[Begin Action 4]", "0,2, 0,0, 5"}));
    const auto& actions = r.air.Actions;
    // Four headers are written but three actions come out, because "[Begin Action 4]" stands where
    // the second box of "Clsn1: 2" is expected.
    ASSERT_EQ(actions.size(), 3u);
    // The line right below "Clsn2: 1" opens the second action, so the first one ends with no
    // frame.
    EXPECT_TRUE(actions[0].Frames.empty());
    ASSERT_EQ(actions[1].Frames.size(), 1u);
    EXPECT_FALSE(actions[1].Frames[0].Clsn2.has_value());
    ASSERT_EQ(actions[2].Frames.size(), 2u);
    // The boxes were read before the third header and pass over it to the frame below.
    EXPECT_EQ(actions[2].Frames[0].Clsn1, boxes({{1, 2, 3, 4}}));
    EXPECT_FALSE(actions[2].Frames[0].Clsn2.has_value());
    // The swallowed header cannot be read as a box and leaves four zeros in its place. The frame
    // after it therefore belongs to the third action.
    EXPECT_EQ(actions[2].Frames[1].Clsn1, boxes({{1, 2, 3, 4}, {0, 0, 0, 0}}));
}

TEST(AirRead, BoxFaults) {
    // An unreadable count: nothing of the header, its box lines pass over.
    auto count = readAir(airText({"[Begin Action 0]", "Clsn2Default: two", " Clsn2[0] = 1, 2, 3, 4", "0,0, 0,0, 5"}));
    // The warning is for the header line; the box line below it passes without one.
    EXPECT_EQ(count.warnings, Warnings{2});
    ASSERT_EQ(count.air.Actions[0].Frames.size(), 1u);
    EXPECT_FALSE(count.air.Actions[0].Frames[0].Clsn2.has_value());
    // The flag is not set either, although the header's name could be read: an unreadable count
    // cancels the whole header.
    EXPECT_FALSE(count.air.Actions[0].Frames[0].Clsn2Default);

    // An unreadable box still takes its place.
    auto box = readAir(airText({"[Begin Action 0]", "Clsn1: 3", " Clsn1[0] = 1, 2, 3", " Clsn1[1] = 1, 2, 3, 4",
                                " Clsn1[2] = a, 2, 3, 4", "0,0, 0,0, 5"}));
    EXPECT_EQ(box.warnings, (Warnings{3, 5}));
    // The box with three numbers keeps none of them. Its place is still filled, so the good box
    // stays at index 1 as the file says.
    EXPECT_EQ(box.air.Actions[0].Frames.at(0).Clsn1, boxes({{}, {1, 2, 3, 4}, {}}));

    // A count larger than the boxes takes the frame line as the last box, then as the frame.
    auto larger = readAir(airText({"[Begin Action 0]", "Clsn2: 2", " Clsn2[0] = 1, 2, 3, 4", "0,7, 0,0, 5",
                                   "0,8, 0,0, 5"}));
    EXPECT_EQ(larger.warnings, Warnings{4});
    const auto& frames = larger.air.Actions[0].Frames;
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].Image, 7);
    EXPECT_EQ(frames[0].Clsn2, boxes({{1, 2, 3, 4}, {}}));
    EXPECT_FALSE(frames[1].Clsn2.has_value());

    // Box lines beyond the count pass over without a warning.
    auto smaller = readAir(airText({"[Begin Action 0]", "Clsn2: 1", " Clsn2[0] = 1, 2, 3, 4",
                                    " Clsn2[1] = 5, 6, 7, 8", "0,0, 0,0, 5"}));
    // The second box has a number that fits neither the count nor the list, yet it is passed over
    // and left out of the frame.
    EXPECT_EQ(smaller.warnings, Warnings{});
    EXPECT_EQ(smaller.air.Actions[0].Frames.at(0).Clsn2, boxes({{1, 2, 3, 4}}));
}

TEST(AirRead, BoxCountPastTheEndEndsReading) {
    // Lines 1 to 4, the added empty line 5; line 6 is past the end.
    for (const char* count : {"5", "6", "2147483647"}) {
        auto r = readAir(airText({"[Begin Action 1]", std::string("Clsn1: ") + count, " Clsn1[0] = 1, 2, 3, 4",
                                  "0,0, 0,0, 1"}));
        EXPECT_EQ(r.warnings, (Warnings{4, 5, 6})) << count;
        ASSERT_EQ(r.air.Actions.size(), 1u);
        EXPECT_TRUE(r.air.Actions[0].Frames.empty()) << "the pending boxes are dropped";
    }
    // A count that ends on the last line reads to the end; no frame takes the boxes.
    auto exact = readAir(airText({"[Begin Action 1]", "Clsn1: 1", " Clsn1[0] = 1, 2, 3, 4"}));
    EXPECT_EQ(exact.warnings, Warnings{});
    EXPECT_TRUE(exact.air.Actions.at(0).Frames.empty());
    // A text that does not end in a line end has the same lines.
    auto open = readAir("[Begin Action 1]\r\nClsn1: 9\r\n Clsn1[0] = 1, 2, 3, 4");
    EXPECT_EQ(open.warnings, (Warnings{4, 5}));
}

TEST(AirRead, WarningsCountLinesOfEveryLineEnd) {
    // In each text the fault is on the third line, below an empty one. CR LF has to count as one
    // line end while a lone CR or LF counts as one too; counting CR LF twice would shift the last
    // text's warning.
    for (const char* text : {"[Begin Action 1]\n\n0,0\n1,1, 0,0, 1\n", "[Begin Action 1]\r\rx,0, 0,0, 1\r",
                             "[Begin Action 1]\r\n\n0,0, 0,0\r1,1, 0,0, 1"}) {
        auto r = readAir(text);
        EXPECT_EQ(r.warnings, Warnings{3}) << text;
    }
}

TEST(AirRead, HeaderRightAfterAHeaderIsNoAction) {
    auto r = readAir(airText({"[Begin Action 1]", "[Begin Action 2]", "0,0, 0,0, 1"}));
    ASSERT_EQ(r.air.Actions.size(), 1u);
    // The second header neither replaces the first one's number nor starts an empty action, and
    // the frame below goes to action 1.
    EXPECT_EQ(r.air.Actions[0].Number, 1);
    EXPECT_EQ(r.air.Actions[0].Frames.size(), 1u);
    EXPECT_EQ(r.warnings, Warnings{});
}

TEST(AirRead, PendingItemsCrossActionHeaders) {
    auto r = readAir(airText({"[Begin Action 1]", "0,0, 0,0, 1", "Loopstart", "Clsn1: 1", " Clsn1[0] = 1,2,3,4",
                              "[Begin Action 2]", "0,1, 0,0, 1"}));
    ASSERT_EQ(r.air.Actions.size(), 2u);
    const TAIRFrame& f = r.air.Actions[1].Frames.at(0);
    // The mark and the boxes stand after the last frame of action 1. Opening an action does not
    // clear what is pending, so the first frame of action 2 receives them.
    EXPECT_TRUE(f.LoopStart);
    EXPECT_EQ(f.Clsn1, boxes({{1, 2, 3, 4}}));
}

TEST(AirRead, ReadingAppendsToTheDocument) {
    TAIR air;
    air.LoadFromText(airText({"[Begin Action 1]"}));
    // The second load must not clear what the first one brought in. A caller who wants a fresh
    // document has to start from a new TAIR.
    air.LoadFromText(airText({"[Begin Action 2]"}));
    ASSERT_EQ(air.Actions.size(), 2u);
    EXPECT_EQ(air.Actions[1].Number, 2);
    EXPECT_TRUE(air.Actions[1].Frames.empty());
}
