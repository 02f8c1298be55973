#include "app/sprites/SpriteBatchCommands.h"

#include "app/documents/SpriteDocument.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/PublishedActions.h"
#include "app/shell/Services.h"
#include "app/sprites/SpriteTab.h"
#include "app/workspace/Workspace.h"
#include "core/common/Messages.h"
#include "core/sprites/PictureExport.h"

#include <QAction>

#include <algorithm>

namespace tessaron::app {

SpriteBatchCommands::SpriteBatchCommands(Workspace& workspace, SpriteTab& tab)
    : QObject(&tab), workspace_(workspace), tab_(tab) {}

QWidget* SpriteBatchCommands::window() const { return tab_.window(); }

QList<QAction*> SpriteBatchCommands::publishedActions() {
    return publishActions<SpriteBatchCommands>(this, {
        {"Organizadordesprites1Click", &SpriteBatchCommands::Organizadordesprites1Click},
        {"OtimzarClick", &SpriteBatchCommands::OtimzarClick},
        {"CortarClick", &SpriteBatchCommands::CortarClick},
        {"CortarTodosClick", &SpriteBatchCommands::CortarTodosClick},
        {"Inserirvriasimagens1Click", &SpriteBatchCommands::Inserirvriasimagens1Click},
        {"Salvartodasasimagens1Click", &SpriteBatchCommands::Salvartodasasimagens1Click},
    });
}

void SpriteBatchCommands::OtimzarClick() {
    std::uint32_t removed = 0;
    if (!workspace_.sprites().stripPalettes(removed)) {
        showMessage(window(), Mensagens::tr("Ocorreu um erro ao fazer a otimização.", "sprites.optimizeFailed"));
        return;
    }
    const QString first = Mensagens::tr("Foram otimizados %1", "sprites.optimized");
    showMessage(window(), removed < 1024 ? first.arg(removed) + " Bytes." : first.arg(removed / 1024) + " Kbytes.");
    tab_.SelImgChange();
}

void SpriteBatchCommands::CortarClick() {
    const int index = workspace_.display().currentSprite();
    SpriteDocument& sprites = workspace_.sprites();
    if (index < 0 || index >= sprites.count()) return;
    if (workspace_.display().update([&](TSpriteDisplayState& state) { return sprites.cropSprite(index, state); }))
        tab_.SelImgChange();
}

void SpriteBatchCommands::CortarTodosClick() {
    const int position = tab_.position();
    workspace_.display().update([this](TSpriteDisplayState& state) { return workspace_.sprites().cropAll(state); });
    tab_.showAt(position);
}

void SpriteBatchCommands::Inserirvriasimagens1Click() {
    const QStringList files = workspace_.fileDialogs->runForMany("AbrPCXDlg");
    if (!files.isEmpty()) insertPictures(files);
}

void SpriteBatchCommands::insertPictures(const QStringList& files) {
    // The pictures read before one that cannot be read are added; that one is reported.
    try {
        workspace_.sprites().insertPictures(tab_.position(), files);
    } catch (const std::exception& e) {
        showError(window(), e);
        return;
    }
    showMessage(window(), Mensagens::tr("Foram adicionados %1 novos sprites.", "sprites.added").arg(files.size()));
}

void SpriteBatchCommands::Salvartodasasimagens1Click() {
    FileDialogs& dialogs = *workspace_.fileDialogs;
    const QString name = dialogs.run("SavPCXDlg");
    if (name.isEmpty()) return;
    const PictureFormat formats[] = {PictureFormat::Pcx, PictureFormat::Bmp, PictureFormat::Png};
    const PictureFormat format = formats[std::clamp(dialogs.selectedFilter("SavPCXDlg"), 0, 2)];
    const int position = tab_.position();
    const TSFF& sff = workspace_.sprites().sff();
    const auto jobs = [&](TSpriteDisplayState& state) { return SaveAllImagesJobs(sff, state, name, format); };
    const ExportReport report = WritePictures(workspace_.display().update(jobs));
    tab_.showAt(position);
    if (!report.errors.empty()) showMessage(window(), QString::fromUtf8(report.errors.front()));
}

void SpriteBatchCommands::Organizadordesprites1Click() { workspace_.showTab(WorkspaceTab::SpriteOrganizer); }

}  // namespace tessaron::app
