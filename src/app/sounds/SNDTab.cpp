/*
 * Edits the sound list of the workspace: picks a sound, shows its numbers, description and
 * waveform, and adds, loads, saves, copies, deletes or plays it. The document holds the data, and
 * the handlers change it there. Its signals come back to syncRange or SelSomChange, which bring
 * the controls up to date. current_ is the sound the handlers act on; SelSomChange sets it from
 * the position of SelSom_, with -1 for no sound, so each handler checks it before use.
 */
#include "app/sounds/SNDTab.h"

#include "app/documents/SoundDocument.h"
#include "app/shell/Controls.h"
#include "app/shell/DocumentFiles.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/FileLabel.h"
#include "app/shell/NumberFields.h"
#include "app/shell/PublishedActions.h"
#include "app/shell/RecordLevel.h"
#include "app/shell/Services.h"
#include "app/sounds/SoundBatchCommands.h"
#include "app/sounds/SoundPlayer.h"
#include "app/sounds/SoundWaveform.h"
#include "app/workspace/Workspace.h"
#include "core/common/FileIO.h"
#include "core/common/Messages.h"
#include "core/sounds/SoundExport.h"
#include "core/sounds/SoundInfo.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

namespace tessaron::app {

SNDTab::SNDTab(Workspace& workspace, QWidget* parent) : TabPage(workspace, "SNDTab", parent) {
    buildControls();
    player_ = new SoundPlayer(this);
    files_ = makeFiles();
    batch_ = new SoundBatchCommands(workspace, *this);
    SoundDocument& doc = workspace.sounds();
    // A reset, insertion or removal changes how many sounds there are, so all three only need the
    // range of SelSom_ brought up to date.
    connect(&doc, &SoundDocument::reset, this, &SNDTab::syncRange);
    connect(&doc, &SoundDocument::soundsInserted, this, &SNDTab::syncRange);
    connect(&doc, &SoundDocument::soundsRemoved, this, &SNDTab::syncRange);
    // Changes to sounds other than the shown one need no redrawing.
    connect(&doc, &SoundDocument::soundChanged, this, [this](int index) {
        if (index == current_) SelSomChange();
    });
    // An undone or redone step shows the sound it was about.
    connect(&doc, &SoundDocument::currentRequested, this, &SNDTab::showAt);
}

SNDTab::~SNDTab() = default;

void SNDTab::buildControls() {
    using controls::pictureButton;
    ArqNomeSND_ = controls::caption("Sons:", 8, 8, this, true);
    ArqNomeSND_->setObjectName("ArqNomeSND");
    ArqNomeSND_->setFixedWidth(209);
    fileLabel_ = new FileLabel(ArqNomeSND_, workspace().sounds(), "Sons:");

    SelSom_ = new RecordLevel(this, "SelSom", QRect(72, 32, 129, 19), "Label10", QRect(8, 35, 57, 14),
                              RecordLevel::Counting::FromZero, [this] { SelSomChange(); });

    // The five buttons share a row and a size; x goes up by 41, the width of 37 and a gap of 4.
    auto button = [this](const char* name, const char* hint, int x, QStyle::StandardPixmap icon) {
        return pictureButton(name, hint, QRect(x, 60, 37, 25), icon, this);
    };
    BitBtn14_ = button("BitBtn14", "Novo Som", 8, QStyle::SP_FileIcon);
    BitBtn13_ = button("BitBtn13", "Abrir som", 49, QStyle::SP_DialogOpenButton);
    BitBtn12_ = button("BitBtn12", "Salvar som", 90, QStyle::SP_DialogSaveButton);
    BitBtn11_ = button("BitBtn11", "Duplicar", 131, QStyle::SP_FileLinkIcon);
    BitBtn5_ = button("BitBtn5", "Excluir", 172, QStyle::SP_TrashIcon);
    connect(BitBtn14_, &QToolButton::clicked, this, &SNDTab::BitBtn14Click);
    connect(BitBtn13_, &QToolButton::clicked, this, &SNDTab::BitBtn13Click);
    connect(BitBtn12_, &QToolButton::clicked, this, &SNDTab::BitBtn12Click);
    connect(BitBtn11_, &QToolButton::clicked, this, &SNDTab::BitBtn11Click);
    connect(BitBtn5_, &QToolButton::clicked, this, &SNDTab::BitBtn5Click);

    controls::caption("Grupo:", 8, 96, this)->setObjectName("Label9");
    GrupoNoSnd_ = controls::edit("GrupoNoSnd", QRect(8, 112, 89, 21), this);
    controls::caption("Som:", 112, 96, this)->setObjectName("LAbel12");
    SampleNo_ = controls::edit("SampleNo", QRect(112, 112, 89, 21), this);
    for (QLineEdit* e : {GrupoNoSnd_, SampleNo_}) {
        e->setText("0");
        GrupoKeyPress(e);
    }
    // editingFinished comes on Enter and when the field loses the focus, so a typed number is
    // stored without a button.
    connect(GrupoNoSnd_, &QLineEdit::editingFinished, this, &SNDTab::GrupoNoSndExit);
    connect(SampleNo_, &QLineEdit::editingFinished, this, &SNDTab::SampleNoExit);

    BitBtn15_ = controls::button("BitBtn15", "Tocar", QRect(8, 144, 95, 25), this);
    BitBtn28_ = controls::button("BitBtn28", "Tocar com Loop", QRect(106, 144, 95, 25), this);
    BitBtn16_ = controls::button("BitBtn16", "Parar", QRect(8, 172, 193, 25), this);
    connect(BitBtn15_, &QPushButton::clicked, this, &SNDTab::BitBtn15Click);
    connect(BitBtn28_, &QPushButton::clicked, this, &SNDTab::BitBtn28Click);
    connect(BitBtn16_, &QPushButton::clicked, this, &SNDTab::BitBtn16Click);

    GroupBox1_ = new QGroupBox(QString::fromUtf8(" Informações sobre o Som: "), this);
    GroupBox1_->setObjectName("GroupBox1");
    GroupBox1_->setGeometry(8, 206, 193, 124);
    Label16_ = new QLabel(GroupBox1_);
    Label16_->setObjectName("Label16");
    // These coordinates are relative to GroupBox1_, not to the tab.
    Label16_->setGeometry(8, 20, 177, 96);
    Label16_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Waveform_ = new SoundWaveform(this);
    Waveform_->setObjectName("Waveform");
    Waveform_->setGeometry(8, 336, 193, 96);
}

// Joins the tab's own handlers with the actions of files_ and batch_, so both must exist before
// this is called; the constructor creates them.
QList<QAction*> SNDTab::publishedActions() {
    QList<QAction*> actions = publishActions<SNDTab>(this, {
        {"BitBtn14Click", &SNDTab::BitBtn14Click},
        {"BitBtn13Click", &SNDTab::BitBtn13Click},
        {"BitBtn12Click", &SNDTab::BitBtn12Click},
        {"BitBtn11Click", &SNDTab::BitBtn11Click},
        {"BitBtn5Click", &SNDTab::BitBtn5Click},
        {"BitBtn15Click", &SNDTab::BitBtn15Click},
        {"BitBtn28Click", &SNDTab::BitBtn28Click},
        {"BitBtn16Click", &SNDTab::BitBtn16Click},
    });
    actions << files_->publishedActions("NovoSND", "Abrir2Click", "Salvar2Click") << batch_->publishedActions();
    return actions;
}

void SNDTab::windowClosing() { player_->stop(); }
void SNDTab::windowDestroying() { player_->stop(); }

QAbstractSlider* SNDTab::browsedList(bool withCtrl) { return withCtrl ? nullptr : SelSom_->bar; }

void SNDTab::insertDropped(const QStringList& files) { batch_->insertSounds(files); }

int SNDTab::position() const { return SelSom_->position(); }

void SNDTab::syncRange() {
    SelSom_->setCount(workspace().sounds().count());
    SelSom_->showCounter();
}

// The range is updated first, so that the index of a sound just added already lies within it.
void SNDTab::showAt(int index) {
    syncRange();
    SelSom_->showAt(index);
}

void SNDTab::setFileLabel(const QString& text) { fileLabel_->setText(text); }

Document* SNDTab::editedDocument() { return &workspace().sounds(); }

// fileDialogs is dereferenced here, during construction, so the workspace must have it before the
// tab is created.
DocumentFiles* SNDTab::makeFiles() {
    DocumentFiles::Hooks hooks;
    hooks.showFile = [this](const QString& fileName) {
        // A document without a file gets the plain caption back; otherwise the folder is left out
        // of the label.
        setFileLabel(fileName.isEmpty() ? QString("Sons:") : QFileInfo(fileName).fileName());
    };
    hooks.show = [this] { showAt(0); };
    hooks.front = [this] { workspace().showTab(WorkspaceTab::Sounds); };
    return new DocumentFiles(workspace().sounds(), *workspace().fileDialogs, *this, std::move(hooks),
                             DocumentFiles::Offer::SaveAfterRead);
}


// After a switch of language the description is written again in the new one.
void SNDTab::changeEvent(QEvent* event) {
    TabPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) SelSomChange();
}

// Takes the position of SelSom_ as the current sound and fills every display from it. Without a
// sound both numbers read 0, the description is empty and the waveform gets null.
void SNDTab::SelSomChange() {
    const SoundDocument& doc = workspace().sounds();
    current_ = doc.contains(position()) ? position() : -1;
    const TSNDSound* sound = current_ >= 0 ? &doc.sound(current_) : nullptr;
    GrupoNoSnd_->setText(QString::number(sound ? sound->Group : 0));
    SampleNo_->setText(QString::number(sound ? sound->Sample : 0));
    SelSom_->showCounter();
    description_ = sound ? QString::fromStdString(SoundInfoText(*sound)) : QString();
    // Each "\n\r" ends one line; a label would draw the carriage return as a blank.
    Label16_->setText(QString(description_).replace("\n\r", "\n"));
    // A sound that has no data is treated like no sound here, since Data may be dereferenced only
    // after HasData.
    Waveform_->setSample(sound && sound->HasData() ? &*sound->Data : nullptr);
}

// Stores one of the two numbers. setNumbers takes both, so the other comes from the document
// rather than from its field: with group 5 and sample 3, typing 7 as the group stores 7 and 3.
void SNDTab::storeNumber(QLineEdit* field, bool group) {
    const SoundDocument& doc = workspace().sounds();
    if (!doc.contains(current_)) return;
    // A cleared field counts as 0 instead of going to wholeNumber as empty text.
    if (field->text().isEmpty()) field->setText("0");
    int value = 0;
    try {
        value = wholeNumber(field->text());
    } catch (const std::exception& e) {
        // After the message the document keeps its old number, and the field still shows what was
        // typed.
        showError(window(), e);
        return;
    }
    const TSNDSound& s = doc.sound(current_);
    workspace().sounds().setNumbers(current_, group ? value : s.Group, group ? s.Sample : value);
}

void SNDTab::GrupoNoSndExit() { storeNumber(GrupoNoSnd_, true); }
void SNDTab::SampleNoExit() { storeNumber(SampleNo_, false); }

// The document adds its sound first, then the display moves on by one, for example from position 2
// to 3.
void SNDTab::BitBtn14Click() {
    workspace().sounds().addSound(current_);
    showAt(position() + 1);
}

void SNDTab::BitBtn13Click() {
    if (!workspace().sounds().contains(current_)) return;
    const QString file = workspace().fileDialogs->run("AbrWAVDlg");
    // An empty name means that no file was chosen, and the sound stays as it was.
    if (file.isEmpty()) return;
    try {
        // Reading and storing share one handler: when either throws, the error is shown and the
        // refresh below is skipped.
        workspace().sounds().setData(current_, readWholeFile(file, SizeClass::Sample));
    } catch (const std::exception& e) {
        showError(window(), e);
        return;
    }
    SelSomChange();
}

void SNDTab::BitBtn12Click() {
    const SoundDocument& doc = workspace().sounds();
    // A sound without data has nothing to write, so the file dialog is not even opened.
    if (!doc.contains(current_) || !doc.sound(current_).HasData()) return;
    const QString name = workspace().fileDialogs->run("SavWAVDlg");
    if (name.isEmpty()) return;
    try {
        SaveSound(doc.sound(current_), name);
    } catch (const std::exception& e) {
        showError(window(), e);
    }
}

// The position is not moved here; the displays are filled again for whatever sound now stands
// there.
void SNDTab::BitBtn11Click() {
    if (!workspace().sounds().contains(current_)) return;
    workspace().sounds().duplicateSound(current_);
    SelSomChange();
}

void SNDTab::BitBtn5Click() {
    SoundDocument& doc = workspace().sounds();
    // The last remaining sound cannot be deleted from this button.
    if (doc.count() <= 1 || !doc.contains(current_)) return;
    if (ask(window(), QMessageBox::Question, Mensagens::tr("Excluir?", "sprites.deleteCaption"),
            Mensagens::tr("Você está certo disso?\n\rPosso excluir?", "sprites.deleteQuestion"),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // Copied because deleting signals soundsRemoved, whose handler updates SelSom_ and may thereby
    // change current_.
    const int at = current_;
    doc.deleteSound(at);
    // The sound that followed moves into the gap and is shown. Deleting index 4 of five leaves
    // four, so min(4, 3) shows index 3.
    showAt(std::min(at, doc.count() - 1));
}

// Both play buttons come here and differ only in loop. A sound without data is passed over
// silently, while an exception from the player is shown as an error.
void SNDTab::play(bool loop) {
    const SoundDocument& doc = workspace().sounds();
    if (!doc.contains(current_) || !doc.sound(current_).HasData()) return;
    try {
        player_->play(*doc.sound(current_).Data, loop);
    } catch (const std::exception& e) {
        showError(window(), e);
    }
}

void SNDTab::BitBtn15Click() { play(false); }
void SNDTab::BitBtn28Click() { play(true); }
void SNDTab::BitBtn16Click() { player_->stop(); }

}  // namespace tessaron::app
