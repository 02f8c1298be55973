#include "app/workspace/DisplayState.h"

namespace tessaron::app {

void DisplayState::setCurrentSprite(int index) {
    if (index == currentSprite_) return;
    currentSprite_ = index;
    emit currentSpriteChanged(index);
}

void DisplayState::setPalette(Bytes palette) {
    update([&palette](TSpriteDisplayState& state) { state.DisplayPalette = std::move(palette); });
}

void DisplayState::setPaletteHeld(bool held) {
    update([held](TSpriteDisplayState& state) { state.HoldDisplayPalette = held; });
}

void DisplayState::holdPalette(Bytes palette) {
    update([&palette](TSpriteDisplayState& state) {
        state.DisplayPalette = std::move(palette);
        state.HoldDisplayPalette = true;
    });
}

}  // namespace tessaron::app
