/*
 * Creates the documents the tabs share, names the temporary folder and sample file, and puts
 * sprites into the view. ShowSprite takes a sprite's data through decoding to the view and then
 * announces it with spriteShown.
 */
#include "shell/Workspace.h"

#include "animations/AnimationDocument.h"
#include "definition/DefinitionDocument.h"
#include "palettes/PaletteDocument.h"
#include "sounds/SoundDocument.h"
#include "sprites/PCX.h"
#include "sprites/SpriteDocument.h"
#include "sprites/SpriteView.h"

#include <QStandardPaths>

namespace tessaron::app {

Workspace::Workspace()
    : sprites_(new SpriteDocument(this)),
      palette_(new PaletteDocument(this)),
      sounds_(new SoundDocument(this)),
      animation_(new AnimationDocument(this)),
      definition_(new DefinitionDocument(this)) {}
Workspace::~Workspace() = default;

// Only builds the path; the folder is not created here.
QString Workspace::temporaryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/Temp";
}

QString Workspace::temporarySample() { return temporaryFolder() + "/Sample1.wav"; }

// True means that the index was accepted, not that a picture was decoded; spriteShown carries
// that. view must be set before the first call.
bool Workspace::ShowSprite(int index) {
    if (index == -1) {
        view->setPicture({});
        return true;
    }
    const TSFF& sff = sprites_->sff();
    if (index < 0 || index >= sff.count()) return false;
    CurrentSprite = index;
    bool decoded = false;
    if (const auto data = ShownSpriteData(sff, index, display)) {
        TPCX pcx;
        // Data that does not decode leaves the picture shown before.
        decoded = pcx.LoadFromBytes(*data);
        if (decoded) view->setPicture(pcx.toQImage());
    } else {
        // No data at all clears the view, unlike data that fails to decode.
        view->setPicture({});
    }
    const TSFFSprite& s = sff.sprite(index);
    // The axis is applied even when the earlier picture stays.
    view->placePicture(QPoint(s.AxisX, s.AxisY));
    emit spriteShown(index, decoded);
    return true;
}

}  // namespace tessaron::app
