#include "app/animations/OnionSkin.h"

#include "core/animations/ActionGif.h"

namespace tessaron::app {

std::vector<SpriteView::Ghost> OnionSkin(const TSFF& sff, const TSpriteDisplayState& display, const TAIRAction& action,
                                         int frame, QPoint spriteCross) {
    std::vector<SpriteView::Ghost> ghosts;
    for (int neighbour : {frame - 1, frame + 1}) {
        if (neighbour < 0 || neighbour >= int(action.Frames.size())) continue;
        // A copy: showing a neighbour must not fetch a palette into the window's state.
        TSpriteDisplayState state = display;
        ShownFrame shown = ShowFramePicture(action.Frames[std::size_t(neighbour)], sff, state, spriteCross);
        if (!shown.picture.isNull()) ghosts.push_back({std::move(shown.picture), shown.placement.picture});
    }
    return ghosts;
}

}  // namespace tessaron::app
