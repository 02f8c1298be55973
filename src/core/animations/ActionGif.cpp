/*
 * Turns an action and its sprites into an animated GIF. GifPictures first splits the action's
 * frames into timed pictures, ActionPictures then draws these one by one through ShowFramePicture,
 * and the results are either gathered in memory or streamed. Streaming draws the action twice,
 * since the screen size and the shared colours must be known before the first frame is handed out.
 * The caller's display state is passed along from picture to picture, so drawing order matters.
 */
#include "core/animations/ActionGif.h"

#include "core/animations/BoxGeometry.h"
#include "core/animations/GifColourPlan.h"
#include "core/animations/GifFrameStream.h"
#include "core/animations/GifSpritePicture.h"
#include "core/common/Error.h"
#include "core/common/Messages.h"

#include <algorithm>
#include <optional>

namespace tessaron {

namespace {

// The loop start when the last frame shows: the last frame marked Loopstart.
int lastLoopStart(const TAIRAction& action) {
    // Stays 0 when no frame is marked, so the loop then starts at the first frame; with frames 1
    // and 4 marked it is 4.
    int loopStart = 0;
    for (int i = 0; i < int(action.Frames.size()); ++i)
        if (action.Frames[std::size_t(i)].LoopStart) loopStart = i;
    return loopStart;
}

// Upper limit on the pictures one moving frame is split into.
constexpr int kMaxSteps = 120;

}  // namespace

// Gives -1 for a frame without a sprite. Other numbers are cut to 16 bits before the search, so -2
// looks for 65534 and 65536 looks for 0.
int FrameSprite(const TAIRFrame& frame, const TSFF& sff) {
    if (frame.Group == -1 || frame.Image == -1) return -1;
    return sff.FindSprite(std::uint16_t(std::uint32_t(frame.Group)), std::uint16_t(std::uint32_t(frame.Image)));
}

// Shows the frame with the drawing it states itself; the overload below takes another one, such as
// that of a moment between two frames.
ShownFrame ShowFramePicture(const TAIRFrame& frame, const TSFF& sff, TSpriteDisplayState& state, QPoint spriteCross,
                            SpritePictures* pictures) {
    return ShowFramePicture(frame, DrawingOf(frame), sff, state, spriteCross, pictures);
}

// With pictures the sprite's image comes from that cache, without it the image is made anew. A
// frame without a sprite goes through the same steps with a null image, so its placement is filled
// in as well.
ShownFrame ShowFramePicture(const TAIRFrame& frame, const FrameDrawing& drawing, const TSFF& sff,
                            TSpriteDisplayState& state, QPoint spriteCross, SpritePictures* pictures) {
    ShownFrame shown;
    shown.sprite = FrameSprite(frame, sff);
    QPoint axis;
    QImage sprite;
    if (shown.sprite >= 0) {
        const TSFFSprite& s = sff.sprite(shown.sprite);
        axis = QPoint(s.AxisX, s.AxisY);
        // Data that does not decode shows nothing rather than the frame before.
        sprite = pictures ? pictures->picture(shown.sprite, state)
                          : SpriteViewPicture(sff, shown.sprite, state).value_or(QImage());
    }
    const DrawnSprite drawn = DrawSprite(sprite, axis, drawing);
    shown.spritePicture = sprite;
    shown.picture = drawn.picture;
    shown.placement.flip = drawing.flip;
    shown.placement.airCross = spriteCross + drawing.offset.toPoint();
    // airCross is where the cross mark is drawn from, so kCrossMark is added on both axes to reach
    // the point that topLeft is measured from.
    shown.placement.picture = shown.placement.airCross + QPoint(kCrossMark, kCrossMark) + drawn.topLeft;
    return shown;
}

std::vector<GifPicture> GifPictures(const TAIRAction& action) {
    const int loopStart = lastLoopStart(action);
    std::vector<GifPicture> out;
    for (int i = 0; i < int(action.Frames.size()); ++i) {
        const std::int32_t time = action.Frames[std::size_t(i)].Time;
        // A frame that does not move needs one picture, which carries its whole time.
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
            // Takes a single tick left over into this picture. A time of 7 is cut at 0, 2 and 4,
            // and the last picture runs from 4 to 7.
            if (time - end == 1) end = time;
            // The difference of two rounded end points, not a rounded length: the roundings cancel
            // out over the frame and its pictures do not drift from its time.
            const auto delay = std::uint16_t(GifDelay(std::int32_t(end)) - GifDelay(std::int32_t(t)));
            out.push_back({i, int(t), delay});
            t = end;
        }
    }
    return out;
}

namespace {

// The GIF's pictures of the action, drawn one at a time.
class ActionPictures {
public:
    // Keeps references to action and sff, so both must outlive the object. The workspace colour is
    // copied into the cache's callback, which converts a sprite's picture for the GIF.
    ActionPictures(const TAIRAction& action, const TSFF& sff, QRgb workspace)
        : action_(action),
          sff_(sff),
          pictures_(GifPictures(action)),
          loopStart_(lastLoopStart(action)),
          cache_(sff, SpritePictures::kDefaultBudget,
                 [workspace](const QImage& shown) { return GifSpritePicture(shown, workspace); }) {}

    std::size_t size() const { return pictures_.size(); }
    GifFrame draw(std::size_t i, TSpriteDisplayState& state) {
        const GifPicture& p = pictures_[i];
        const TAIRFrame& f = action_.Frames[std::size_t(p.frame)];
        // The cross is put at the origin, so positions come out relative to it and can be
        // negative; fitting them to a screen is left to the caller.
        ShownFrame shown =
            ShowFramePicture(f, DrawingAt(action_, p.frame, p.tick, loopStart_), sff_, state, {}, &cache_);
        return {std::move(shown.picture), shown.placement.picture, p.delay};
    }

private:
    const TAIRAction& action_;
    const TSFF& sff_;
    const std::vector<GifPicture> pictures_;
    const int loopStart_;
    // Shared by the draws of one object, so a sprite used by several frames, or again in the
    // second pass, can be taken from here.
    SpritePictures cache_;
};

}  // namespace

// Holds the drawn frames in memory together and leaves their positions relative to the cross,
// unlike the streaming function, which fits them to a screen.
AnimatedGif ComposeActionGif(const TAIRAction& action, const TSFF& sff, TSpriteDisplayState& state, QRgb workspace) {
    AnimatedGif gif;
    ActionPictures pictures(action, sff, workspace);
    gif.frames.reserve(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) gif.frames.push_back(pictures.draw(i, state));
    return gif;
}

void StreamActionGifFrames(const TAIRAction& action, const TSFF& sff, TSpriteDisplayState& state,
                           const std::function<void(const ActionGifScreen&)>& start,
                           const std::function<void(const GifFrame&)>& frame, QRgb workspace) {
    if (action.Frames.empty()) throw Error(Mensagens::tr("A ação não tem frames.", "animations.noFrames"));
    ActionPictures pictures(action, sff, workspace);
    // Copied before the first pass changes state, so that the second pass starts from the same
    // point and draws the pictures that were measured. The caller's state ends as the first pass
    // leaves it.
    TSpriteDisplayState again = state;
    GifBounds bounds;
    GifColourPlan colours;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const GifFrame g = pictures.draw(i, state);
        // Where they lie in the view: the images the stream makes move with the frames.
        colours.add(g.holdsPicture() ? g.picture : QImage(), g.position, g.delay);
        // Frames without a picture add their time to the colour plan but do not widen the screen.
        if (g.holdsPicture()) bounds.add(QRect(g.position, g.picture.size()));
    }
    const GifBounds::Fitted fitted = bounds.fit();
    // Called once, before the first frame, with results that needed the whole first pass.
    start({fitted.screen, colours.global()});
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        GifFrame g = pictures.draw(i, again);
        // Moves the frame from its place around the cross to its place on the fitted screen.
        g.position = fitted.place(g);
        frame(g);
    }
}

void WriteActionGif(const TAIRAction& action, const TSFF& sff, TSpriteDisplayState& state, QIODevice& out,
                    QRgb workspace) {
    // Empty at first because the stream needs the screen and colours that start brings. Start
    // comes before the first frame, and an action without frames throws, so the stream exists by
    // the time add and finish are called.
    std::optional<GifFrameStream> stream;
    StreamActionGifFrames(
        action, sff, state, [&](const ActionGifScreen& s) { stream.emplace(out, s.screen, s.colours, GifComment()); },
        [&](const GifFrame& f) { stream->add(f.holdsPicture() ? f.picture : QImage(), f.position, f.delay); },
        workspace);
    stream->finish();
}

// The same GIF as WriteActionGif, gathered in memory instead of written to a device of the
// caller's.
Bytes ActionGif(const TAIRAction& action, const TSFF& sff, TSpriteDisplayState& state, QRgb workspace) {
    return GifBytes([&](QIODevice& out) { WriteActionGif(action, sff, state, out, workspace); });
}

}  // namespace tessaron
