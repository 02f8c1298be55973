#pragma once

#include "core/common/Bytes.h"
#include "core/sprites/SpriteDisplay.h"

#include <QObject>

#include <utility>

namespace tessaron::app {

// What the main window's tabs show sprites by: the sprite last shown and the
// display palette with its hold (TSpriteDisplayState). Every write goes
// through here, and listeners hear each change.
class DisplayState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The sprite last shown, or -1 before any; Workspace::ShowSprite sets it
    // as it shows the sprite.
    int currentSprite() const { return currentSprite_; }
    void setCurrentSprite(int index);

    // The display rules' state, for the core operations that only read it.
    const TSpriteDisplayState& state() const { return state_; }
    const Bytes& palette() const { return state_.DisplayPalette; }
    bool paletteHeld() const { return state_.HoldDisplayPalette; }

    void setPalette(Bytes palette);
    void setPaletteHeld(bool held);
    // Shows every sprite with this palette from now on (set and held).
    void holdPalette(Bytes palette);

    // Runs a core operation that may fetch the display palette into the
    // state (showing, cropping or exporting with the display rules) and
    // returns what it returns; listeners hear whatever it changed.
    template <class Operation>
    decltype(auto) update(Operation&& operation) {
        const ChangeNotice notice(*this);
        return std::forward<Operation>(operation)(state_);
    }

signals:
    void currentSpriteChanged(int index);
    // The display palette or its hold changed.
    void paletteChanged();

private:
    // Compares the palette and its hold before and after an update.
    class ChangeNotice {
    public:
        explicit ChangeNotice(DisplayState& owner)
            : owner_(owner), palette_(owner.state_.DisplayPalette), held_(owner.state_.HoldDisplayPalette) {}
        ~ChangeNotice() {
            if (owner_.state_.DisplayPalette != palette_ || owner_.state_.HoldDisplayPalette != held_)
                emit owner_.paletteChanged();
        }
        ChangeNotice(const ChangeNotice&) = delete;
        ChangeNotice& operator=(const ChangeNotice&) = delete;

    private:
        DisplayState& owner_;
        const Bytes palette_;
        const bool held_;
    };

    TSpriteDisplayState state_;
    int currentSprite_ = -1;
};

}  // namespace tessaron::app
