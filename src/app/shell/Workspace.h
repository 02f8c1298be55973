#pragma once

#include "common/Bytes.h"

#include <QString>

namespace tessaron::app {

class FileDialogs;
class SpriteView;

// What the main window's tabs share: the documents the window owns and the
// display state the sprite view shows them with.
class Workspace {
public:
    Workspace();
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // The per-user folder where the sound tab writes the sample it plays.
    static QString temporaryFolder();
    static QString temporarySample();  // temporaryFolder() + "/Sample1.wav"

    // The documents, one of each kind, each living from its "Novo" or open
    // command until the next replaces it:
    //   the sprite list (TSFF), the palette of the palette grid, the sound
    //   list (TSND), the animation document (TAIR), the definition (TDefinition).
    // They join here as their libraries arrive.

    Bytes DisplayPalette;  // a palette block, or empty
    bool HoldDisplayPalette = true;
    int CurrentSprite = -1;

    // Owned by the main window.
    SpriteView* view = nullptr;  // ScrollBox1
    FileDialogs* fileDialogs = nullptr;
};

}  // namespace tessaron::app
