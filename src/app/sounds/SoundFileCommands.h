#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;

namespace tessaron::app {

class SNDTab;
class Workspace;

// The SND menu's commands over whole files: "Novo", "Abrir...", "Salvar...",
// importing many samples and exporting all of them, and OpenSND, which the
// command line and opening a whole character use too.
class SoundFileCommands : public QObject {
    Q_OBJECT
public:
    SoundFileCommands(Workspace& workspace, SNDTab& tab);

    QList<QAction*> publishedActions();

    // Asks about unsaved changes of the sound list; false when the user wants to stay.
    bool mayLeave();

public slots:
    // "Novo" of the menu: asks about unsaved changes first.
    void NovoSNDClick();
    void NovoSND();
    void Abrir2Click();
    // False when nothing was saved (cancelled, or the save failed).
    bool Salvar2Click();
    // False when the file could not be read; the open list then stays.
    bool OpenSND(const QString& fileName);
    void Inserirvriossons1Click();
    // What "Inserir vários sons..." does with the files chosen (files dropped on the tab too).
    void insertSounds(const QStringList& files);
    void Salvartodosossons1Click();

private:
    void saveFromMenu();

    Workspace& workspace_;
    SNDTab& tab_;
};

}  // namespace tessaron::app
