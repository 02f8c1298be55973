#include "core/animations/Playback.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// What a window's timer sees: the frame shown and the tick it went up at,
// for at most n frames or until playback ends or halts.
std::vector<std::pair<int, int>> play(const TAIRAction& a, int n) {
    std::vector<std::pair<int, int>> shown;
    auto step = PlaybackStart(a);
    int ticks = 0;
    while (step && int(shown.size()) < n) {
        shown.emplace_back(ticks, step->frame);
        if (step->wait != PlaybackWait::Interval) break;
        ticks += step->ticks;
        step = PlaybackTick(a, step->frame, step->loopStart);
    }
    return shown;
}

using Timeline = std::vector<std::pair<int, int>>;

}  // namespace

TEST(Playback, WithoutALoopMarkTheLastFrameIsFollowedByTheFirst) {
    EXPECT_EQ(play(action({5, 5, 5}), 7), (Timeline{{0, 0}, {5, 1}, {10, 2}, {15, 0}, {20, 1}, {25, 2}, {30, 0}}));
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
    EXPECT_EQ(PlaybackTick(a, 3, 2), (PlaybackStep{2, 2, PlaybackWait::Interval, 5}));
}

TEST(Playback, TimeMinusOneStopsAndTimeZeroHalts) {
    const TAIRAction stops = action({3, -1});
    EXPECT_EQ(play(stops, 5), (Timeline{{0, 0}, {3, 1}}));
    EXPECT_EQ(PlaybackTick(stops, 0, 0), (PlaybackStep{1, 0, PlaybackWait::Stop, 0}));
    // Play again starts from frame 0 with the loop start back at 0.
    EXPECT_EQ(PlaybackStart(stops), (PlaybackStep{0, 0, PlaybackWait::Interval, 3}));

    const TAIRAction halts = action({0, 5});
    EXPECT_EQ(PlaybackStart(halts), (PlaybackStep{0, 0, PlaybackWait::Halt, 0}))
        << "no timer of interval 0: the frame holds until Stop";
    EXPECT_EQ(PlaybackStart(action({-1})), (PlaybackStep{0, 0, PlaybackWait::Stop, 0}));
}

TEST(Playback, WaitOfEveryTime) {
    struct Case { std::int32_t time; PlaybackWait wait; int ticks; };
    const Case cases[] = {
        {1, PlaybackWait::Interval, 1},           {10, PlaybackWait::Interval, 10},
        {0, PlaybackWait::Halt, 0},               {-1, PlaybackWait::Stop, 0},
        {-2, PlaybackWait::Halt, 0},              {INT_MIN, PlaybackWait::Halt, 0},
        {INT_MAX, PlaybackWait::Interval, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaybackWaitFor(c.time), c.wait) << c.time;
        EXPECT_EQ(PlaybackTicks(c.time), c.ticks) << c.time;
    }
}

TEST(Playback, AnActionWithoutFramesStops) {
    const TAIRAction none;
    EXPECT_FALSE(PlaybackStart(none));
    EXPECT_FALSE(PlaybackTick(none, 0, 0));
    // A loop start beyond the frames left falls back inside them.
    EXPECT_EQ(PlaybackTick(action({5, 5}), 1, 7)->frame, 1);
}

// The engine shows 60 ticks a second: an action of frames of 5 ticks shows
// a new frame every 83 1/3 ms.
TEST(Playback, TicksFallDueAtSixtyASecond) {
    struct Case { std::int64_t tick, ms; };
    for (const Case c : {Case{0, 0}, Case{1, 17}, Case{3, 50}, Case{5, 83}, Case{10, 167}, Case{60, 1000},
                         Case{216000, 3600000}})
        EXPECT_EQ(PlaybackTickDueMs(c.tick), c.ms) << c.tick;
}

TEST(Playback, ALongActionKeepsTheEnginesTimeHoweverLateTheTimerFires) {
    // Ten minutes of frames of 5 ticks; the timer fires 0 to 15 ms late, as
    // a busy machine makes it. Each frame still shows within those 15 ms of
    // its tick: the waits make up for the lateness instead of adding it up.
    PlaybackClock clock;
    std::int64_t now = 1000;
    clock.start(now);
    std::int64_t worst = 0;
    for (int frame = 1; frame <= 7200; ++frame) {
        now += clock.wait(5, now) + (frame * 7) % 16;
        worst = std::max(worst, now - (1000 + PlaybackTickDueMs(5 * std::int64_t(frame))));
    }
    EXPECT_LE(worst, 15);
    EXPECT_GE(worst, 0);
    EXPECT_EQ(clock.wait(5, now) + now - 1000, 600000 + PlaybackTickDueMs(5));
}

TEST(Playback, APlaybackHeldUpCountsOnFromWhereItStands) {
    PlaybackClock clock;
    clock.start(0);
    EXPECT_EQ(clock.wait(6, 0), 100);
    EXPECT_EQ(clock.wait(6, 120), 80) << "20 ms late: the next wait is shorter";
    // Held for five seconds: the next frame gets its whole time from now.
    EXPECT_EQ(clock.wait(6, 5200), 100);
    EXPECT_EQ(clock.wait(3, 5300), 50);
}
