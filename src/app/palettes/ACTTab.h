#pragma once

#include "app/shell/TabPage.h"
#include "core/common/Bytes.h"

#include <QPoint>

#include <exception>

class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace tessaron::app {

class FileLabel;
class PaletteTablePanel;
class TPaletaCor;

// The ACT tab: the palette grid over the palette document, the palette files,
// colour edits, swaps and effects, picking a colour from the shown picture,
// and moving palettes between the grid, the display palette and the current
// sprite; for a list read from an SFF v2 file, its palette table too.
class ACTTab : public TabPage {
    Q_OBJECT
public:
    explicit ACTTab(Workspace& workspace, QWidget* parent = nullptr);

    QList<QAction*> publishedActions() override;
    Document* editedDocument() override;
    DocumentFiles* documentFiles() override { return files_; }
    // Palette files dropped on the tab open as the one "Abrir..." chooses.
    QStringList droppedExtensions() const override { return {"act", "pal", "pcx"}; }
    void insertDropped(const QStringList& files) override;

    TPaletaCor* PaletaCor1() const { return PaletaCor1_; }
    // Whether the picker of "Seleciornar cor a partir da imagem" is armed.
    bool PickMode();
    // PalPopUp, which the main window builds from the actions published here.
    void setEffectsMenu(QMenu* menu) { PalPopUp_ = menu; }

    // The grid takes the current sprite's palette (the display palette when
    // the sprite shares the previous one); nothing for a linked sprite. Asks
    // nothing: opening a whole character uses it.
    void takeSpritePalette();

public slots:
    void BitBtn30Click();
    void BitBtn25MouseUp();
    void BitBtn24Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn29Click();
    void EfeitosClick();

private:
    void buildControls();
    // "Novo", "Abrir..." and "Salvar..." of the palette, with its label.
    DocumentFiles* makeFiles();
    // Where the current sprite's palette lies; none for a linked sprite or no sprite.
    std::shared_ptr<const Bytes> spritePalette();
    void ImgViewMouseUp(QPoint pixel);
    void showCurrentSprite();

    QLabel* Label7_;
    FileLabel* fileLabel_;
    QToolButton* BitBtn1_;
    QToolButton* BitBtn2_;
    QToolButton* BitBtn30_;
    QToolButton* BitBtn25_;
    QToolButton* BitBtn24_;
    QScrollArea* ScrollBox2_;
    TPaletaCor* PaletaCor1_;
    QLabel* Label15_;
    QPushButton* BitBtn3_;
    QPushButton* BitBtn4_;
    QPushButton* BitBtn29_;
    QMenu* PalPopUp_ = nullptr;
    DocumentFiles* files_;
    PaletteTablePanel* table_;
};

}  // namespace tessaron::app
