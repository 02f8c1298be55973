/*
 * Opens a whole character from its DEF file and checks the one that is open. Opening first reads
 * the definition on the side to learn which documents it would replace, asks for permission, then
 * loads the definition and runs the tabs' open operations for the files it names. Checking gathers
 * the documents held in the workspace into one HeldDocuments, passes it to the check and shows the
 * findings in a list window that is kept between checks.
 */
#include "app/mainwindow/CharacterCommands.h"

#include "app/documents/AnimationDocument.h"
#include "app/documents/CommandsDocument.h"
#include "app/documents/ConstantsDocument.h"
#include "app/documents/DefinitionDocument.h"
#include "app/documents/DialogNames.h"
#include "app/documents/PaletteDocument.h"
#include "app/documents/SoundDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/mainwindow/VerificarCharDlg.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/PublishedActions.h"
#include "app/shell/Services.h"
#include "app/workspace/Workspace.h"
#include "core/common/FileIO.h"
#include "core/common/Messages.h"
#include "core/definition/CharacterFiles.h"

#include <QFileInfo>

namespace tessaron::app {

namespace {

// The result points into the openers passed in, so these must outlive it; OpenCharacter keeps them
// in a local for that reason. A kind without a row gives nullptr.
const FileOpener* openerOf(const CommandLineOpeners& o, CharacterFileKind kind) {
    switch (kind) {
    case CharacterFileKind::Animations: return &o.OpenAIR;
    case CharacterFileKind::Sprites: return &o.OpenSFF;
    case CharacterFileKind::Sounds: return &o.OpenSND;
    case CharacterFileKind::Commands: return &o.OpenCMD;
    case CharacterFileKind::Constants: return &o.OpenCNS;
    default: return nullptr;
    }
}

}  // namespace

CharacterCommands::CharacterCommands(Workspace& workspace, std::function<CommandLineOpeners()> openers,
                                     std::function<void()> takeSpritePalette, QObject* parent)
    : QObject(parent),
      workspace_(workspace),
      openers_(std::move(openers)),
      takeSpritePalette_(std::move(takeSpritePalette)) {}

QList<QAction*> CharacterCommands::publishedActions() {
    return publishActions<CharacterCommands>(this, {
        {"Abrirchar1Click", &CharacterCommands::Abrirchar1Click},
        {"Verificarchar1Click", &CharacterCommands::Verificarchar1Click},
    });
}

void CharacterCommands::Abrirchar1Click() {
    const QString file = workspace_.fileDialogs->run(dialogNamesOf(DocumentKind::DEF).open);
    if (!file.isEmpty()) OpenCharacter(file);
}

bool CharacterCommands::OpenCharacter(const QString& fileName) {
    // A DEF that is not there holds no character: that is said, not shown as
    // an empty definition.
    const QFileInfo def(fileName);
    // This test comes before anything is asked or replaced, so a wrong path leaves the open
    // documents as they were.
    if (!def.isFile() || !def.isReadable()) {
        const QString reason = notRegularReason(fileName);
        showMessage(workspace_.window,
                    QString::fromUtf8(reason.isEmpty() ? cannotOpenText(fileName) : cannotOpenText(fileName, reason)));
        return false;
    }
    // What the character replaces is known from its definition, read before
    // it replaces the open one (and read again after: a Sim may have saved
    // the open one over it).
    if (mayReplace_) {
        // Read into a local, so the open definition is still untouched if the answer is no.
        TDefinition read;
        OpenDEF(read, fileName);
        std::vector<CharacterFileKind> kinds;
        for (const CharacterFile& file : filesToOpen(read, fileName)) kinds.push_back(file.kind);
        if (!mayReplace_(kinds)) return false;
    }
    DefinitionDocument& definition = workspace_.definition();
    definition.load(fileName);
    // Sent before the other files are opened, so listeners hear of the character even when one of
    // those then fails.
    emit characterOpened(fileName);
    const CommandLineOpeners openers = openers_();
    for (const CharacterFile& file : filesToOpen(definition.definition(), fileName)) {
        // Two cases are skipped without stopping: a kind with no row, and a row whose function is
        // empty. Only an opener that returns false ends the loop. Files opened before it stay
        // open, while the palette and the front tab are left alone.
        const FileOpener* open = openerOf(openers, file.kind);
        // A kind whose tab has no open operation yet is passed over.
        if (open && *open && !(*open)(file.path)) return false;
    }
    // Must follow the loop, since the current sprite comes from the sprite file opened there.
    if (takeSpritePalette_) takeSpritePalette_();
    workspace_.showTab(WorkspaceTab::Sprites);
    return true;
}

void CharacterCommands::Verificarchar1Click() {
    const DefinitionDocument& definition = workspace_.definition();
    // The files of a definition never saved cannot be found.
    if (definition.fileName().isEmpty()) {
        showMessage(workspace_.window, Mensagens::tr("Abra um char (ou salve o DEF) antes de verificá-lo.", "check.noCharacter"));
        return;
    }
    // Every document the windows hold is offered; those of other files than
    // the character's are left out by the check, which reads those files.
    HeldDocuments held;
    const AnimationDocument& animation = workspace_.animation();
    held.air = &animation.air();
    held.airLines = animation.linesRead();
    held.airFile = animation.fileName();
    held.sff = &workspace_.sprites().sff();
    held.sffFile = workspace_.sprites().fileName();
    held.snd = &workspace_.sounds().snd();
    held.sndFile = workspace_.sounds().fileName();
    held.paletteFile = workspace_.palette().fileName();
    const CommandsDocument& commands = workspace_.documents().commands();
    held.cmd = &commands.cmd();
    held.cmdLines = commands.linesRead();
    held.cmdFile = commands.fileName();
    const ConstantsDocument& constants = workspace_.documents().constants();
    held.cns = &constants.cns();
    held.cnsLines = constants.linesRead();
    held.cnsFile = constants.fileName();
    if (definition.openedFrom() != definition.fileName()) held.openedFrom = definition.openedFrom();
    // The window is made at the first check and reused. Its signals are connected in this branch
    // alone; connecting at each check would make one click run the slots several times. checkAgain
    // leads back to this method, so the documents are gathered afresh.
    if (!checkWindow_) {
        checkWindow_ = new VerificarCharDlg(workspace_.window);
        connect(checkWindow_, &VerificarCharDlg::findingChosen, this, &CharacterCommands::findingChosen);
        connect(checkWindow_, &VerificarCharDlg::checkAgain, this, &CharacterCommands::Verificarchar1Click);
    }
    checkWindow_->setFindings(checkHeldCharacter(definition.fileName(), definition.definition(), held));
    checkWindow_->show();
    // A list window left open from an earlier check may lie behind others, and show() alone would
    // not bring it forward.
    checkWindow_->raise();
    checkWindow_->activateWindow();
}

}  // namespace tessaron::app
