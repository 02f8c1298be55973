#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;

namespace tessaron::app {

class SNDTab;
class Workspace;

// The SND menu's commands over many sounds: importing many samples and
// exporting all of them.
class SoundBatchCommands : public QObject {
    Q_OBJECT
public:
    SoundBatchCommands(Workspace& workspace, SNDTab& tab);

    QList<QAction*> publishedActions();

public slots:
    void Inserirvriossons1Click();
    // What "Inserir vários sons..." does with the files chosen (files dropped on the tab too).
    void insertSounds(const QStringList& files);
    void Salvartodosossons1Click();

private:
    Workspace& workspace_;
    SNDTab& tab_;
};

}  // namespace tessaron::app
