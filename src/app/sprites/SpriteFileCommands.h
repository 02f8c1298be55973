#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;

namespace tessaron::app {

class SpriteTab;
class TSFFFormatOpt;
class Workspace;

// The file commands of the SFF menu: "Novo", "Abrir...", "Salvar...", and
// OpenSFF, which the command line and opening a whole character use too.
class SpriteFileCommands : public QObject {
    Q_OBJECT
public:
    SpriteFileCommands(Workspace& workspace, SpriteTab& tab);

    QList<QAction*> publishedActions();

public slots:
    void NovoSFF();
    void AbrirSFFClick();
    void SalvarSFFClick();
    // False when the file could not be read; the open list then stays.
    bool OpenSFF(const QString& fileName);

private:
    QWidget* window() const;

    Workspace& workspace_;
    SpriteTab& tab_;
    TSFFFormatOpt* formatDialog_ = nullptr;
};

}  // namespace tessaron::app
