// A save keeps every line it read: what the model covers in its layout, the
// rest where it stood.
#include "AirTestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace tessaron;
using tessaron::testing::airText;
using tessaron::testing::boxes;
using tessaron::testing::expectLossless;
using tessaron::testing::readAir;
using Warnings = std::vector<int>;

namespace {

// The tests use the result without a null check, so ask for a slot that the line just read has
// filled. The pointer leads into the frame and must not outlive it.
const AirKeptLine* kept(const TAIRFrame& f, AirSlot s) { return f.Kept.find(s); }

}  // namespace

TEST(AirKeep, OddFilesSaveWhole) {
    // The text is a std::string because most cases join their lines with airText, while a few
    // spell out their own mix of CR, LF and CR LF.
    struct Case {
        const char* name;
        std::string text;
    };
    // Many of these lines hold more than the model can, so writing them from the model alone would
    // change the file. In "0,0, 70000,0, 5" the X field has 16 bits and reads as 4464, and
    // "1,2,3,4,5,,A,1,2,3,4,5" has two fields more than the layout writes. Others are used twice:
    // under "Clsn2: 2" with one box line, "0,7, 0,0, 5" is read as the second box and then as the
    // frame, yet it must be saved once.
    const Case cases[] = {
        {"comments between frames and after the last one",
         airText({"; Stand", "[Begin Action 0]", "0,0, 0,0, 5", "; between", "0,1, 0,0, 5", "; after the last"})},
        {"trailing comments of every kind of line",
         airText({"[Begin Action 0] ; header", "Clsn2Default: 1 ; boxes", " Clsn2[0] = 1,2,3,4 ; body",
                  "Loopstart ; loop", "Interpolate Offset ; slide", "0,0, 0,0, 5 ; frame"})},
        {"a stage definition's sections before its actions",
         airText({"[Info]", "name = \"Stage\"", "; the camera", "[Camera]", "startx = 0", "", "[BG 1]",
                  "type = normal", "start = 0, 0", "", "; an animated element", "[Begin Action 10]", "10,0, 0,0, 5",
                  "[BG 2]", "type = anim", "actionno = 10"})},
        {"lines of no known kind anywhere",
         airText({"junk before", "[Begin Action 1]", "Copy Action 0", "weird = 1", "0,0, 0,0, 5", "more junk"})},
        {"lines that cannot be read",
         airText({"[Begin Action 1]", "Clsn1: 2", " Clsn1[0] = 1, 2, 3", " Clsn1[1] = a, b, c, d", "0 ,5, 0,0, 1",
                  "7, 8, 9,10", "Clsn2: two", " Clsn2[0] = 1,2,3,4", "0,0,0,0,1"})},
        {"spellings the layout writes otherwise",
         airText({"[BEGIN ACTION 007]", "clsn2:1", "clsn2[3]=1,2,3,4", "0,0, 70000,0, 5", "1,2,3,4,5, h, a, 1.50,2",
                  "1,2,3,4,5,abcdefghijklmn,A", "1,2,3,4,5,,A,1,2,3,4,5"})},
        {"a header's boxes of the other kind, and a Default of another list",
         airText({"[Begin Action 1]", "Clsn1: 1", " Clsn2[0] = 1,2,3,4", "0,0,0,0,5", "Clsn2Default: 1",
                  " Clsn1[0] = 1,2,3,4", "0,1,0,0,5"})},
        {"a list replaced by a later one of its kind",
         airText({"[Begin Action 1]", "Clsn1Default: 1", " Clsn1[0] = 1, 2, 3, 4", "; between", "Clsn1: 1",
                  " Clsn1[0] = 9, 9, 9, 9", "0,2, 0,0, 5"})},
        {"one header for both kinds",
         airText({"[Begin Action 1]", "Clsn1: 1", " Clsn1[0] = 1,2,3,4", " Clsn2[0] = 5,6,7,8", "0,0,0,0,5"})},
        {"box lines beyond the count", airText({"[Begin Action 1]", "Clsn2: 1", " Clsn2[0] = 1, 2, 3, 4",
                                                " Clsn2[1] = 5, 6, 7, 8", "0,0, 0,0, 5"})},
        {"a count larger than the boxes runs into the frame",
         airText({"[Begin Action 0]", "Clsn2: 2", " Clsn2[0] = 1, 2, 3, 4", "0,7, 0,0, 5", "0,8, 0,0, 5"})},
        {"a count running into the frames past two of them",
         airText({"[Begin Action 0]", "Loopstart", "Clsn1: 1", " Clsn1[0] = 1,1,1,1", "Clsn2: 3",
                  " Clsn2[0] = 1, 2, 3, 4", "0,7, 0,0, 5", "0,8, 0,0, 5", "0,9, 0,0, 5"})},
        {"a count running past the end",
         airText({"[Begin Action 1]", "0,0,0,0,1", "Loopstart", "Clsn1: 5", " Clsn1[0] = 1, 2, 3, 4", "0,0, 0,0, 1"})},
        {"a frame before the first action",
         airText({"Clsn1: 1", " Clsn1[0] = 1, 2, 3, 4", "Loopstart", "0,0, 0,0, 1", "[Begin Action 1]",
                  "0,1, 0,0, 1"})},
        {"marks after the last frame", airText({"[Begin Action 1]", "0,0,0,0,1", "Loopstart", "Interpolate Angle",
                                                "Clsn1: 1", " Clsn1[0] = 1, 2, 3, 4"})},
        {"marks written twice", airText({"[Begin Action 1]", "Loopstart ; one", "loopstart", "Interpolate Scale",
                                         "interpolate scale ; again", "0,0,0,0,1"})},
        {"a header right after a header", airText({"[Begin Action 1]", "[Begin Action 2]", "0,0, 0,0, 1"})},
        {"a header whose number cannot be read",
         airText({"  [Begin Action 5]", "[Begin Action 6", "[Begin Action 7] x", "0,0,0,0,1"})},
        {"a frame line with a comment right above a header",
         airText({"[Begin Action 1]", "0,0,0,0,1", "; step", "0,1,0,0,1 ;Walk", "[Begin Action 2]", "0,2,0,0,1"})},
        {"empty and blank lines among boxes",
         "[Begin Action 0]\r\nClsn2Default: 2\r\n\r Clsn2[0] = -13, 0, 16,-79\r\n\r\n   ; body\r\n Clsn2[1] = 5,-79, "
         "-7,-93\r\n\r0,0, 0,0, 10\r\n"},
        {"a Default header without boxes", airText({"[Begin Action 1]", "Clsn2Default: 1", "0,0, 0,0, 5",
                                                    "Clsn1Default: 0 ; none", "0,1, 0,0, 5", "Clsn2Default: 1",
                                                    " Clns2[0] = -10, 0, 10,-79", "0,2, 0,0, 5"})},
        {"no actions at all", airText({"; only comments", "", "key = value", "; and more"})},
        {"a header that made no list, below boxes under a header that reads as a box line",
         "[Begin Action\nClsn1[:3\nClsn2[\n]\rclsn2:3\nClsn2[:3\r,"},
        {"boxes under a count of 0", airText({"[Begin Action 1]", "Clsn1: 0", " Clsn1[0] = 1, 1, 1, 1", "0,0,0,0,1"})},
        {"the engine's 1.1 frames", airText({"[Begin Action 20]", "Interpolate Offset", "Interpolate Scale",
                                             "20,0, 0,0, 60, , , 1,1", "Interpolate Offset", "Interpolate Scale",
                                             "20,0, 100,0, 60, , , 1.5,1.5", "0,0, 0,0, 5, , , ,, 45",
                                             "15,4, 0,0, 5, ,A, 1.5,2, 45", "0,0,0,0,4,,AS256D0,1,1,0"})},
        {"lines that end in a lone CR and a line end missing at the end",
         "[Begin Action 1]\r; x\r0,0,0,0,1\r\n\n1,1, 0,0, 1"},
    };
    for (const Case& c : cases) {
        // placeholder
        SCOPED_TRACE(c.name);
        expectLossless(c.text, c.name);
    }
}

// Follows one block through a save and checks the place of its lines: an unknown line below the
// header, comments before, between and after the frames, and comments at the end of a header, box
// or frame line.
TEST(AirKeep, KeptLinesStandWhereTheyWere) {
    const std::string saved = expectLossless(
        airText({"[Begin Action 0] ; idle", "Copy Action 5", "; first frame", "0,0, 0,0, 5 ; down", "; second",
                 "Clsn1: 1", " Clsn1[0] = 1,2,3,4 ; fist", "0,1, 0,0, 5", "; the end"}),
        "anchors");
    // The box line takes the layout's spacing and still keeps "; fist". The first frame line stays
    // as it was read, while the second one, which has no comment, is written in the layout with
    // Flip and Color empty. The leading line end in the pattern pins the header to the start of a
    // line.
    EXPECT_NE(saved.find("\r\n[Begin Action 0] ; idle\r\nCopy Action 5\r\n; first frame\r\n0,0, 0,0, 5 ; down\r\n"
                         "; second\r\nClsn1: 1\r\n Clsn1[0] = 1, 2, 3, 4 ; fist\r\n0, 1, 0, 0, 5, , \r\n; the end\r\n"),
              std::string::npos)
        << saved;
}

TEST(AirKeep, DefaultFlagWithoutBoxesIsWrittenBack) {
    // "Clsn2Default: 1" over a line that is no box line sets the flag and
    // makes no list; the flag and both lines survive a save.
    for (const char* below : {"0,0, 0,0, 5", " Clns2[0] = -10, 0, 10,-79"}) {
        std::string text = airText({"[Begin Action 1]", "Clsn2Default: 1", below});
        // The text that begins with a blank is the misspelled box line; it needs a frame below it,
        // or nothing would carry the flag.
        if (below[0] == ' ') text += "0,0, 0,0, 5\r\n";
        auto first = readAir(text);
        ASSERT_EQ(first.air.Actions.at(0).Frames.size(), 1u);
        EXPECT_TRUE(first.air.Actions[0].Frames[0].Clsn2Default);
        EXPECT_FALSE(first.air.Actions[0].Frames[0].Clsn2.has_value());
        // The flag has no boxes to show for it in the model, so the save has to bring it back
        // without a list.
        const std::string saved = expectLossless(text, below);
        auto back = readAir(saved);
        EXPECT_TRUE(back.air.Actions.at(0).Frames.at(0).Clsn2Default) << below;
    }
}

TEST(AirKeep, FrameLineThatCannotBeReadIsWrittenAsRead) {
    auto r = readAir(airText({"[Begin Action 1]", "7, 8, 9,10 ; short"}));
    EXPECT_EQ(r.warnings, Warnings{2});
    const TAIRFrame& f = r.air.Actions.at(0).Frames.at(0);
    // The line is split right at the semicolon: the blank before it belongs to verbatim and the
    // semicolon to the comment, so the two joined give the line back unchanged.
    EXPECT_EQ(kept(f, airslot::Frame)->verbatim, "7, 8, 9,10 ");
    EXPECT_EQ(kept(f, airslot::Frame)->comment, "; short");
    const std::string saved = r.air.SaveToText();
    EXPECT_NE(saved.find("\r\n7, 8, 9,10 ; short\r\n"), std::string::npos);
    // The count is compared and not the line number, because the save puts its own header on top
    // and the line moves down.
    EXPECT_EQ(readAir(saved).warnings.size(), 1u) << "the line still warns";
}

TEST(AirKeep, AnEditedFrameIsWrittenInTheLayout) {
    auto r = readAir(airText({"[Begin Action 1]", "1,2,3,4,5,,A,1,2,3,4,5 ; extra"}));
    TAIRFrame& f = r.air.Actions.at(0).Frames.at(0);
    // The line has twelve fields and the layout writes ten, so it was kept as read. Without that
    // the edit below would not show the change from the kept text to the layout.
    ASSERT_FALSE(kept(f, airslot::Frame)->verbatim.empty());
    // The kept text still says 5 for Time. A save that went on using it would lose the edit, so
    // the line has to be built from the model now.
    f.Time = 9;
    const std::string saved = r.air.SaveToText();
    // The trailing 4 and 5 have no place in the model and go with the old text; the comment is
    // held apart from it and stays.
    EXPECT_NE(saved.find("\r\n1, 2, 3, 4, 9, , A, 1, 2, 3 ; extra\r\n"), std::string::npos) << saved;
}

TEST(AirKeep, AHeaderReplacedWhileItsSecondListStaysIsWrittenBeforeThatList) {
    // The second list goes on to the frame; the header it was read under,
    // with that header's boxes, is written as read right before it.
    const std::string text = airText({"[Begin Action 1]", "Clsn1: 1", " Clsn1[0] = 1,2,3,4", " Clsn2[0] = 5,6,7,8",
                                      "Clsn1: 1", " Clsn1[0] = 9,9,9,9", "0,0,0,0,5"});
    auto r = readAir(text);
    TAIRFrame& f = r.air.Actions.at(0).Frames.at(0);
    // The second "Clsn1: 1" replaces the first list of its kind but leaves the Clsn2 list read
    // under the first header alone.
    EXPECT_EQ(f.Clsn1, boxes({{9, 9, 9, 9}}));
    EXPECT_EQ(f.Clsn2, boxes({{5, 6, 7, 8}}));
    const std::string saved = expectLossless(text, "as read");
    // The replaced box keeps its tight spacing "1,2,3,4" because it is written from the kept text,
    // while the Clsn2 box beside it comes from the model and takes the layout. The old header must
    // go first: its count is what makes the Clsn2 line a box when the file is read again.
    EXPECT_NE(saved.find("\r\nClsn1: 1\r\n Clsn1[0] = 1,2,3,4\r\n Clsn2[0] = 5, 6, 7, 8\r\nClsn1: 1\r\n"),
              std::string::npos)
        << saved;

    // Edited boxes are written in the layout, under headers of their own; the
    // header's lines stay, before the frame's own list of its kind.
    f.Clsn2 = boxes({{5, 6, 7, 8}, {1, 1, 1, 1}});
    // The kept text describes the boxes before the edit. Both kinds are named because the frame's
    // two lists came from headers that are tied together in the file.
    f.Kept.forgetAsRead([](AirSlot s) { return airslot::IsBox(s, 1) || airslot::IsBox(s, 2); });
    const std::string edited = r.air.SaveToText();
    // The new list brings its own header with a count of 2, one for each box. The old header and
    // its box come before the frame's own Clsn1 list, so on the next read the box 9, 9, 9, 9 again
    // replaces 1, 2, 3, 4.
    EXPECT_NE(edited.find("\r\nClsn1: 1\r\n Clsn1[0] = 1,2,3,4\r\nClsn1: 1\r\n Clsn1[0] = 9, 9, 9, 9\r\nClsn2: 2\r\n"),
              std::string::npos)
        << edited;
    const TAIR back = readAir(edited).air;
    EXPECT_EQ(back.Actions.at(0).Frames.at(0).Clsn1, f.Clsn1);
    EXPECT_EQ(back.Actions.at(0).Frames.at(0).Clsn2, f.Clsn2);
}

TEST(AirKeep, OwnHeaderIsNotKept) {
    // The texts run from nothing at all to a lone action header, so the header that a save adds
    // meets an empty document, a plain line, a comment and an action below it.
    for (const char* text : {"", "key = 1\r\n", "; a comment\r\n", "[Begin Action 0]\r\n"}) {
        auto r = readAir(text);
        const std::string once = r.air.SaveToText();
        auto again = readAir(once);
        // The added header must not turn into a comment or a kept line when it is read, or the
        // document would differ after one round and grow with each save.
        EXPECT_TRUE(again.air == r.air) << text;
        EXPECT_EQ(again.air.SaveToText(), once) << text;
        // Searching from both ends and landing on the same position means the marker does not
        // stand there twice.
        EXPECT_EQ(once.find(";Criado no"), once.rfind(";Criado no")) << "one header: " << text;
    }
}

TEST(AirKeep, ActionTextKeepsTheActionsLines) {
    auto r = readAir(airText({"; Punch", "[Begin Action 200] ; strong", "Copy Action 5", "Clsn1: 1",
                              " Clsn1[0] = 1,2,3,4 ; fist", "; note", "Interpolate Angle", "0,0, 0,0, 5, , , ,, 45"}));
    TAIR single;
    // The action goes out as text and comes in at index 0 of an empty document; the call must
    // report 1, and the comparison below then covers the model as well as the kept lines.
    ASSERT_EQ(single.InsertActionText(0, r.air.ActionText(0)), 1);
    EXPECT_TRUE(single.Actions[0] == r.air.Actions[0]);
}

// Files made of lines of every kind in random order, odd ones included: the
// law holds for each.
TEST(AirKeep, RandomFilesSaveWhole) {
    // Pieces carry no line end of their own. Near misses such as "clsn: 1", "[begin action x]" and
    // "1,2,3,4,5, loopstart" stand among the good lines, and counts such as "Clsn2: 2" can take in
    // whatever happens to be drawn next.
    static const char* const pieces[] = {
        "[Begin Action 1]", "[Begin Action 2] ; named", "[begin action x]", "; comment", "", "   ",
        ";Name", "Clsn1: 1", "Clsn2: 2", "Clsn1Default: 1", "Clsn2Default: 0", "Clsn1: 0", "clsn: 1",
        " Clsn1[0] = 1, 2, 3, 4", " Clsn2[0] = -5,-6, 7, 8 ; box", " Clsn2[1] = 1,2,3", " Clsn1[3]=1,2,3,4",
        "Loopstart", "loopstart ; here", "Interpolate Offset", "Interpolate Blend ; b", "interpolate scale",
        "Interpolate Angle", "0,0, 0,0, 5", "1,2, 3,4, 5, H, A ; f", "1,2, 3,4, -1, ,AS256D256, 1.5,2, 45",
        "7, 8, 9,10", "0 ,5, 0,0, 1", "1,2,3,4,5,,,,,90", "Copy Action 3", "[Info]", "key = 1, 2", "x ; y",
        "1,2,3,4,5,h,a,b", "1,2,3,4,5, loopstart", "clsn2[0] = 1,2,3,4",
    };
    // The fixed seed gives the same files on each run with the same standard library, so a failure
    // can be repeated. Adding or moving a piece changes the files.
    std::mt19937 random(20240521);
    // Both bounds of the distribution are inclusive, hence the size less one.
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(1, 24);
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        // The length is drawn once, when the loop starts, and gives 1 to 24 lines.
        for (int l = length(random); l > 0; --l) text.append(pieces[piece(random)]).append("\r\n");
        expectLossless(text, "random file " + std::to_string(n) + ":\n" + text);
        // One broken rule would fail for many files, so the loop ends at the first one; its number
        // and text are in the label.
        if (::testing::Test::HasFailure()) break;
    }
}

