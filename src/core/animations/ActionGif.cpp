#include "animations/ActionGif.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "animations/BoxGeometry.h"
#include "sprites/PCX.h"

#include <algorithm>

namespace tessaron {

namespace {

int frameSprite(const TAIRFrame& frame, const TSFF& sff) {
    if (frame.Group == -1 || frame.Image == -1) return -1;
    return sff.FindSprite(std::uint16_t(std::uint32_t(frame.Group)), std::uint16_t(std::uint32_t(frame.Image)));
}

// The loop start when the last frame shows: the last frame marked Loopstart.
int lastLoopStart(const TAIRAction& action) {
    int loopStart = 0;
    for (int i = 0; i < int(action.Frames.size()); ++i)
        if (action.Frames[std::size_t(i)].LoopStart) loopStart = i;
    return loopStart;
}

constexpr int kMaxSteps = 120;

}  // namespace

ShownFrame ShowFramePicture(const TAIRFrame& frame, const TSFF& sff, TSpriteDisplayState& state, QPoint spriteCross) {
    return ShowFramePicture(frame, DrawingOf(frame), sff, state, spriteCross);
}

ShownFrame ShowFramePicture(const TAIRFrame& frame, const FrameDrawing& drawing, const TSFF& sff,
                            TSpriteDisplayState& state, QPoint spriteCross) {
    ShownFrame shown;
    shown.sprite = frameSprite(frame, sff);
    QPoint axis;
    QImage sprite;
    if (shown.sprite >= 0) {
        const TSFFSprite& s = sff.sprite(shown.sprite);
        axis = QPoint(s.AxisX, s.AxisY);
        if (const auto data = ShownSpriteData(sff, shown.sprite, state)) {
            TPCX pcx;
            // Data that does not decode shows nothing rather than the frame before.
            if (pcx.LoadFromBytes(*data)) sprite = pcx.toQImage();
        }
    }
    const DrawnSprite drawn = DrawSprite(sprite, axis, drawing);
    shown.picture = drawn.picture;
    shown.placement.flip = drawing.flip;
    shown.placement.airCross = spriteCross + drawing.offset.toPoint();
    shown.placement.picture = shown.placement.airCross + QPoint(kCrossMark, kCrossMark) + drawn.topLeft;
    return shown;
}

std::vector<GifPicture> GifPictures(const TAIRAction& action) {
    const int loopStart = lastLoopStart(action);
    std::vector<GifPicture> out;
    for (int i = 0; i < int(action.Frames.size()); ++i) {
        const std::int32_t time = action.Frames[std::size_t(i)].Time;
        if (!FrameMoves(action, i, loopStart)) {
            out.push_back({i, 0, GifDelay(time)});
            continue;
        }
        // Two ticks a picture (three for the last of an odd time), each
        // ending where its ticks end in hundredths. A frame of a long time
        // takes longer steps, so that no frame gives more than kMaxSteps.
        const std::int64_t step = std::max<std::int64_t>(2, (std::int64_t(time) + kMaxSteps - 1) / kMaxSteps);
        for (std::int64_t t = 0; t < time;) {
            std::int64_t end = std::min<std::int64_t>(t + step, time);
            if (time - end == 1) end = time;
            const auto delay = std::uint16_t(GifDelay(std::int32_t(end)) - GifDelay(std::int32_t(t)));
            out.push_back({i, int(t), delay});
            t = end;
        }
    }
    return out;
}

AnimatedGif ComposeActionGif(const TAIRAction& action, const TSFF& sff, TSpriteDisplayState& state) {
    AnimatedGif gif;
    const std::vector<GifPicture> pictures = GifPictures(action);
    const int loopStart = lastLoopStart(action);
    gif.frames.reserve(pictures.size());
    for (const GifPicture& p : pictures) {
        const TAIRFrame& f = action.Frames[std::size_t(p.frame)];
        ShownFrame shown = ShowFramePicture(f, DrawingAt(action, p.frame, p.tick, loopStart), sff, state, {});
        gif.frames.push_back({std::move(shown.picture), shown.placement.picture, p.delay});
    }
    return gif;
}

Bytes ActionGif(const TAIRAction& action, const TSFF& sff, TSpriteDisplayState& state) {
    if (action.Frames.empty()) throw Error(Mensagens::tr("A ação não tem frames.", "animations.noFrames"));
    AnimatedGif gif = ComposeActionGif(action, sff, state);
    FitGIFBounds(gif);
    return EncodeGif(gif);
}

}  // namespace tessaron
