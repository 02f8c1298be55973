/*
 * Builds the tab that edits one sprite at a time and connects its fields and buttons to the sprite
 * document. Showing runs in a circle: SelImgChange asks the workspace for the sprite at the
 * slider's position, the workspace's spriteShown signal comes back to the slot of that name, and
 * that slot fills the fields. Edits go the other way, from a field whose editing ends or a button
 * into the document, at the display's current sprite or the slider's position. Commands that add
 * or delete a sprite end in showAt, which corrects the slider's range before moving it.
 */
#include "app/sprites/SpriteTab.h"

#include "app/documents/SpriteDocument.h"
#include "app/shell/Controls.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/FileLabel.h"
#include "app/shell/NumberFields.h"
#include "app/shell/PublishedActions.h"
#include "app/shell/RecordLevel.h"
#include "app/shell/Services.h"
#include "app/sprites/SpriteBatchCommands.h"
#include "app/shell/DocumentFiles.h"
#include "app/sprites/SpriteFiles.h"
#include "app/sprites/TDuplicarSprDlg.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/Workspace.h"
#include "core/common/Error.h"
#include "core/common/Messages.h"
#include "core/common/Text8.h"
#include "core/sprites/PictureChecks.h"
#include "core/sprites/PictureExport.h"
#include "core/sprites/PictureFiles.h"
#include "core/sprites/TrueColourSprites.h"

#include "core/common/FileIO.h"
#include "core/common/FileNames.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace tessaron::app {

SpriteTab::SpriteTab(Workspace& workspace, QWidget* parent) : TabPage(workspace, "SFFTab", parent) {
    // The connections below need the buttons made here, and publishedActions needs files_ and
    // batch_, so it can be called only after this constructor.
    buildControls();
    files_ = makeSpriteFiles(workspace, *this);
    batch_ = new SpriteBatchCommands(workspace, *this);
    connect(SpeedButton11_, &QPushButton::clicked, batch_, &SpriteBatchCommands::OtimzarClick);
    connect(SpeedButton10_, &QPushButton::clicked, batch_, &SpriteBatchCommands::CortarClick);
    connect(SpeedButton12_, &QPushButton::clicked, batch_, &SpriteBatchCommands::CortarTodosClick);
    connect(SpeedButton2_, &QPushButton::clicked, batch_, &SpriteBatchCommands::Organizadordesprites1Click);
    connect(&workspace, &Workspace::spriteShown, this, &SpriteTab::spriteShown);
    SpriteDocument& doc = workspace.sprites();
    // Signals that can change the number of sprites call only syncRange; which sprite to show next
    // is left to the command that made the change, or to currentRequested.
    for (auto signal : {&SpriteDocument::reset, &SpriteDocument::allSpritesChanged})
        connect(&doc, signal, this, &SpriteTab::syncRange);
    connect(&doc, &SpriteDocument::spritesInserted, this, &SpriteTab::syncRange);
    connect(&doc, &SpriteDocument::spritesRemoved, this, &SpriteTab::syncRange);
    // An undone or redone step shows the sprite it was about (-1: the current one).
    connect(&doc, &SpriteDocument::currentRequested, this, [this](int index) { showAt(index < 0 ? position() : index); });
    SpriteView* view = &workspace.view();
    // Releasing the SFF cross stores the axis it shows.
    connect(view, &SpriteView::crossDragged, this, [this](QPoint axis) {
        // Setting the text raises no editingFinished, so a drag alters only the two fields and the
        // document is written once, when the cross is released.
        Xaxis_->setText(QString::number(axis.x()));
        Yaxis_->setText(QString::number(axis.y()));
    });
    // UpdateExit then has the view as its sender, not a line edit, so its rule for an emptied
    // field does not apply.
    connect(view, &SpriteView::crossReleased, this, &SpriteTab::UpdateExit);
    // Centring shows the current sprite again under the cross.
    connect(view, &SpriteView::centred, this, &SpriteTab::SelImgChange);
}

SpriteTab::~SpriteTab() = default;

void SpriteTab::buildControls() {
    using controls::caption;
    using controls::edit;
    // The buttons share one row: each is 37 wide and their positions step by 41 (8, 49, 90, 131,
    // 172), which leaves 4 pixels between neighbours.
    auto pictureButton = [this](const char* name, const char* hint, int x, QStyle::StandardPixmap picture) {
        return controls::pictureButton(name, hint, QRect(x, 60, 37, 25), picture, this);
    };
    ArqNome_ = caption("Sprites:", 8, 8, this, true);
    ArqNome_->setObjectName("ArqNome");
    ArqNome_->setGeometry(8, 8, 209, 18);
    fileLabel_ = new FileLabel(ArqNome_, workspace().sprites(), "Sprites:");

    SelImg_ = new RecordLevel(this, "SelImg", QRect(72, 32, 129, 19), "Label1", QRect(8, 35, 57, 14),
                              RecordLevel::Counting::FromZero, [this] { SelImgChange(); });

    BitBtn6_ = pictureButton("BitBtn6", "Nova Imagem", 8, QStyle::SP_FileIcon);
    BitBtn7_ = pictureButton("BitBtn7", "Abrir imagem", 49, QStyle::SP_DialogOpenButton);
    BitBtn8_ = pictureButton("BitBtn8", "Salvar imagem", 90, QStyle::SP_DialogSaveButton);
    BitBtn10_ = pictureButton("BitBtn10", "Duplicar", 131, QStyle::SP_FileLinkIcon);
    BitBtn9_ = pictureButton("BitBtn9", "Excluir", 172, QStyle::SP_TrashIcon);
    connect(BitBtn6_, &QToolButton::clicked, this, &SpriteTab::BitBtn6Click);
    connect(BitBtn7_, &QToolButton::clicked, this, &SpriteTab::AbrImgClick);
    connect(BitBtn8_, &QToolButton::clicked, this, &SpriteTab::BitBtn8Click);
    connect(BitBtn10_, &QToolButton::clicked, this, &SpriteTab::BitBtn10Click);
    connect(BitBtn9_, &QToolButton::clicked, this, &SpriteTab::BitBtn9Click);

    caption("Nome da imagem ou comentário:", 8, 96, this)->setObjectName("Label6");
    Comentario_ = edit("Comentario", QRect(8, 112, 193, 21), this);
    Comentario_->setMaxLength(12);
    connect(Comentario_, &QLineEdit::editingFinished, this, &SpriteTab::ComentarioExit);

    caption("Grupo:", 8, 142, this)->setObjectName("Label2");
    Grupo_ = edit("Grupo", QRect(8, 158, 89, 21), this);
    caption("Imagem:", 112, 142, this)->setObjectName("Label3");
    Imagem_ = edit("Imagem", QRect(112, 158, 89, 21), this);
    caption("X axis:", 8, 186, this)->setObjectName("Label4");
    Xaxis_ = edit("Xaxis", QRect(8, 202, 89, 21), this);
    caption("Y axis:", 112, 186, this)->setObjectName("Label5");
    Yaxis_ = edit("Yaxis", QRect(112, 202, 89, 21), this);
    // Six characters hold the longest value of a 16-bit axis, -32768.
    Xaxis_->setMaxLength(6);
    Yaxis_->setMaxLength(6);
    for (QLineEdit* e : {Grupo_, Imagem_, Xaxis_, Yaxis_}) {
        e->setText("0");
        GrupoKeyPress(e);
        connect(e, &QLineEdit::editingFinished, this, &SpriteTab::UpdateExit);
    }

    PrevPalette_ = controls::checkBox("PrevPalette", "Paleta da imagem anterior.", QRect(8, 234, 209, 19), this);
    PrevPalette_->setToolTip("Faz com que seja gravada ou apagada a paleta da imagem atual.");
    // clicked comes only from the user, so filling the fields runs no handler.
    connect(PrevPalette_, &QCheckBox::clicked, this, &SpriteTab::PrevPaletteClick);
    LnkSpr_ = controls::checkBox("LnkSpr", "Sprite linkado ao 0.", QRect(8, 256, 209, 19), this);
    // For display only: spriteShown ticks it when the sprite has no data of its own.
    LnkSpr_->setEnabled(false);
    TamBmp_ = controls::centredLabel("TamBmp", "Tamanho 0 x 0 pixels.", QRect(8, 282, 185, 14), this);

    SpeedButton11_ = controls::flatButton("SpeedButton11", "Otimizar", QRect(8, 306, 95, 22), this);
    SpeedButton10_ = controls::flatButton("SpeedButton10", "Cortar", QRect(106, 306, 95, 22), this);
    SpeedButton12_ = controls::flatButton("SpeedButton12", "Cortar todos", QRect(8, 330, 95, 22), this);
    SpeedButton2_ = controls::flatButton("SpeedButton2", "Organizador de sprites", QRect(8, 354, 193, 22), this);
}

QList<QAction*> SpriteTab::publishedActions() {
    QList<QAction*> actions = publishActions<SpriteTab>(this, {
        {"BitBtn6Click", &SpriteTab::BitBtn6Click},
        {"AbrImgClick", &SpriteTab::AbrImgClick},
        {"BitBtn8Click", &SpriteTab::BitBtn8Click},
        {"BitBtn10Click", &SpriteTab::BitBtn10Click},
        {"BitBtn9Click", &SpriteTab::BitBtn9Click},
    });
    actions << files_->publishedActions("NovoSFF", "AbrirSFFClick", "SalvarSFFClick") << batch_->publishedActions();
    return actions;
}

QAbstractSlider* SpriteTab::browsedList(bool withCtrl) { return withCtrl ? nullptr : SelImg_->bar; }

int SpriteTab::position() const { return SelImg_->position(); }

void SpriteTab::syncRange() { SelImg_->setCount(workspace().sprites().count()); }

void SpriteTab::showAt(int index) {
    // The range comes first: after an insert at the end of 5 sprites the wanted index is 5, which
    // exists only once the count has grown to 6.
    syncRange();
    SelImg_->showAt(index);
}

void SpriteTab::setFileLabel(const QString& text) { fileLabel_->setText(text); }
QString SpriteTab::fileLabel() const { return fileLabel_->text(); }

Document* SpriteTab::editedDocument() { return &workspace().sprites(); }



// Fills the fields from the sprite the workspace has just shown. This stores nothing in the
// document, since setText raises no editingFinished. With decoded false the size is not taken from
// the view, and the last one known stays.
void SpriteTab::spriteShown(int index, bool decoded) {
    const TSFFSprite& s = workspace().sprites().sprite(index);
    // The first sprite has no image before it whose palette it could share.
    PrevPalette_->setEnabled(index != 0);
    Grupo_->setText(QString::number(s.Group));
    Imagem_->setText(QString::number(s.ImageNo));
    Xaxis_->setText(QString::number(s.AxisX));
    Yaxis_->setText(QString::number(s.AxisY));
    LnkSpr_->setChecked(!s.hasData());
    // Kept, like shownSize_, so that showSpriteTexts can build its texts again after a language
    // change without reading the sprite.
    shownLink_ = s.LinkIndex;
    PrevPalette_->setChecked(s.SamePalette != 0);
    Comentario_->setText(text8::toQString(s.comment()));
    if (decoded) shownSize_ = workspace().view().picture().size();
    showSpriteTexts();
    SelImg_->moveTo(index);
}

// The texts made from the shown sprite, in the language in use.
void SpriteTab::showSpriteTexts() {
    if (shownLink_ >= 0) LnkSpr_->setText(Mensagens::tr("Sprite linkado ao %1.", "sprites.linkedTo").arg(shownLink_));
    if (shownSize_.isValid())
        TamBmp_->setText(Mensagens::tr("Tamanho %1 x %2 pixels.", "sprites.size")
                             .arg(shownSize_.width())
                             .arg(shownSize_.height()));
}

void SpriteTab::changeEvent(QEvent* event) {
    TabPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) showSpriteTexts();
}

void SpriteTab::SelImgChange() {
    if (!workspace().ShowSprite(position())) showMessage(window(), kSpriteNotFoundText.text());
}

void SpriteTab::BitBtn6Click() {
    workspace().sprites().insertSprite(position());
    showAt(position() + 1);
}

void SpriteTab::AbrImgClick() {
    const QString file = workspace().fileDialogs->run("AbrPCXDlg");
    if (file.isEmpty()) return;
    const int index = workspace().display().currentSprite();
    try {
        SpriteDocument& doc = workspace().sprites();
        // The file is read and checked before the document is touched, so one that cannot be read
        // leaves the sprite as it was.
        SpritePicture picture = SpritePictureFromFile(file, keepsTrueColour(doc.sff()), OtherPictureFiles::AsBytes);
        if (picture.pcx && picture.pcx->empty()) RefuseDamagedPicture(file);
        doc.setPicture(index, std::move(picture));
        // Only an empty comment is filled with the file's name, extension included; one already
        // given stays.
        if (doc.sprite(index).comment().empty())
            doc.setComment(index, text8::fromQString(QFileInfo(file).fileName()));
    } catch (const std::exception& e) {
        showError(window(), e);
        return;
    }
    SelImgChange();
}

void SpriteTab::BitBtn8Click() {
    const int index = workspace().display().currentSprite();
    SpriteDocument& doc = workspace().sprites();
    // A linked sprite has no data of its own, so nothing is saved and the dialog does not open.
    if (index < 0 || index >= doc.count() || !doc.sprite(index).hasData()) return;
    FileDialogs& dialogs = *workspace().fileDialogs;
    const QString name = dialogs.run("SavPCXDlg");
    if (name.isEmpty()) return;
    // The extension of the chosen kind follows the name given, unless it was typed with it.
    try {
        // The filter belongs to the dialog run above, so it is asked for only afterwards. The
        // first kind writes the sprite's data with a palette, using the display state; the other
        // two write the picture the view now holds.
        switch (dialogs.selectedFilter("SavPCXDlg")) {
        case 0:
            writeFileAtomic(withExtension(name, ".pcx"),
                            *SpriteDataWithPalette(doc.sff(), index, workspace().display().state()));
            break;
        case 1: savePictureFile(PictureToSave(workspace().view().picture()), withExtension(name, ".bmp")); break;
        default: savePictureFile(PictureToSave(workspace().view().picture()), withExtension(name, ".png")); break;
        }
    } catch (const std::exception& e) {
        showError(window(), e);
    }
}

void SpriteTab::BitBtn10Click() {
    if (!duplicateDialog_) duplicateDialog_ = new TDuplicarSprDlg(window());
    const int choice = duplicateDialog_->choose();
    if (choice == 0) return;
    SpriteDocument& doc = workspace().sprites();
    try {
        if (choice == 1) {
            doc.duplicateSprite(position(), DuplicateMode::Linked);
        } else {
            const int current = workspace().display().currentSprite();
            // Copying needs a sprite with data of its own. The throw is caught just below, so the
            // message is shown and the tab stays on the same sprite.
            if (current < 0 || !doc.sprite(current).hasData()) throw Error(kCannotDuplicateText.text());
            doc.duplicateSprite(position(), DuplicateMode::Copy);
        }
    } catch (const std::exception& e) {
        showError(window(), e);
        return;
    }
    showAt(position() + 1);
}

void SpriteTab::BitBtn9Click() {
    SpriteDocument& doc = workspace().sprites();
    // The only sprite left cannot be deleted, so there is still one to show after a delete.
    if (doc.count() <= 1) return;
    if (ask(window(), QMessageBox::Question, Mensagens::tr("Excluir?", "sprites.deleteCaption"),
            Mensagens::tr("Você está certo disso?\n\rPosso excluir?", "sprites.deleteQuestion"),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // Read before the delete, whose signal changes the slider's range. Deleting the last of 5, at
    // 4, then shows 3; deleting at 2 shows 2 again, now the sprite that followed.
    const int at = position();
    doc.deleteSprite(at);
    showAt(std::min(at, doc.count() - 1));
}

// Stores the four numbers of the current sprite when editing of a field ends or the cross is
// released. The values start from what the document holds, so with "abc" as the image the new
// group is stored, while the image and both axes keep their old numbers.
void SpriteTab::UpdateExit() {
    const int index = workspace().display().currentSprite();
    SpriteDocument& doc = workspace().sprites();
    if (index < 0 || index >= doc.count()) return;
    // An emptied field is taken as 0. Only the field that raised the signal is changed, and
    // sender() knows it only while a signal is calling this slot.
    if (auto* left = qobject_cast<QLineEdit*>(sender()); left && left->text().isEmpty()) left->setText("0");
    const TSFFSprite& s = doc.sprite(index);
    SpriteDocument::Numbers n{s.Group, s.ImageNo, s.AxisX, s.AxisY};
    // Stored in this order; a field that is not a whole number stops the
    // storing there, and the fields before it keep their new values.
    try {
        n.group = std::uint16_t(wholeNumber(Grupo_->text()));
        n.image = std::uint16_t(wholeNumber(Imagem_->text()));
        n.axisX = std::int16_t(wholeNumber(Xaxis_->text()));
        n.axisY = std::int16_t(wholeNumber(Yaxis_->text()));
    } catch (const std::exception& e) {
        doc.setNumbers(index, n);
        showError(window(), e);
        return;
    }
    doc.setNumbers(index, n);
    // Reached only when the four fields were whole numbers; after an error the cross stays where
    // it was.
    workspace().view().moveCrossToAxis(QPoint(n.axisX, n.axisY));
}

void SpriteTab::ComentarioExit() {
    const int index = workspace().display().currentSprite();
    if (index < 0 || index >= workspace().sprites().count()) return;
    // The field's limit counts typed characters, so the text is cut to 12 again after its
    // conversion.
    workspace().sprites().setComment(index, text8::fromQString(Comentario_->text()).substr(0, 12));
}

void SpriteTab::PrevPaletteClick() {
    const int index = workspace().display().currentSprite();
    if (index < 0 || index >= workspace().sprites().count()) return;
    // The palette on display is handed over as well. Showing the sprite again afterwards brings
    // the view and the box in line with what the document then holds.
    workspace().sprites().setSamePalette(index, PrevPalette_->isChecked(), workspace().display().palette());
    SelImgChange();
}

}  // namespace tessaron::app
