#include "app/sounds/SoundBatchCommands.h"

#include "app/documents/SoundDocument.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/PublishedActions.h"
#include "app/shell/Services.h"
#include "app/sounds/SNDTab.h"
#include "app/workspace/Workspace.h"
#include "core/common/FileIO.h"
#include "core/common/Messages.h"
#include "core/sounds/SoundExport.h"

#include <QAction>

#include <vector>

namespace tessaron::app {

SoundBatchCommands::SoundBatchCommands(Workspace& workspace, SNDTab& tab)
    : QObject(&tab), workspace_(workspace), tab_(tab) {}

QList<QAction*> SoundBatchCommands::publishedActions() {
    return publishActions<SoundBatchCommands>(this, {
        {"Inserirvriossons1Click", &SoundBatchCommands::Inserirvriossons1Click},
        {"Salvartodosossons1Click", &SoundBatchCommands::Salvartodosossons1Click},
    });
}

void SoundBatchCommands::Inserirvriossons1Click() {
    const QStringList files = workspace_.fileDialogs->runForMany("AbrWAVDlg");
    if (!files.isEmpty()) insertSounds(files);
}

void SoundBatchCommands::insertSounds(const QStringList& files) {
    // The files read before one that cannot be read are added; that one is reported.
    std::vector<Bytes> samples;
    QString failure;
    for (const QString& file : files) {
        try {
            samples.push_back(readWholeFile(file, SizeClass::Sample));
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
            break;
        }
    }
    workspace_.sounds().addSounds(tab_.currentSound(), samples);
    showMessage(tab_.window(), failure.isEmpty()
                                   ? Mensagens::tr("Foram adicionados %1 novos sons.", "sounds.added").arg(files.size())
                                   : failure);
}

void SoundBatchCommands::Salvartodosossons1Click() {
    const QString name = workspace_.fileDialogs->run("SavWAVDlg");
    if (name.isEmpty()) return;
    try {
        SaveAllSounds(workspace_.sounds().snd(), name);
    } catch (const std::exception& e) {
        showError(tab_.window(), e);
    }
}

}  // namespace tessaron::app
