#pragma once

#include "core/animations/Air.h"

#include <cstdint>
#include <optional>

namespace tessaron {

// Playback of an action: which frame is shown at each tick of the timer and
// how long it stays. The window keeps the state in its frame scroll bar (the
// position is the frame shown, the minimum the loop start) and hands it back
// at every tick.

// Playback runs at the engine's speed: a frame's Time counts ticks of which
// the engine shows 60 a second.
inline constexpr int kTicksPerSecond = 60;

enum class PlaybackWait {
    Interval,  // the frame stays for its ticks, then the next tick
    Stop,      // time -1: playback ends with this frame on screen
    Halt,      // time 0 (or below -1): the timer stops, Play stays down until Stop
};

struct PlaybackStep {
    int frame = 0;      // the frame to show
    int loopStart = 0;  // the loop start once it is shown (the scroll bar's minimum)
    PlaybackWait wait = PlaybackWait::Interval;
    int ticks = 0;       // above 0, for Interval only
    int tick = 0;        // the tick of the frame's time it shows at (a frame that moves shows at every tick)

    bool operator==(const PlaybackStep&) const = default;
};

// Play: frame 0, with the loop start at 0 unless frame 0 marks it. None for
// an action without frames: playback stops.
std::optional<PlaybackStep> PlaybackStart(const TAIRAction& action);

// A tick, with the frame shown, the loop start in force and the tick the
// frame shows at: the frame after it, or the loop start after the last
// frame. A frame that moves towards the next (FrameMoves) is shown again at
// each tick of its time first. None for an action without frames: playback
// stops.
std::optional<PlaybackStep> PlaybackTick(const TAIRAction& action, int shown, int loopStart, int tick = 0);

// How long a frame of that Time stays before the next tick.
PlaybackWait PlaybackWaitFor(std::int32_t time);
int PlaybackTicks(std::int32_t time);

// The moment a tick falls due, in milliseconds from the start of playback
// (tick 0), rounded to the nearest.
std::int64_t PlaybackTickDueMs(std::int64_t tick);

// Where playback stands on the clock: the ticks shown since Play. Each wait
// runs to the moment the next frame's tick falls due, however late the
// timer fired before, so that a long action keeps the engine's time with no
// drift. A playback that fell more than kPlaybackCatchUpMs behind (the
// event loop was held) counts on from the moment it stands at, instead of
// racing through the frames it missed.
inline constexpr int kPlaybackCatchUpMs = 1000;
class PlaybackClock {
public:
    // Play: tick 0 is due at nowMs.
    void start(std::int64_t nowMs);
    // A frame of that many ticks shows at nowMs: the milliseconds until its
    // last tick is over.
    int wait(int ticks, std::int64_t nowMs);

private:
    std::int64_t startMs_ = 0;
    std::int64_t ticks_ = 0;  // since startMs_
};

}  // namespace tessaron
