#include "animations/OnionSkin.h"

#include "animations/Air.h"
#include "animations/FlippedPicture.h"
#include "sprites/SpriteDisplay.h"

namespace tessaron::app {

std::vector<SpriteView::Ghost> OnionSkin(const TSFF& sff, const TSpriteDisplayState& display, const TAIRAction& action,
                                         int frame, QPoint spriteCross) {
    std::vector<SpriteView::Ghost> ghosts;
    for (int neighbour : {frame - 1, frame + 1}) {
        if (neighbour < 0 || neighbour >= int(action.Frames.size())) continue;
        const TAIRFrame& f = action.Frames[std::size_t(neighbour)];
        if (f.Group == -1 || f.Image == -1) continue;
        const int index = sff.FindSprite(std::uint16_t(f.Group), std::uint16_t(f.Image));
        if (index < 0) continue;
        // A copy: showing a neighbour must not fetch a palette into the window's state.
        TSpriteDisplayState state = display;
        QImage picture = ShownSpritePicture(sff, index, state);
        if (picture.isNull()) continue;
        const TSFFSprite& s = sff.sprite(index);
        const FramePlacement place =
            PlaceFrame(spriteCross, QPoint(s.AxisX, s.AxisY), picture.size(), QPoint(f.X, f.Y), f.Flip);
        ghosts.push_back({flippedPicture(picture, place.flip), place.picture});
    }
    return ghosts;
}

}  // namespace tessaron::app
