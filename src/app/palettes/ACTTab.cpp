/*
 * Ties the palette grid to the palette document, to palette files and to the sprite on show. The
 * document is the master copy: edits and swaps made in the grid are sent to it, and its change
 * signals set the grid anew. Palettes travel from the current sprite into the document, or from
 * the document to the display or into the sprite. The colour picker is a mode of the sprite view,
 * armed by a button here and ended by the next release on a pixel of the picture.
 */
#include "app/palettes/ACTTab.h"

#include "app/documents/PaletteDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/palettes/PaletteTablePanel.h"
#include "app/palettes/TPaletaCor.h"
#include "app/shell/Controls.h"
#include "app/shell/DocumentFiles.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/FileLabel.h"
#include "app/shell/PublishedActions.h"
#include "app/shell/Services.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/Workspace.h"
#include "core/common/Messages.h"
#include "core/palettes/NearestEntry.h"
#include "core/sprites/Sff2Palettes.h"
#include "core/sprites/SpriteDisplay.h"
#include "core/sprites/StoredPictures.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <vector>

namespace tessaron::app {

namespace {

// The effects of PalPopUp by their entries' names, in the menu's order (tags 1 to 9).
constexpr const char* kEffectEntries[] = {
    "TrocarVermelhocomAzul1", "TrocarAzulcomVerde1", "TrocarVerdecomVermelho1", "Clarear1", "Escurecer1",
    "Monocromatico1",         "Fogo1",               "Sombraazulada1",          "Pedra1",
};

// The height of the tab's picture buttons; the effects menu opens just under them.
constexpr int kButtonHeight = 28;

// The alpha part of the pixel is dropped; a palette colour has only red, green and blue.
palette::Colour colourOf(QRgb rgb) {
    return {std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb))};
}

}  // namespace

// The order matters: the controls come first, since the file hooks write to the label and the
// connections need the buttons and the grid. files_ must be set before its buttons are connected
// and before the table panel, which is given it, is made.
ACTTab::ACTTab(Workspace& workspace, QWidget* parent) : TabPage(workspace, "ACTTab", parent) {
    buildControls();
    files_ = makeFiles();
    connect(BitBtn1_, &QToolButton::clicked, files_, &DocumentFiles::openChosen);
    connect(BitBtn2_, &QToolButton::clicked, files_, &DocumentFiles::save);
    PaletteDocument& doc = workspace.palette();
    // The signals tell only of later changes, so the grid is filled once by hand with the palette
    // the document already holds.
    PaletaCor1_->setPaleta(doc.palette());
    auto follow = [this, &doc] { PaletaCor1_->setPaleta(doc.palette()); };
    connect(&doc, &PaletteDocument::paletteChanged, this, follow);
    connect(&doc, &PaletteDocument::entryChanged, this, follow);
    // The document is the context object, so the connection ends with it. The grid's choice goes
    // to the document, and the grid follows through the signals connected above.
    connect(PaletaCor1_, &TPaletaCor::colourChosen, &doc,
            [&doc](int entry, QColor c) { doc.setEntry(entry, colourOf(c.rgb())); });
    connect(PaletaCor1_, &TPaletaCor::swapRequested, &doc, &PaletteDocument::swapEntries);
    connect(&workspace.view(), &SpriteView::pictureReleased, this, &ACTTab::ImgViewMouseUp);
    table_ = new PaletteTablePanel(workspace, *this, *files_);
}

void ACTTab::buildControls() {
    Label7_ = controls::caption("Paleta de Cores:", 8, 8, this, true);
    Label7_->setObjectName("Label7");
    Label7_->setFixedWidth(209);
    fileLabel_ = new FileLabel(Label7_, workspace().palette(), QString::fromUtf8("Paleta de Cores:"));

    // Buttons are 37 wide with a gap of 4, so each x is 41 more than the last: 8, 49, 90, 131,
    // 172.
    auto picture = [this](const char* name, const char* hint, int x, QStyle::StandardPixmap icon) {
        return controls::pictureButton(name, hint, QRect(x, 30, 37, kButtonHeight), icon, this);
    };
    BitBtn1_ = picture("BitBtn1", "Abrir paleta", 8, QStyle::SP_DialogOpenButton);
    BitBtn2_ = picture("BitBtn2", "Salvar paleta", 49, QStyle::SP_DialogSaveButton);
    BitBtn30_ = picture("BitBtn30", "Trocar as duas cores de posição.", 90, QStyle::SP_BrowserReload);
    BitBtn25_ = picture("BitBtn25", "Efeitos de cor.", 131, QStyle::SP_DesktopIcon);
    BitBtn24_ = picture("BitBtn24", "Seleciornar cor a partir da imagem.", 172, QStyle::SP_ArrowUp);
    connect(BitBtn30_, &QToolButton::clicked, this, &ACTTab::BitBtn30Click);
    connect(BitBtn25_, &QToolButton::released, this, &ACTTab::BitBtn25MouseUp);
    connect(BitBtn24_, &QToolButton::clicked, this, &ACTTab::BitBtn24Click);

    ScrollBox2_ = new QScrollArea(this);
    ScrollBox2_->setObjectName("ScrollBox2");
    ScrollBox2_->setFrameShape(QFrame::NoFrame);
    ScrollBox2_->setGeometry(8, 64, 203, 176);
    ScrollBox2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox2_->verticalScrollBar()->setSingleStep(16);
    PaletaCor1_ = new TPaletaCor;
    PaletaCor1_->setObjectName("PaletaCor1");
    // Eleven cells of 16 pixels make the width of 176, and the height of 384 gives 24 such rows,
    // room for 264 cells.
    PaletaCor1_->resize(176, 384);
    // The cells are laid out now, eleven to a row, before any scaling of the
    // controls could change how many fit; the box scrolls a row at a time.
    connect(PaletaCor1_, &TPaletaCor::cellSizeChanged, ScrollBox2_->verticalScrollBar(), &QScrollBar::setSingleStep);
    // Called for the layout it brings about, not for its result. The signal is connected first, so
    // that a cell size set here already reaches the scroll bar.
    PaletaCor1_->cellCount();
    // The grid was made without a parent; the scroll area takes ownership of it here.
    ScrollBox2_->setWidget(PaletaCor1_);

    Label15_ = new QLabel(
        QString::fromUtf8("Dê um click duplo sobre a cor para editá-la.\r\nUse Ctrl+Click para selecionar duas cores."),
        this);
    Label15_->setObjectName("Label15");
    Label15_->setWordWrap(true);
    Label15_->setGeometry(8, 244, 203, 62);

    BitBtn3_ = controls::button("BitBtn3", "Abrir da imagem atual", QRect(8, 310, 203, 25), this);
    BitBtn4_ = controls::button("BitBtn4", "Ver imagens usando esta paleta", QRect(8, 338, 203, 25), this);
    BitBtn29_ = controls::button("BitBtn29", "Salvar na imagem atual", QRect(8, 366, 203, 25), this);
    connect(BitBtn3_, &QPushButton::clicked, this, &ACTTab::BitBtn3Click);
    connect(BitBtn4_, &QPushButton::clicked, this, &ACTTab::BitBtn4Click);
    connect(BitBtn29_, &QPushButton::clicked, this, &ACTTab::BitBtn29Click);
}

// Gathers the file actions, three of the tab's buttons and the effects under the object names by
// which they can be looked up. New QAction objects are made for the title and the effects at each
// call, owned by the tab.
QList<QAction*> ACTTab::publishedActions() {
    QList<QAction*> actions = files_->publishedActions("Novo3Click", "AbrirACTClick", "SalvarACT");
    actions << publishActions<ACTTab>(this, {
        {"BitBtn3Click", &ACTTab::BitBtn3Click},
        {"BitBtn4Click", &ACTTab::BitBtn4Click},
        {"BitBtn29Click", &ACTTab::BitBtn29Click},
    });
    // The effects menu's title entry is enabled and does nothing.
    auto* title = new QAction(this);
    title->setObjectName("EfeitosdePaleta1");
    actions << title;
    for (const char* name : kEffectEntries) {
        auto* effect = new QAction(this);
        effect->setObjectName(name);
        connect(effect, &QAction::triggered, this, &ACTTab::EfeitosClick);
        actions << effect;
    }
    return actions;
}

Document* ACTTab::editedDocument() { return &workspace().palette(); }

DocumentFiles* ACTTab::makeFiles() {
    DocumentFiles::Hooks hooks;
    // An untitled palette has an empty file name and gets the plain caption; otherwise the label
    // shows the name without its folder.
    hooks.showFile = [this](const QString& fileName) {
        fileLabel_->setText(fileName.isEmpty() ? Mensagens::tr("Paleta de Cores:", "palettes.noFileCaption")
                                               : QFileInfo(fileName).fileName());
    };
    hooks.front = [this] { workspace().showTab(WorkspaceTab::Palette); };
    return new DocumentFiles(workspace().palette(), *workspace().fileDialogs, *this, std::move(hooks),
                             DocumentFiles::Offer::Nothing);
}

void ACTTab::insertDropped(const QStringList& files) {
    // The grid holds one palette: the first file dropped.
    if (!files.isEmpty()) files_->openAsking(files.first());
}

void ACTTab::BitBtn30Click() { PaletaCor1_->SwapColors(); }

void ACTTab::BitBtn25MouseUp() {
    // The menu is null until setEffectsMenu has been called, and the button then does nothing. The
    // point (0, 28) is the button's lower left corner, turned into screen coordinates for popup.
    if (PalPopUp_) PalPopUp_->popup(BitBtn25_->mapToGlobal(QPoint(0, kButtonHeight)));
}

// One slot serves all the effects: sender() gives the action that fired, and its "tag" property
// chooses the effect. publishedActions sets no tag, so it has to be set before the action fires;
// an action without one passes 0. Called directly, with no sender, the slot does nothing.
void ACTTab::EfeitosClick() {
    if (const QObject* entry = sender()) workspace().palette().applyEffect(entry->property("tag").toInt());
}

bool ACTTab::PickMode() { return workspace().view().pickerArmed(); }

// The button is a toggle: a second press disarms the picker. With no picture there is nothing to
// pick from, and the state stays as it is.
void ACTTab::BitBtn24Click() {
    SpriteView& view = workspace().view();
    if (view.picture().isNull()) return;
    view.armPicker(!view.pickerArmed());
}

// Runs at every release the view reports, so it first checks that the picker is armed. A release
// outside the picture returns early and leaves it armed, so the user can try again.
void ACTTab::ImgViewMouseUp(QPoint pixel) {
    if (!PickMode()) return;
    const QImage& picture = workspace().view().picture();
    if (!picture.valid(pixel)) return;
    const palette::Colour colour = colourOf(picture.pixel(pixel));
    // A picture without a colour table (true colour) is matched against the grid's palette.
    int index = 0;
    // The search goes by colour and not by the pixel's own index. In a picture with a table, the
    // pixel's colour is itself one of the entries searched.
    if (const QList<QRgb> table = picture.colorTable(); !table.isEmpty()) {
        std::vector<palette::Colour> entries;
        for (QRgb c : table) entries.push_back(colourOf(c));
        index = palette::NearestEntry(entries, colour);
    } else {
        index = palette::NearestEntry(workspace().palette().palette(), colour);
    }
    // The entry found is handled as if its cell had been double-clicked; an index without a cell
    // is passed over.
    if (TPaletaCell* cell = PaletaCor1_->cell(index)) PaletaCor1_->CellDblClick(cell);
    workspace().view().armPicker(false);
    // Comes last, so that a change made to the document by then is in the palette the sprite is
    // shown with.
    BitBtn4Click();
}

void ACTTab::showCurrentSprite() {
    if (!workspace().ShowSprite(workspace().display().currentSprite()))
        showMessage(window(), kSpriteNotFoundText.text());
}

// Gives null when the current index lies outside the list, as with an empty one, and callers take
// null as nothing to do. The display's state goes in too, because a sprite that shares the
// previous palette gets the display's.
std::shared_ptr<const Bytes> ACTTab::spritePalette() {
    const int index = workspace().display().currentSprite();
    const SpriteDocument& sprites = workspace().sprites();
    if (index < 0 || index >= sprites.count()) return nullptr;
    return SpritePaletteSource(sprites.sff(), index, workspace().display().state());
}

void ACTTab::takeSpritePalette() {
    const std::shared_ptr<const Bytes> source = spritePalette();
    if (!source) return;
    // Bytes that cannot be read as a palette end in a message to the user; the exception must not
    // escape into Qt's event loop.
    try {
        workspace().palette().takeFromStream(*source);
    } catch (const std::exception& e) {
        showError(window(), e);
    }
}

// Taking a sprite's palette replaces the grid's as opening a file does, so
// unsaved changes are asked about first (only when there is a palette to take).
void ACTTab::BitBtn3Click() {
    // takeSpritePalette looks the palette up again after the question, so nothing found before it
    // is held across the dialog.
    if (spritePalette() && files_->mayLeave()) takeSpritePalette();
}

// The display must hold the grid's palette before the sprite is shown again, or the redraw would
// still use the former one. Unlike BitBtn29Click, this does not write to the sprite list.
void ACTTab::BitBtn4Click() {
    workspace().display().holdPalette(workspace().palette().block());
    showCurrentSprite();
}

// Writes the grid's palette into the current sprite. The refusals all come before the write: no
// sprite, a linked sprite without data of its own, and a stored picture without a colour table,
// which has no palette to replace.
void ACTTab::BitBtn29Click() {
    const int index = workspace().display().currentSprite();
    SpriteDocument& sprites = workspace().sprites();
    if (index < 0 || index >= sprites.count()) return;
    if (!sprites.sprite(index).hasData()) {
        showMessage(window(), Mensagens::tr("Este é um sprite linkado.", "palettes.linkedSprite"));
        return;
    }
    // This reference is read again after setOwnPalette, so that call must leave the sprite where
    // it is in memory.
    const TSFFSprite& s = sprites.sprite(index);
    if (s.isStored() && !StoredColours(sprites.sff(), s)) {
        showMessage(window(), kTrueColourSpriteText.text());
        return;
    }
    sprites.setOwnPalette(index, workspace().palette().block());
    showCurrentSprite();
    // A stored picture's colours are those of its entry, which others may share.
    if (!s.isStored()) return;
    // A count of 1 is the sprite itself and needs no word. With 3, the write has changed the
    // colours of two other sprites as well, and the message names the entry and says 3.
    if (const std::size_t users = PaletteUsers(sprites.sff())[s.V2Palette].size(); users > 1)
        showMessage(window(), Mensagens::tr("A paleta foi gravada na entrada %1, usada por %2 sprites.", "palettes.entrySaved")
                                  .arg(paletteEntryName(sprites.sff().V2Palettes[s.V2Palette]))
                                  .arg(users));
}

}  // namespace tessaron::app
