#include "animations/Playback.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace tessaron;

namespace {

// Frames of the given times; loop marks on the given indices.
TAIRAction action(std::initializer_list<std::int32_t> times, std::initializer_list<int> loops = {}) {
    TAIRAction a;
    for (std::int32_t t : times) {
        TAIRFrame f;
        f.Time = t;
        a.Frames.push_back(f);
    }
    for (int i : loops) a.Frames[std::size_t(i)].LoopStart = true;
    return a;
}

// What a window's timer sees: the frame shown and the time it went up, for
// at most n frames or until playback ends or halts.
std::vector<std::pair<int, int>> play(const TAIRAction& a, int n) {
    std::vector<std::pair<int, int>> shown;
    auto step = PlaybackStart(a);
    int ms = 0;
    while (step && int(shown.size()) < n) {
        shown.emplace_back(ms, step->frame);
        if (step->wait != PlaybackWait::Interval) break;
        ms += step->intervalMs;
        step = PlaybackTick(a, step->frame, step->loopStart);
    }
    return shown;
}

using Timeline = std::vector<std::pair<int, int>>;

}  // namespace

TEST(Playback, WithoutALoopMarkTheLastFrameIsFollowedByTheFirst) {
    EXPECT_EQ(play(action({5, 5, 5}), 7), (Timeline{{0, 0}, {80, 1}, {160, 2}, {240, 0}, {320, 1}, {400, 2}, {480, 0}}));
}

TEST(Playback, TheLastFrameIsFollowedByTheLatestLoopMarkShown) {
    auto order = [](const Timeline& t) {
        std::vector<int> frames;
        for (const auto& [ms, f] : t) frames.push_back(f);
        return frames;
    };
    EXPECT_EQ(order(play(action({5, 5, 5, 5}, {2}), 8)), (std::vector<int>{0, 1, 2, 3, 2, 3, 2, 3}));
    EXPECT_EQ(order(play(action({1, 1, 1, 1, 1}, {1, 3}), 9)), (std::vector<int>{0, 1, 2, 3, 4, 3, 4, 3, 4}));
    EXPECT_EQ(order(play(action({1, 1}, {0}), 4)), (std::vector<int>{0, 1, 0, 1}));
    // The loop start is the scroll bar's minimum: it rises with the mark.
    const TAIRAction a = action({5, 5, 5, 5}, {2});
    EXPECT_EQ(PlaybackTick(a, 1, 0)->loopStart, 2);
    EXPECT_EQ(PlaybackTick(a, 3, 2), (PlaybackStep{2, 2, PlaybackWait::Interval, 80}));
}

TEST(Playback, TimeMinusOneStopsAndTimeZeroHalts) {
    const TAIRAction stops = action({3, -1});
    EXPECT_EQ(play(stops, 5), (Timeline{{0, 0}, {48, 1}}));
    EXPECT_EQ(PlaybackTick(stops, 0, 0), (PlaybackStep{1, 0, PlaybackWait::Stop, 0}));
    // Play again starts from frame 0 with the loop start back at 0.
    EXPECT_EQ(PlaybackStart(stops), (PlaybackStep{0, 0, PlaybackWait::Interval, 48}));

    const TAIRAction halts = action({0, 5});
    EXPECT_EQ(PlaybackStart(halts), (PlaybackStep{0, 0, PlaybackWait::Halt, 0}))
        << "no timer of interval 0: the frame holds until Stop";
    EXPECT_EQ(PlaybackStart(action({-1})), (PlaybackStep{0, 0, PlaybackWait::Stop, 0}));
}

TEST(Playback, WaitOfEveryTime) {
    struct Case { std::int32_t time; PlaybackWait wait; int ms; };
    const Case cases[] = {
        {1, PlaybackWait::Interval, 16},          {10, PlaybackWait::Interval, 160},
        {0, PlaybackWait::Halt, 0},               {-1, PlaybackWait::Stop, 0},
        {-2, PlaybackWait::Halt, 0},              {INT_MIN, PlaybackWait::Halt, 0},
        {INT_MAX, PlaybackWait::Interval, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaybackWaitFor(c.time), c.wait) << c.time;
        EXPECT_EQ(PlaybackIntervalMs(c.time), c.ms) << c.time;
    }
}

TEST(Playback, AnActionWithoutFramesStops) {
    const TAIRAction none;
    EXPECT_FALSE(PlaybackStart(none));
    EXPECT_FALSE(PlaybackTick(none, 0, 0));
    // A loop start beyond the frames left falls back inside them.
    EXPECT_EQ(PlaybackTick(action({5, 5}), 1, 7)->frame, 1);
}
