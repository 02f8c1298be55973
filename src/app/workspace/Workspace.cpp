/*
 * Pictures are built through display_.update and then handed to the view, a sprite placed by its
 * axis and a frame by its computed placement. view_ must be set before either is shown. The
 * temporary paths are only composed; nothing is created on disk here.
 */
#include "app/workspace/Workspace.h"

#include "app/documents/AnimationDocument.h"
#include "app/documents/DefinitionDocument.h"
#include "app/documents/PaletteDocument.h"
#include "app/documents/SoundDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/workspace/SpriteView.h"
#include "core/animations/ActionGif.h"

#include <QStandardPaths>

namespace tessaron::app {

Workspace::Workspace() = default;
Workspace::~Workspace() = default;

QString Workspace::temporaryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/Temp";
}

QString Workspace::temporarySample() { return temporaryFolder() + "/Sample1.wav"; }

// An index of -1 empties the view and succeeds; one outside the file returns false and changes
// nothing.
bool Workspace::ShowSprite(int index) {
    if (index == -1) {
        view_->setPicture({});
        return true;
    }
    const TSFF& sff = sprites().sff();
    if (index < 0 || index >= sff.count()) return false;
    display_.setCurrentSprite(index);
    bool decoded = false;
    const auto picture = display_.update([&](TSpriteDisplayState& state) { return SpriteViewPicture(sff, index, state); });
    // No value at all empties the view, and both this and a null image report decoded as false.
    if (picture) {
        // Data that does not decode leaves the picture shown before.
        decoded = !picture->isNull();
        if (decoded) view_->setPicture(*picture);
    } else {
        view_->setPicture({});
    }
    const TSFFSprite& s = sff.sprite(index);
    view_->placePicture(QPoint(s.AxisX, s.AxisY));
    emit spriteShown(index, decoded);
    return true;
}

void Workspace::showFrame(const TAIRFrame& frame, const FrameDrawing& drawing) {
    const TSFF& sff = sprites().sff();
    const int index = FrameSprite(frame, sff);
    if (index >= 0) display_.setCurrentSprite(index);
    const QPoint cross = view_->crossTopLeft();
    const ShownFrame shown = display_.update(
        [&](TSpriteDisplayState& state) { return ShowFramePicture(frame, drawing, sff, state, cross); });
    if (index >= 0) {
        // The sprite is shown on its own axis when spriteShown is emitted; the frame's picture
        // replaces it afterwards.
        const TSFFSprite& s = sff.sprite(index);
        view_->setPicture(shown.spritePicture);
        view_->placePicture(QPoint(s.AxisX, s.AxisY));
        emit spriteShown(index, !shown.spritePicture.isNull());
    }
    view_->setAirOffset(shown.placement.airCross - cross);
    view_->setPicture(shown.picture);
    // The distance is measured only now because placePicture may have moved the picture: from (40,
    // 30) to a placement at (52, 25) it is (12, -5).
    view_->movePictureBy(shown.placement.picture - view_->pictureTopLeft());
}

}  // namespace tessaron::app
