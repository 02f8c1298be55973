#pragma once

#include "core/common/Messages.h"

#include <QObject>
#include <QString>

#include <cstddef>

class QEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace tessaron::app {

class DocumentFiles;
class Workspace;

// Why a true-colour sprite takes no palette.
inline constexpr MessageText kTrueColourSpriteText = QT_TRANSLATE_NOOP3(
    "Mensagens", "Este sprite é de cores verdadeiras e não usa paleta.", "palettes.trueColourSprite");

// The palette table of a sprite list read from an SFF v2 file, on the ACT
// tab under the grid: one row per entry (PaletteTable) with the sprites using
// it, the current sprite's entry selected as the current sprite changes.
// Choosing a row shows the entry's colours in the grid (after asking about
// the grid's unsaved changes). The buttons add an entry with the grid's
// colours, delete the chosen one, open a palette file into it and give it to
// the current sprite; each is one step of the sprite list. Hidden for any
// other list.
class PaletteTablePanel : public QObject {
    Q_OBJECT
public:
    // The controls go on tab; paletteFiles is the grid's file workflow.
    PaletteTablePanel(Workspace& workspace, QWidget& tab, DocumentFiles& paletteFiles);

    // The entry of the chosen row; -1 for none.
    int chosenEntry() const;

public slots:
    void AddPaletteBtnClick();
    void DeletePaletteBtnClick();
    void OpenActIntoPaletteBtnClick();
    void UsePaletteBtnClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The rows anew from the table, the chosen entry kept where it still is.
    void refresh();
    // The sprite whose stored palettised picture the current sprite shows
    // (itself, or where its links end); -1 for none.
    int shownStoredSprite();
    // The current sprite's entry becomes the chosen one; the grid stays.
    void followCurrentSprite();
    void select(int entry);
    void rowChosen(int row);
    // False when the user keeps the grid's changes.
    bool showInGrid(int entry);
    void enableButtons();

    Workspace& workspace_;
    QWidget& tab_;
    DocumentFiles& paletteFiles_;
    QLabel* label_;
    QListWidget* list_;
    QPushButton* add_;
    QPushButton* delete_;
    QPushButton* openInto_;
    QPushButton* use_;
    int chosen_ = -1;        // the row the user or the current sprite chose
    bool selecting_ = false;  // the panel moves the selection itself
};

}  // namespace tessaron::app
