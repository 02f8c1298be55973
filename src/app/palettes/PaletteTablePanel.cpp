#include "app/palettes/PaletteTablePanel.h"

#include "app/documents/PaletteDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/shell/Controls.h"
#include "app/shell/DocumentFiles.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/Languages.h"
#include "app/shell/Services.h"
#include "app/workspace/DisplayState.h"
#include "app/workspace/Workspace.h"
#include "core/common/Messages.h"
#include "core/sprites/Sff2Palettes.h"
#include "core/sprites/StoredPictures.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include <exception>

namespace tessaron::app {

namespace {

// The sprites of an entry's hint, so many to a line, and so many at most.
constexpr int kSpritesPerLine = 10;
constexpr std::size_t kSpritesListed = 300;

QString spriteName(const TSFFSprite& s) { return QString("%1,%2").arg(s.Group).arg(s.ImageNo); }

QString rowText(const TSFF& sff, std::size_t entry, const std::vector<int>& users) {
    const QString name = paletteEntryName(sff.V2Palettes[entry]);
    if (users.empty()) return Mensagens::tr("%1 — nenhum sprite", "palettes.entryUnused").arg(name);
    if (users.size() == 1)
        return Mensagens::tr("%1 — sprite %2", "palettes.entryOfOne").arg(name, spriteName(sff.sprite(users.front())));
    return Mensagens::tr("%1 — %2 sprites", "palettes.entryOfMany").arg(name).arg(users.size());
}

// Every sprite using the entry, and the entry it is linked to.
QString rowHint(const TSFF& sff, std::size_t entry, const std::vector<int>& users) {
    QStringList lines;
    const Sff2PaletteEntry& e = sff.V2Palettes[entry];
    if (e.Linked && e.LinkIndex < sff.V2Palettes.size())
        lines << Mensagens::tr("Ligada à paleta %1.", "palettes.entryLinked").arg(paletteEntryName(sff.V2Palettes[e.LinkIndex]));
    if (users.empty()) lines << Mensagens::tr("Nenhum sprite usa esta paleta.", "palettes.noSpriteUses");
    QStringList line;
    for (std::size_t k = 0; k < users.size() && k < kSpritesListed; ++k) {
        line << spriteName(sff.sprite(users[k]));
        if (line.size() == kSpritesPerLine) lines << line.join(' '), line.clear();
    }
    if (!line.isEmpty()) lines << line.join(' ');
    if (users.size() > kSpritesListed)
        lines << Mensagens::tr("… e mais %1.", "palettes.moreSprites").arg(users.size() - kSpritesListed);
    return lines.join('\n');
}

}  // namespace

PaletteTablePanel::PaletteTablePanel(Workspace& workspace, QWidget& tab, DocumentFiles& paletteFiles)
    : QObject(&tab), workspace_(workspace), tab_(tab), paletteFiles_(paletteFiles) {
    label_ = controls::caption("Tabela de paletas:", 8, 398, &tab, true);
    label_->setObjectName("PaletteTableLabel");
    list_ = new QListWidget(&tab);
    list_->setObjectName("PaletteTable");
    // Its rows are the file's entries, written out again on a switch of language.
    list_->setProperty(kUntranslated, true);
    list_->setGeometry(8, 416, 203, 112);
    add_ = controls::button("AddPaletteBtn", "Adicionar", QRect(8, 532, 100, 25), &tab);
    add_->setToolTip("Adiciona à tabela uma paleta com as cores da grade.");
    delete_ = controls::button("DeletePaletteBtn", "Excluir", QRect(111, 532, 100, 25), &tab);
    delete_->setToolTip("Exclui da tabela a paleta escolhida.");
    openInto_ = controls::button("OpenActIntoPaletteBtn", "Abrir ACT...", QRect(8, 560, 100, 25), &tab);
    openInto_->setToolTip("Abre um arquivo de paleta na paleta escolhida.");
    use_ = controls::button("UsePaletteBtn", "Usar no sprite", QRect(111, 560, 100, 25), &tab);
    use_->setToolTip("O sprite atual passa a usar a paleta escolhida.");
    connect(add_, &QPushButton::clicked, this, &PaletteTablePanel::AddPaletteBtnClick);
    connect(delete_, &QPushButton::clicked, this, &PaletteTablePanel::DeletePaletteBtnClick);
    connect(openInto_, &QPushButton::clicked, this, &PaletteTablePanel::OpenActIntoPaletteBtnClick);
    connect(use_, &QPushButton::clicked, this, &PaletteTablePanel::UsePaletteBtnClick);
    connect(list_, &QListWidget::currentRowChanged, this, &PaletteTablePanel::rowChosen);
    // The row the current sprite selected is chosen by a click too.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (list_->row(item) == chosen_) showInGrid(chosen_);
    });

    SpriteDocument& doc = workspace.sprites();
    for (auto signal : {&SpriteDocument::reset, &SpriteDocument::allSpritesChanged, &SpriteDocument::paletteTableChanged})
        connect(&doc, signal, this, &PaletteTablePanel::refresh);
    connect(&doc, &SpriteDocument::spriteChanged, this, &PaletteTablePanel::refresh);
    connect(&doc, &SpriteDocument::spritesInserted, this, &PaletteTablePanel::refresh);
    connect(&doc, &SpriteDocument::spritesRemoved, this, &PaletteTablePanel::refresh);
    connect(&doc, &SpriteDocument::spriteMoved, this, &PaletteTablePanel::refresh);
    // A save may write another version.
    connect(&doc, &Document::modifiedChanged, this, &PaletteTablePanel::refresh);
    connect(&workspace, &Workspace::spriteShown, this, &PaletteTablePanel::followCurrentSprite);
    // The current sprite may show an entry that changed.
    connect(&doc, &SpriteDocument::paletteTableChanged, this, [this] {
        if (shownStoredSprite() >= 0) workspace_.ShowSprite(workspace_.display().currentSprite());
    });
    tab.installEventFilter(this);
    refresh();
}

bool PaletteTablePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &tab_ && event->type() == QEvent::LanguageChange) refresh();
    return QObject::eventFilter(watched, event);
}

int PaletteTablePanel::chosenEntry() const { return chosen_; }

void PaletteTablePanel::refresh() {
    const SpriteDocument& doc = workspace_.sprites();
    const bool shown = doc.isFromV2();
    for (QWidget* w : std::initializer_list<QWidget*>{label_, list_, add_, delete_, openInto_, use_}) w->setVisible(shown);
    const TSFF& sff = doc.sff();
    const std::vector<std::vector<int>> users = shown ? PaletteUsers(sff) : std::vector<std::vector<int>>{};
    const int kept = chosen_;
    selecting_ = true;
    list_->clear();
    for (std::size_t e = 0; e < users.size(); ++e) {
        auto* row = new QListWidgetItem(rowText(sff, e, users[e]), list_);
        row->setToolTip(rowHint(sff, e, users[e]));
    }
    selecting_ = false;
    if (kept >= 0 && kept < list_->count()) select(kept);
    else followCurrentSprite();
}

int PaletteTablePanel::shownStoredSprite() {
    const SpriteDocument& doc = workspace_.sprites();
    const int index = workspace_.display().currentSprite();
    const int shown = index >= 0 && index < doc.count() ? doc.sff().ResolveLink(index) : -1;
    return shown >= 0 && doc.sprite(shown).isStored() && StoredColours(doc.sff(), doc.sprite(shown)) ? shown : -1;
}

void PaletteTablePanel::followCurrentSprite() {
    const int shown = shownStoredSprite();
    select(shown >= 0 ? workspace_.sprites().sprite(shown).V2Palette : -1);
}

void PaletteTablePanel::select(int entry) {
    selecting_ = true;
    list_->setCurrentRow(entry < list_->count() ? entry : -1);
    selecting_ = false;
    chosen_ = list_->currentRow();
    enableButtons();
}

void PaletteTablePanel::enableButtons() {
    for (QPushButton* b : {delete_, openInto_, use_}) b->setEnabled(chosen_ >= 0);
}

void PaletteTablePanel::rowChosen(int row) {
    if (selecting_) return;
    if (row < 0 || !showInGrid(row)) {
        select(chosen_);
        return;
    }
    chosen_ = row;
    enableButtons();
}

// The grid takes the entry's colours as it takes a sprite's palette: as a
// new palette, once its changes are kept or let go. A grid showing them
// unchanged already is left as it is.
bool PaletteTablePanel::showInGrid(int entry) {
    const PaletteColours colours = paletteColoursOrGrey(workspace_.sprites().sff().V2Palettes, std::size_t(entry));
    PaletteDocument& grid = workspace_.palette();
    if (!grid.isModified() && grid.palette() == colours) return true;
    if (!paletteFiles_.mayLeave()) return false;
    grid.takeFromStream(colours);
    return true;
}

void PaletteTablePanel::AddPaletteBtnClick() {
    try {
        const std::size_t added = workspace_.sprites().addPalette(workspace_.palette().palette());
        select(int(added));
    } catch (const std::exception& e) {
        showError(tab_.window(), e);
    }
}

void PaletteTablePanel::DeletePaletteBtnClick() {
    if (chosen_ < 0) return;
    try {
        workspace_.sprites().deletePalette(std::size_t(chosen_));
    } catch (const std::exception& e) {
        showError(tab_.window(), e);
    }
}

void PaletteTablePanel::OpenActIntoPaletteBtnClick() {
    if (chosen_ < 0) return;
    const int entry = chosen_;
    const QString file = workspace_.fileDialogs->run("AbrPALDlg");
    if (file.isEmpty()) return;
    try {
        workspace_.sprites().openPaletteInto(std::size_t(entry), file);
    } catch (const std::exception& e) {
        showError(tab_.window(), e);
    }
}

void PaletteTablePanel::UsePaletteBtnClick() {
    if (chosen_ < 0) return;
    SpriteDocument& doc = workspace_.sprites();
    const int index = workspace_.display().currentSprite();
    if (index < 0 || index >= doc.count()) return;
    if (!doc.sprite(index).hasData()) {
        showMessage(tab_.window(), Mensagens::tr("Este é um sprite linkado.", "palettes.linkedSprite"));
        return;
    }
    if (!doc.sprite(index).isStored()) {
        showMessage(tab_.window(), Mensagens::tr("Este sprite não usa a tabela de paletas.", "palettes.notInTable"));
        return;
    }
    if (!StoredColours(doc.sff(), doc.sprite(index))) {
        showMessage(tab_.window(), kTrueColourSpriteText.text());
        return;
    }
    try {
        doc.setSpritePalette(index, std::uint16_t(chosen_));
    } catch (const std::exception& e) {
        showError(tab_.window(), e);
    }
}

}  // namespace tessaron::app
