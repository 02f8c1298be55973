#pragma once

#include "core/sprites/SFF.h"
#include "core/sprites/SpriteDisplay.h"

namespace tessaron {

// "Cortar": the picture the sprite at index shows (with the display rules,
// so its palette is the one it was shown with) cut to its content, written
// back as complete 8-bit PCX data; the axis moves by the cut columns and
// rows where it is above 0; a sprite sharing the previous palette drops the
// palette again; the link becomes 0. A sprite without data, a picture that
// is all background or not of 256 colours or fewer, or that cannot be
// decoded, is left unchanged. Returns whether the sprite changed. Throws
// Error for an index outside the list.
bool CropSprite(TSFF& sff, int index, TSpriteDisplayState& state);

// "Cortar todos": every sprite shown in list order, as the command does, and
// each one with data outside group 9000 cropped. Returns how many changed.
// The window shows its current sprite again afterwards.
int CropAllSprites(TSFF& sff, TSpriteDisplayState& state);

}  // namespace tessaron
