#include "app/sounds/SoundFileCommands.h"

#include "app/documents/SoundDocument.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/PublishedActions.h"
#include "app/shell/Services.h"
#include "app/shell/UnsavedChanges.h"
#include "app/sounds/SNDTab.h"
#include "app/workspace/Workspace.h"
#include "core/common/FileIO.h"
#include "core/common/Messages.h"
#include "core/sounds/SoundExport.h"

#include <QAction>
#include <QFileInfo>

#include <vector>

namespace tessaron::app {

SoundFileCommands::SoundFileCommands(Workspace& workspace, SNDTab& tab)
    : QObject(&tab), workspace_(workspace), tab_(tab) {}

QList<QAction*> SoundFileCommands::publishedActions() {
    return publishActions<SoundFileCommands>(this, {
        {"NovoSND", &SoundFileCommands::NovoSNDClick},
        {"Abrir2Click", &SoundFileCommands::Abrir2Click},
        {"Salvar2Click", &SoundFileCommands::saveFromMenu},
        {"Inserirvriossons1Click", &SoundFileCommands::Inserirvriossons1Click},
        {"Salvartodosossons1Click", &SoundFileCommands::Salvartodosossons1Click},
    });
}

bool SoundFileCommands::mayLeave() {
    return app::mayLeave(workspace_.sounds(), "SND", tab_.window(), [this] { return Salvar2Click(); });
}

void SoundFileCommands::NovoSNDClick() {
    if (mayLeave()) NovoSND();
}

void SoundFileCommands::NovoSND() {
    workspace_.sounds().newDocument();
    tab_.setFileLabel("Sons:");
    tab_.showAt(0);
}

void SoundFileCommands::Abrir2Click() {
    if (!mayLeave()) return;
    const QString file = workspace_.fileDialogs->run("AbrSNDDlg");
    if (!file.isEmpty()) OpenSND(file);
}

bool SoundFileCommands::OpenSND(const QString& fileName) {
    try {
        workspace_.sounds().load(fileName);
    } catch (const std::exception& e) {
        showError(tab_.window(), e);
        return false;
    }
    const QFileInfo info(fileName);
    tab_.setFileLabel(info.fileName());
    workspace_.fileDialogs->presetFile("SavSNDDlg", info.absoluteFilePath());
    tab_.showAt(0);
    workspace_.showTab(WorkspaceTab::Sounds);
    return true;
}

void SoundFileCommands::saveFromMenu() { Salvar2Click(); }

bool SoundFileCommands::Salvar2Click() {
    const QString file = workspace_.fileDialogs->run("SavSNDDlg");
    if (file.isEmpty()) return false;
    try {
        workspace_.sounds().save(file);
    } catch (const std::exception& e) {
        showError(tab_.window(), e);
        return false;
    }
    tab_.setFileLabel(QFileInfo(file).fileName());
    return true;
}

void SoundFileCommands::Inserirvriossons1Click() {
    const QStringList files = workspace_.fileDialogs->runForMany("AbrWAVDlg");
    if (!files.isEmpty()) insertSounds(files);
}

void SoundFileCommands::insertSounds(const QStringList& files) {
    // The files read before one that cannot be read are added; that one is reported.
    std::vector<Bytes> samples;
    QString failure;
    for (const QString& file : files) {
        try {
            samples.push_back(readWholeFile(file, FileKind::Sample));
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

void SoundFileCommands::Salvartodosossons1Click() {
    const QString name = workspace_.fileDialogs->run("SavWAVDlg");
    if (name.isEmpty()) return;
    try {
        SaveAllSounds(workspace_.sounds().snd(), name);
    } catch (const std::exception& e) {
        showError(tab_.window(), e);
    }
}

}  // namespace tessaron::app
