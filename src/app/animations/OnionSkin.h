#pragma once

#include "app/workspace/SpriteView.h"

#include <vector>

namespace tessaron {
struct TAIRAction;
struct TSpriteDisplayState;
class TSFF;
}  // namespace tessaron

namespace tessaron::app {

// The onion skin of a frame: the previous and the next frame of the action
// (where they exist and show a sprite), each as the view would place it
// under a sprite cross at spriteCross: moved by its own offset, mirrored by
// its own flip. The display state is not changed.
std::vector<SpriteView::Ghost> OnionSkin(const TSFF& sff, const TSpriteDisplayState& display, const TAIRAction& action,
                                         int frame, QPoint spriteCross);

}  // namespace tessaron::app
