#include "animations/ActionGif.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "sprites/PCX.h"

namespace tessaron {

namespace {

int frameSprite(const TAIRFrame& frame, const TSFF& sff) {
    if (frame.Group == -1 || frame.Image == -1) return -1;
    return sff.FindSprite(std::uint16_t(std::uint32_t(frame.Group)), std::uint16_t(std::uint32_t(frame.Image)));
}

}  // namespace

ShownFrame ShowFramePicture(const TAIRFrame& frame, const TSFF& sff, TSpriteDisplayState& state, QPoint spriteCross) {
    ShownFrame shown;
    shown.sprite = frameSprite(frame, sff);
    QPoint axis;
    if (shown.sprite >= 0) {
        const TSFFSprite& s = sff.sprite(shown.sprite);
        axis = QPoint(s.AxisX, s.AxisY);
        if (const auto data = ShownSpriteData(sff, shown.sprite, state)) {
            TPCX pcx;
            // Data that does not decode shows nothing rather than the frame before.
            if (pcx.LoadFromBytes(*data)) shown.picture = pcx.toQImage();
        }
    }
    shown.placement = PlaceFrame(spriteCross, axis, shown.picture.size(), QPoint(frame.X, frame.Y), frame.Flip);
    const FrameFlip flip = shown.placement.flip;
    if (!shown.picture.isNull() && flip != FrameFlip::None)
        shown.picture = shown.picture.mirrored(flip != FrameFlip::Vertical, flip != FrameFlip::Horizontal);
    return shown;
}

AnimatedGif ComposeActionGif(const TAIRAction& action, const TSFF& sff, TSpriteDisplayState& state) {
    AnimatedGif gif;
    gif.frames.reserve(action.Frames.size());
    for (const TAIRFrame& f : action.Frames) {
        ShownFrame shown = ShowFramePicture(f, sff, state);
        gif.frames.push_back({std::move(shown.picture), shown.placement.picture, GifDelay(f.Time)});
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
