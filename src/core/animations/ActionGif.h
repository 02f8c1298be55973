#pragma once

#include "core/animations/Air.h"
#include "core/animations/AnimatedGif.h"
#include "core/animations/FrameDrawing.h"
#include "core/animations/FramePlacement.h"
#include "core/sprites/SFF.h"
#include "core/sprites/SpriteDisplay.h"
#include "core/sprites/SpritePictures.h"

#include <QImage>
#include <QPoint>

#include <functional>

class QIODevice;

namespace tessaron {

// What the sprite view shows for a frame of an action.
struct ShownFrame {
    int sprite = -1;          // the sprite found for the frame's group and image; -1: none
    QImage spritePicture;     // that sprite as the sprite view shows it, before it is drawn; null: none
    QImage picture;           // that picture drawn as the frame says; null: an empty view
    FramePlacement placement;  // the picture and the AIR cross, for the sprite cross given
};

// The sprite a frame names: the first of its group and image (FindSprite of
// their low 16 bits); -1 for a group or image of -1 or a sprite not in the list.
int FrameSprite(const TAIRFrame& frame, const TSFF& sff);

// The frame's sprite as the sprite view shows it (SpriteViewPicture, through
// the display rules, which may take a new display palette into state; with
// the alpha an SFF 2.01 file gives it), moved by the frame's offset and
// flipped, with the sprite cross's top-left at spriteCross. A group or image
// of -1, a sprite that is not in the list, a sprite without a picture and
// data that does not decode all give an empty view. With `pictures`, a
// sprite shown before is not decoded again, and is drawn as they give it.
ShownFrame ShowFramePicture(const TAIRFrame& frame, const TSFF& sff, TSpriteDisplayState& state,
                            QPoint spriteCross = {}, SpritePictures* pictures = nullptr);
// The same, drawn as given (the frame at a tick of its time): scaled and
// turned about the axis, the AIR cross at the offset, rounded to whole pixels.
ShownFrame ShowFramePicture(const TAIRFrame& frame, const FrameDrawing& drawing, const TSFF& sff,
                            TSpriteDisplayState& state, QPoint spriteCross, SpritePictures* pictures = nullptr);

// The pictures of an action's GIF: one per frame, and for a frame whose
// picture moves towards the next (FrameMoves) one every other tick, so that
// it moves as playback shows it at the fastest rate GIF viewers keep (a
// delay of 2 hundredths or more). The delays of a frame's pictures add up to
// the frame's delay. The loop start is the last frame marked Loopstart.
struct GifPicture {
    int frame = 0;
    int tick = 0;
    std::uint16_t delay = 0;
    bool operator==(const GifPicture&) const = default;
};
std::vector<GifPicture> GifPictures(const TAIRAction& action);

// One GIF frame per GifPicture, shown as the view shows them over the
// workspace colour (GifSpritePicture: alpha 0 transparent like colour 0,
// partial alpha blended over `workspace`), placed as the view places them
// (before FitGIFBounds).
// Memory: every frame's picture (those of one sprite drawn alike shared).
AnimatedGif ComposeActionGif(const TAIRAction& action, const TSFF& sff, TSpriteDisplayState& state,
                             QRgb workspace = kDefaultWorkspaceColour);

// The frames of the action's GIF, as ComposeActionGif and FitGIFBounds make
// them, handed to `frame` one at a time in order, placed on the GIF's
// screen; `start` gets the screen and the global table of the frames first
// (GifColourPlan). The frames are drawn twice (the first time for where they
// lie and the colours of the images they make), each distinct sprite decoded
// once (SpritePictures); the state ends as one showing of every frame leaves
// it. Throws Error (an action without frames too), and what the callbacks
// throw.
// Memory: the sprite pictures of SpritePictures, three frames' pictures at a
// time (those GifColourPlan keeps in the first pass), what GifColourPlan
// keeps of their colours and 12 bytes a GifPicture.
struct ActionGifScreen {
    QSize screen;
    GifColourTable colours;  // the global table
};
void StreamActionGifFrames(const TAIRAction& action, const TSFF& sff, TSpriteDisplayState& state,
                           const std::function<void(const ActionGifScreen&)>& start,
                           const std::function<void(const GifFrame&)>& frame,
                           QRgb workspace = kDefaultWorkspaceColour);

// The GIF file of the action, as the preview plays it and "Salvar" writes
// it: the frames of StreamActionGifFrames, written as they come
// (GifFrameStream). Throws Error (an action without frames too).
// Memory: that of StreamActionGifFrames and GifFrameStream; ActionGif holds
// the file's bytes besides.
void WriteActionGif(const TAIRAction& action, const TSFF& sff, TSpriteDisplayState& state, QIODevice& out,
                    QRgb workspace = kDefaultWorkspaceColour);
Bytes ActionGif(const TAIRAction& action, const TSFF& sff, TSpriteDisplayState& state,
                QRgb workspace = kDefaultWorkspaceColour);

}  // namespace tessaron
