#include "app/sprites/SpriteFiles.h"

#include "app/documents/PaletteDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/shell/DocumentFiles.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/Services.h"
#include "app/shell/WarningList.h"
#include "app/sprites/SpriteTab.h"
#include "app/sprites/TSFFFormatOpt.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/Workspace.h"
#include "core/common/Messages.h"

#include <QFileInfo>
#include <QPointer>

#include <memory>

namespace tessaron::app {

namespace {

// The file's name, and for an SFF v2 file its version.
QString fileLabel(const QString& name, const SpriteDocument& doc) {
    return doc.isFromV2() ? QString("%1 (SFF v%2)").arg(name, doc.versionText()) : name;
}

// A sprite file whose sprites are shown with colours of no palette of their
// own: the palette chosen in the palette tab's open dialog (which opens in
// the file's folder) is taken into the palette tab and shown with them.
void askForPalette(Workspace& workspace, QWidget* window, const QString& fileName) {
    FileDialogs& dialogs = *workspace.fileDialogs;
    const char* paletteDialog = dialogNamesOf(DocumentKind::ACT).open;
    dialogs.presetFolder(paletteDialog, QFileInfo(fileName).absolutePath());
    const SpriteDocument& doc = workspace.sprites();
    const auto takeOpeningPalette = [&doc](TSpriteDisplayState& state) { return TakeOpeningPalette(doc.sff(), state); };
    if (!workspace.display().update(takeOpeningPalette)) return;
    const QString paletteFile = dialogs.run(paletteDialog);
    if (paletteFile.isEmpty()) return;
    workspace.display().setPalette({});
    try {
        workspace.palette().load(paletteFile);
        workspace.display().setPalette(workspace.palette().block());
    } catch (const std::exception& e) {
        showError(window, e);
    }
}

}  // namespace

DocumentFiles* makeSpriteFiles(Workspace& workspace, SpriteTab& tab) {
    SpriteDocument& doc = workspace.sprites();
    auto formatDialog = std::make_shared<QPointer<TSFFFormatOpt>>();
    DocumentFiles::Hooks hooks;
    hooks.chosen = [&workspace] { workspace.view().Reposicionarimagem1Click(); };
    hooks.replacing = [&workspace] { workspace.display().setPaletteHeld(true); };
    hooks.readNothing = [&doc, &tab] {
        // A file without sprites leaves a new list, as "Novo" makes it.
        if (!doc.fileName().isEmpty()) return false;
        showMessage(tab.window(), kNoSpritesText.text());
        return true;
    };
    hooks.showFile = [&doc, &tab](const QString& fileName) {
        tab.setFileLabel(fileName.isEmpty() ? QString("Sprites:") : fileLabel(QFileInfo(fileName).fileName(), doc));
    };
    hooks.afterRead = [&workspace, &tab](const QString& fileName) {
        tab.showAt(0);
        askForPalette(workspace, tab.window(), fileName);
    };
    hooks.show = [&tab] { tab.showAt(0); };
    hooks.front = [&workspace] { workspace.showTab(WorkspaceTab::Sprites); };
    hooks.saveOptions = [&doc, &tab, formatDialog]() -> std::optional<SaveOptions> {
        if (!*formatDialog) *formatDialog = new TSFFFormatOpt(tab.window());
        const auto choice = (*formatDialog)->askFormat(doc.version(), doc.sff().paletteType() == PaletteType::Global);
        if (!choice) return std::nullopt;
        // A version that keeps less than the list holds says so first.
        const QStringList losses = doc.lossesOf(choice->version);
        if (!losses.isEmpty() &&
            !askOverWarnings(tab.window(),
                             Mensagens::tr("Gravado como SFF v%1, o arquivo perde o seguinte. Salvar mesmo assim?",
                                           "sprites.conversionLosses")
                                 .arg(sffVersionText(choice->version)),
                             losses, QDialogButtonBox::Save))
            return std::nullopt;
        return SaveOptions{choice->global ? PaletteType::Global : PaletteType::Individual, choice->version};
    };
    return new DocumentFiles(doc, *workspace.fileDialogs, tab, std::move(hooks), DocumentFiles::Offer::SaveAfterRead);
}

}  // namespace tessaron::app
