#pragma once

#include "Cli.h"

#include "core/sprites/SFF.h"
#include "core/sprites/SpriteDisplay.h"

#include <string>

namespace tessaron::cli {

// A sprite file as the editor opens it: reading warnings go to stderr, one
// line each; a file without sprites is refused.
TSFF loadSprites(const std::string& file, Io& io);

// The display state right after the editor opened the sprite file; the
// palette file stands for the one the editor asks for. Whether it was asked for.
bool openedState(const TSFF& sff, const std::string& paletteFile, TSpriteDisplayState& opened);

}  // namespace tessaron::cli
