#include "animations/Playback.h"

#include "animations/FrameDrawing.h"

#include <algorithm>
#include <limits>

namespace tessaron {

namespace {

PlaybackStep show(const TAIRAction& action, int frame, int loopStart, int tick = 0) {
    const TAIRFrame& f = action.Frames[std::size_t(frame)];
    PlaybackStep step;
    step.frame = frame;
    step.tick = tick;
    step.loopStart = f.LoopStart ? frame : loopStart;
    step.wait = PlaybackWaitFor(f.Time);
    step.intervalMs = PlaybackIntervalMs(f.Time);
    // A frame that moves shows again at every tick of its time.
    if (FrameMoves(action, frame, step.loopStart)) step.intervalMs = kPlaybackTickMs;
    return step;
}

}  // namespace

std::optional<PlaybackStep> PlaybackStart(const TAIRAction& action) {
    if (action.Frames.empty()) return std::nullopt;
    return show(action, 0, 0);
}

std::optional<PlaybackStep> PlaybackTick(const TAIRAction& action, int shown, int loopStart, int tick) {
    if (action.Frames.empty()) return std::nullopt;
    const int last = int(action.Frames.size()) - 1;
    // The action may have lost frames since the loop start was set.
    loopStart = std::clamp(loopStart, 0, last);
    if (shown >= 0 && shown <= last && FrameMoves(action, shown, loopStart) &&
        tick + 1 < action.Frames[std::size_t(shown)].Time)
        return show(action, shown, loopStart, tick + 1);
    return shown >= last ? show(action, loopStart, loopStart) : show(action, std::max(shown + 1, 0), loopStart);
}

PlaybackWait PlaybackWaitFor(std::int32_t time) {
    if (time == -1) return PlaybackWait::Stop;
    // A timer of interval 0 would fire without pause; a negative one, read as
    // unsigned, would wait for weeks. Both hold the frame.
    if (time <= 0) return PlaybackWait::Halt;
    return PlaybackWait::Interval;
}

int PlaybackIntervalMs(std::int32_t time) {
    if (time <= 0) return 0;
    const std::int64_t ms = std::int64_t(time) * kPlaybackTickMs;
    return int(std::min<std::int64_t>(ms, std::numeric_limits<int>::max()));
}

}  // namespace tessaron
