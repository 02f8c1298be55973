#include "core/animations/Playback.h"

#include "core/animations/FrameDrawing.h"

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
    step.ticks = PlaybackTicks(f.Time);
    // A frame that moves shows again at every tick of its time.
    if (FrameMoves(action, frame, step.loopStart)) step.ticks = 1;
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

int PlaybackTicks(std::int32_t time) { return time > 0 ? int(time) : 0; }

std::int64_t PlaybackTickDueMs(std::int64_t tick) {
    return (tick * 1000 + kTicksPerSecond / 2) / kTicksPerSecond;
}

void PlaybackClock::start(std::int64_t nowMs) {
    startMs_ = nowMs;
    ticks_ = 0;
}

int PlaybackClock::wait(int ticks, std::int64_t nowMs) {
    if (nowMs - (startMs_ + PlaybackTickDueMs(ticks_)) > kPlaybackCatchUpMs) start(nowMs);
    ticks_ += ticks;
    const std::int64_t left = startMs_ + PlaybackTickDueMs(ticks_) - nowMs;
    return int(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

}  // namespace tessaron
