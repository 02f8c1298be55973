#include "app/sprites/SpriteFileCommands.h"

#include "app/documents/PaletteDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/PublishedActions.h"
#include "app/shell/Services.h"
#include "app/shell/UnsavedChanges.h"
#include "app/shell/WarningList.h"
#include "app/sprites/SpriteTab.h"
#include "app/sprites/TSFFFormatOpt.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/Workspace.h"
#include "core/common/Messages.h"

#include <QAction>
#include <QFileInfo>

namespace tessaron::app {

namespace {

// The file's name, and for an SFF v2 file its version.
QString fileLabel(const QString& name, const SpriteDocument& doc) {
    return doc.isFromV2() ? QString("%1 (SFF v%2)").arg(name, doc.versionText()) : name;
}

}  // namespace

SpriteFileCommands::SpriteFileCommands(Workspace& workspace, SpriteTab& tab)
    : QObject(&tab), workspace_(workspace), tab_(tab) {}

QWidget* SpriteFileCommands::window() const { return tab_.window(); }

QList<QAction*> SpriteFileCommands::publishedActions() {
    return publishActions<SpriteFileCommands>(this, {
        {"NovoSFF", &SpriteFileCommands::NovoSFFClick},
        {"AbrirSFFClick", &SpriteFileCommands::AbrirSFFClick},
        {"SalvarSFFClick", &SpriteFileCommands::saveFromMenu},
    });
}

bool SpriteFileCommands::mayLeave() {
    return app::mayLeave(workspace_.sprites(), "SFF", window(), [this] { return SalvarSFFClick(); });
}

void SpriteFileCommands::saveFromMenu() { SalvarSFFClick(); }

void SpriteFileCommands::NovoSFFClick() {
    if (mayLeave()) NovoSFF();
}

void SpriteFileCommands::NovoSFF() {
    workspace_.display().setPaletteHeld(true);
    workspace_.sprites().newDocument();
    tab_.setFileLabel("Sprites:");
    tab_.showAt(0);
}

void SpriteFileCommands::AbrirSFFClick() {
    if (!mayLeave()) return;
    const QString file = workspace_.fileDialogs->run("AbrSFFDlg");
    if (!file.isEmpty()) OpenSFF(file);
    workspace_.view().Reposicionarimagem1Click();
}

bool SpriteFileCommands::OpenSFF(const QString& fileName) {
    const QFileInfo info(fileName);
    FileDialogs& dialogs = *workspace_.fileDialogs;
    SpriteDocument& doc = workspace_.sprites();
    QStringList warnings;
    bool hasSprites = false;
    try {
        doc.load(fileName, {{}, [&](const std::string& w) { warnings << QString::fromUtf8(w); }});
        hasSprites = !doc.fileName().isEmpty();
    } catch (const std::exception& e) {
        showError(window(), e);
        return false;
    }
    if (!warnings.isEmpty()) showWarnings(window(), warnings);
    if (!hasSprites) {
        // A file without sprites leaves a new list, as "Novo" makes it.
        showMessage(window(), kNoSpritesText.text());
        NovoSFF();
        return true;
    }
    tab_.setFileLabel(fileLabel(info.fileName(), doc));
    dialogs.presetFile("SavSFFDlg", info.absoluteFilePath());
    dialogs.presetFolder("AbrPALDlg", info.absolutePath());
    tab_.showAt(0);
    const auto takeOpeningPalette = [&doc](TSpriteDisplayState& state) { return TakeOpeningPalette(doc.sff(), state); };
    if (workspace_.display().update(takeOpeningPalette)) {
        const QString paletteFile = dialogs.run("AbrPALDlg");
        if (!paletteFile.isEmpty()) {
            workspace_.display().setPalette({});
            try {
                workspace_.palette().load(paletteFile);
                workspace_.display().setPalette(workspace_.palette().block());
            } catch (const std::exception& e) {
                showError(window(), e);
            }
        }
    }
    tab_.showAt(0);
    workspace_.showTab(WorkspaceTab::Sprites);
    return true;
}

bool SpriteFileCommands::SalvarSFFClick() {
    const QString file = workspace_.fileDialogs->run("SavSFFDlg");
    if (file.isEmpty()) return false;
    SpriteDocument& doc = workspace_.sprites();
    // Either question may be answered Cancelar, which saves nothing.
    if (doc.isFromV2() &&
        ask(window(), QMessageBox::Warning, "Tessaron",
            Mensagens::tr("Este arquivo é um SFF v%1: ele será gravado como SFF v1.", "sprites.savedAsV1").arg(doc.versionText()),
            QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Cancel)
        return false;
    if (!formatDialog_) formatDialog_ = new TSFFFormatOpt(window());
    const std::optional<bool> global = formatDialog_->askGlobal(doc.sff().paletteType() == PaletteType::Global);
    if (!global) return false;
    try {
        doc.save(file, {*global ? PaletteType::Global : PaletteType::Individual});
    } catch (const std::exception& e) {
        showError(window(), e);
        return false;
    }
    tab_.setFileLabel(QFileInfo(file).fileName());
    return true;
}

}  // namespace tessaron::app
