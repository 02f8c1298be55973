#pragma once

#include "animations/Air.h"

#include <optional>

namespace tessaron {

// Playback of an action: which frame is shown at each tick of the timer and
// how long it stays. The window keeps the state in its frame scroll bar (the
// position is the frame shown, the minimum the loop start) and hands it back
// at every tick.

// One tick of a frame's Time lasts this long in playback.
inline constexpr int kPlaybackTickMs = 16;

enum class PlaybackWait {
    Interval,  // run the timer for intervalMs, then tick
    Stop,      // time -1: playback ends with this frame on screen
    Halt,      // time 0 (or below -1): the timer stops, Play stays down until Stop
};

struct PlaybackStep {
    int frame = 0;      // the frame to show
    int loopStart = 0;  // the loop start once it is shown (the scroll bar's minimum)
    PlaybackWait wait = PlaybackWait::Interval;
    int intervalMs = 0;  // above 0, for Interval only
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
int PlaybackIntervalMs(std::int32_t time);

}  // namespace tessaron
