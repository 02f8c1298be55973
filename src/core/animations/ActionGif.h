#pragma once

#include "animations/Air.h"
#include "animations/AnimatedGif.h"
#include "animations/FramePlacement.h"
#include "sprites/SFF.h"
#include "sprites/SpriteDisplay.h"

#include <QImage>
#include <QPoint>

namespace tessaron {

// What the sprite view shows for a frame of an action.
struct ShownFrame {
    int sprite = -1;          // the sprite found for the frame's group and image; -1: none
    QImage picture;           // decoded with the display palette and mirrored; null: an empty view
    FramePlacement placement;  // the picture and the AIR cross, for the sprite cross given
};

// The frame's sprite through the sprite display rules (which may take a new
// display palette into state), moved by the frame's offset and flipped, with
// the sprite cross's top-left at spriteCross. A group or image of -1, a
// sprite that is not in the list, a sprite without a picture and data that
// does not decode all give an empty view.
ShownFrame ShowFramePicture(const TAIRFrame& frame, const TSFF& sff, TSpriteDisplayState& state,
                            QPoint spriteCross = {});

// One GIF frame per frame of the action, shown in order as the view shows
// them, placed as the view places them (before FitGIFBounds).
AnimatedGif ComposeActionGif(const TAIRAction& action, const TSFF& sff, TSpriteDisplayState& state);

// The GIF file of the action, as the preview plays it and "Salvar" writes it:
// composed, fitted and encoded. Throws Error (an action without frames too).
Bytes ActionGif(const TAIRAction& action, const TSFF& sff, TSpriteDisplayState& state);

}  // namespace tessaron
