/*
 * Checks how a TAIR looks up an action by text, gives one action as lines, and inserts lines as
 * actions. ActionText and InsertActionText are run as a pair: the text of an action, read on its
 * own into an empty TAIR, must give an equal action. That is hard where box and Default headers
 * stand above an action's header, because the reader carries them on to the action's first frame;
 * the last test goes through such inputs.
 */
#include "AirTestSupport.h"

#include <gtest/gtest.h>

using namespace tessaron;
using tessaron::testing::airText;
using tessaron::testing::boxes;
using tessaron::testing::readAir;

namespace {

TAIR named(std::initializer_list<std::pair<std::int32_t, const char*>> actions) {
    TAIR air;
    for (auto [number, name] : actions) {
        TAIRAction a;
        a.Number = number;
        a.Name = name;
        air.Actions.push_back(a);
    }
    return air;
}

}  // namespace

TEST(AirFindAction, NumbersThenNames) {
    const TAIR air = named({{0, "Stand"}, {20, " Walk forward"}, {20, "Walk again"}, {-32768, "odd -32768 name"},
                            {21, "walk back"}, {-5, ""}});
    struct Case { const char* text; int index; };
    // A number gives the first action that has it: 20 is at indexes 1 and 2 and gives 1. A space
    // or plus sign before the digits is accepted, a space after them is not. Other text is
    // searched for inside the names without regard to case, so WALK B finds "walk back".
    const Case cases[] = {
        {"20", 1}, {" 20", 1}, {"21", 4}, {"-5", 5}, {"+21", 4},
        {"Walk", 1}, {"WALK B", 4}, {"back", 4}, {"-32768", 3},
        {"999", 0}, {"nothing", 0}, {"20 ", 0} /* no number, no name holds it */, {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(air.FindAction(c.text), c.index) << '"' << c.text << '"';
    // 0 is also the answer when nothing matches, even with no actions at all, so a caller cannot
    // take it as proof of a match or as a valid index.
    EXPECT_EQ(TAIR().FindAction("20"), 0);
    EXPECT_EQ(TAIR().FindAction("Walk"), 0);
}

TEST(AirActionText, GivesTheActionsLinesAndReadsBackTheSame) {
    TAIR air;
    TAIRAction a;
    a.Comment = "; one\r\n; two";
    a.Name = " Jump";
    a.Number = 40;
    TAIRFrame f;
    f.Group = 40;
    f.Image = 1;
    f.Time = 3;
    f.Flip = "H";
    f.Clsn1 = boxes({{1, 2, 3, 4}});
    a.Frames.push_back(f);
    air.Actions.push_back(a);

    // The comment stays one entry with its line end inside, and the name gets a semicolon in front
    // of its own leading space. An entry holding a line end and an empty entry close the action.
    const std::vector<std::string> expected = {"; one\r\n; two", "; Jump", "[Begin Action 40]", "Clsn1: 1",
                                               " Clsn1[0] = 1, 2, 3, 4", "40, 1, 0, 0, 3, H, ", "\r\n", ""};
    EXPECT_EQ(air.ActionText(0), expected);

    TAIR other;
    std::vector<int> warnings;
    EXPECT_EQ(other.InsertActionText(0, air.ActionText(0), [&](int l) { warnings.push_back(l); }), 1);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(other.Actions, air.Actions);

    // Only a file's header is left out, never a comment that a text gives.
    TAIR doubled = air;
    doubled.Actions[0].Comment = text::fileHeader().substr(0, text::fileHeader().size() - 4) + "\r\n; one";
    TAIR again;
    again.InsertActionText(0, doubled.ActionText(0));
    EXPECT_EQ(again.Actions, doubled.Actions);

    EXPECT_THROW(air.ActionText(1), Error);
    EXPECT_THROW(air.ActionText(-1), Error);
}

TEST(AirActionText, InsertPutsEveryActionAtTheSamePlace) {
    TAIR air = named({{1, "a"}, {2, "b"}});
    std::vector<int> warnings;
    const int read = air.InsertActionText(
        1, {"[Begin Action 10]", "0,0, 0,0, 1", "x,0, 0,0, 1", "[Begin Action 11]", "", "[Begin Action 12]"},
        [&](int l) { warnings.push_back(l); });
    EXPECT_EQ(read, 3);
    std::vector<std::int32_t> numbers;
    for (const auto& a : air.Actions) numbers.push_back(a.Number);
    // Each action goes in at index 1 and pushes the earlier ones down, so 10, 11, 12 end up as 12,
    // 11, 10 between 1 and 2.
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 12, 11, 10, 2}));
    EXPECT_EQ(warnings, std::vector<int>{3});
    // Index 3 is action 10: its line that starts with x gave a warning and still became a frame.
    EXPECT_EQ(air.Actions[3].Frames.size(), 2u);

    // Lines holding line ends are the lines they show as; warnings count those.
    warnings.clear();
    EXPECT_EQ(air.InsertActionText(5, {"; a\r\n; b\r\n;c", "[Begin Action 30]\r\nbad,0, 0,0, 1"},
                                   [&](int l) { warnings.push_back(l); }), 1);
    EXPECT_EQ(air.Actions[5].Comment, "; a\r\n; b");
    // The last comment line above the header is the name; the ones before it stay the comment.
    EXPECT_EQ(air.Actions[5].Name, "c");
    EXPECT_EQ(warnings, std::vector<int>{5});

    EXPECT_EQ(air.InsertActionText(0, {"no actions here"}), 0);
    EXPECT_EQ(air.Actions.size(), 6u);
    // An index equal to the size appends, as 5 did above; 7 is past the 6 actions and throws with
    // the list unchanged.
    EXPECT_THROW(air.InsertActionText(7, {"[Begin Action 1]"}), Error);
    EXPECT_EQ(air.Actions.size(), 6u);
}

TEST(AirActionText, AnActionsTextGivesWhatItsFramesTookFromAboveItsHeader) {
    // Lines for a frame read above a header go on to the action's first
    // frame; its text, read on its own, gives that frame again.
    // A Default header above the header gives its flag only where the
    // frame keeps its line: with its own list, or without one over a frame
    // without a list of its kind.
    struct Case {
        const char* name;
        std::string text;
        bool flag;  // the Default flag of the last action's first frame
    };
    // In the first case a list below the action's header replaces the empty Default one, so the
    // flag is false; in the second no list follows and the flag stays. The inputs that do not read
    // use \r, \n and \r\n as line ends. In them a header without a number still opens an action,
    // and a lone comma still makes a frame.
    const Case cases[] = {
        {"a Default header before the first action",
         airText({"Clsn2Default: 0", "[Begin Action 3]", "Clsn2: 1", " Clsn2[0] = 1,2,3,4", "1,2, 0,0, 4"}), false},
        {"a Default header without boxes over a frame without boxes",
         airText({"Clsn2Default: 0", "[Begin Action 3]", "1,2, 0,0, 4"}), true},
        {"a Default header with its own list", airText({"Clsn2Default: 1", " Clsn2[0] = 1,2,3,4", "[Begin Action 3]",
                                                        "1,2, 0,0, 4"}),
         true},
        {"a Default header after the last frame of an action",
         airText({"[Begin Action 2]", "1,2, 0,0, 4", "Loopstart", "Clsn1Default: 0", "Clsn1: 1", " Clsn1[0] = 1,2,3,4",
                  "[Begin Action 3]", "Clsn1: 1", " Clsn1[0] = 5,6,7,8", "1,2, 0,0, 4"}),
         false},
        {"a header whose number cannot be read after a Default header",
         "Clsn2Default:0\n[begin action\rclsn:5\rClsn2[\n2\n1\n2\n,", false},
        {"a header line that is also a box line, below a Default header",
         "[Begin Action\nClsn:3\rClsn1[\n0\n,\nClsn2Default:0\rClsn2[Begin Action\ra\rClsn:2\rClsn2[\r,", false},
        {"a Default header with its boxes, replaced below the header",
         airText({"Clsn2Default: 1", " Clsn2[0] = 1,2,3,4", "[Begin Action 3]", "Clsn2: 1", " Clsn2[0] = 5,6,7,8",
                  "1,2, 0,0, 4"}),
         false},
        {"the same with lines that do not read", "Clsn2Default:2\nClsn2[\na\n[Begin Action\nClsn:2\rClsn2[\n,", false},
        {"a Default header replaced above the header by one that is no Default",
         airText({"Clsn2Default: 0", "Clsn2: 0", "[Begin Action 3]", "Clsn2: 1", " Clsn2[0] = 5,6,7,8", "1,2, 0,0, 4"}),
         false},
        {"the same with lines that do not read", "Clsn: 2\rClsn2[\n3\rClsn2Default:0\r\rclsn2:9\r[Begin Action\nclsn2: 9\n1,1",
         false},
        {"a Default list above the header replaced below it, under a Default header without boxes",
         "Clsn2Default:2\rClsn2[\rC\r[Begin Action\nClsn2Default:0\nClsn:2\rClsn2[\r,", true},
        {"a header that is no Default above the header, and a Default list below it",
         "Clsn2:0\r\nClsn2[:2\r\nClsn2[\r\n8\r\n[Begin Action\r\nClsn2Default:2\r\nClsn2[\r\n,", true},
        {"a header for both kinds whose second list is replaced by a later header",
         "[Begin Action\nClsn:3\rClsn1[\r1\nClsn:2\rClsn2[:3\rClsn1[\nclsn1[\nClsn:2\nClsn2[\r,", false},
        {"a list above the header replaced below it, a mark between it and a header holding a box line's name",
         airText({"Clsn1: 1", " Clsn1[0] = 1,2,3,4", "Loopstart", "clsn2[Begin Action", "Clsn1: 1",
                  " Clsn1[0] = 5,6,7,8", "0,0,0,0,1"}),
         false},
        {"a header without boxes above such headers, a mark between them",
         "Clsn:2\nClsn:2\rloopstart\nClsn2[Begin Action\rt\nClsn2[Begin Action\r,", false},
        {"boxes above a header whose next line, a frame, opens an action too",
         "Clsn:1\rClsn2[\n[Begin Action0\r,[Begin Action\n[Begin Action0\r,[Begin Action", false},
        {"a header for both kinds replaced by a later header while its second list stays",
         "Clsn:3\rClsn1[\n~\nL\nClsn2[\rn\nx\rclsn2[Begin Action\rClsn:3\nClsn1[\n0\r,\rClsn2[\nC\n=\nClsn:3\rClsn1[\n=\r,",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TAIR air = readAir(c.text).air;
        ASSERT_FALSE(air.Actions.empty());
        const TAIRFrame& first = air.Actions.back().Frames.at(0);
        // Either kind counts, since the Default headers of the cases are of both kinds.
        EXPECT_EQ(first.Clsn1Default || first.Clsn2Default, c.flag);
        for (int i = 0; i < int(air.Actions.size()); ++i) {
            TAIR single;
            // An empty TAIR, so nothing that stood above the header in the full text can help:
            // ActionText has to write out what the first frame took from there.
            single.InsertActionText(0, air.ActionText(i));
            ASSERT_EQ(single.Actions.size(), 1u);
            EXPECT_EQ(single.Actions[0], air.Actions[std::size_t(i)]) << "action " << i;
        }
        tessaron::testing::expectLossless(c.text, c.name);
    }
}
