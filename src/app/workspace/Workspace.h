#pragma once

#include "app/documents/Documents.h"
#include "app/workspace/DisplayState.h"
#include "core/common/Messages.h"

#include <QObject>
#include <QString>

class QWidget;

namespace tessaron {
struct FrameDrawing;
struct TAIRFrame;
}  // namespace tessaron

namespace tessaron::app {

class FileDialogs;
class SpriteView;

// The tabs of the main window a command may bring to the front, by what
// they show; the main window knows where each one stands.
enum class WorkspaceTab { Sprites, Palette, Sounds, Animations, SpriteOrganizer };

// What the tabs say when ShowSprite fails.
inline constexpr MessageText kSpriteNotFoundText = kNotFoundText;

// What the main window's tabs share: the documents (the CMD/CNS window's among them), the
// display state the sprite view shows sprites with, and the operations every
// tab may call (showing a sprite).
class Workspace : public QObject {
    Q_OBJECT
public:
    Workspace();
    ~Workspace() override;

    // The per-user folder where the sound tab writes the sample it plays.
    static QString temporaryFolder();
    static QString temporarySample();  // temporaryFolder() + "/Sample1.wav"

    // The documents, one of each kind, living as long as the window; "Novo"
    // and the open commands replace their content.
    Documents& documents() { return documents_; }
    SpriteDocument& sprites() { return documents_.sprites(); }
    PaletteDocument& palette() { return documents_.palette(); }
    SoundDocument& sounds() { return documents_.sounds(); }
    AnimationDocument& animation() { return documents_.animation(); }
    DefinitionDocument& definition() { return documents_.definition(); }

    // The sprite last shown and the display palette.
    DisplayState& display() { return display_; }

    // Shows sprite index in the view with the display rules and places it
    // under the SFF cross; -1 empties the view. False for an index outside
    // the list. Listeners hear spriteShown for every index of 0 or more;
    // decoded says whether a new picture came into the view.
    bool ShowSprite(int index);
    // Shows an animation frame drawn as given (ShowFramePicture) with the AIR
    // cross at its offset. Its sprite is shown as ShowSprite shows it first:
    // it becomes the current sprite and listeners hear spriteShown while the
    // view holds it undrawn. A frame naming no sprite, or one whose data does
    // not decode, empties the view.
    void showFrame(const TAIRFrame& frame, const FrameDrawing& drawing);

    // Brings a tab of the main window to the front (tabRequested).
    void showTab(WorkspaceTab tab) { emit tabRequested(tab); }

    // The sprite view (ScrollBox1), owned by the main window, which sets it
    // before the tabs are made.
    SpriteView& view() { return *view_; }
    void setView(SpriteView& view) { view_ = &view; }

    // Owned by the main window.
    FileDialogs* fileDialogs = nullptr;
    QWidget* window = nullptr;   // the parent of the messages

signals:
    void spriteShown(int index, bool decoded);
    // A command asks for one of the main window's tabs to come to the front;
    // the main window alone listens.
    void tabRequested(tessaron::app::WorkspaceTab tab);

private:
    Documents documents_;
    DisplayState display_;
    SpriteView* view_ = nullptr;
};

}  // namespace tessaron::app
