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

    // Asks about unsaved changes of the sprite list; false when the user wants to stay.
    bool mayLeave();

public slots:
    // "Novo" of the menu: asks about unsaved changes first.
    void NovoSFFClick();
    void NovoSFF();
    void AbrirSFFClick();
    // False when nothing was saved (cancelled, or the save failed).
    bool SalvarSFFClick();
    // False when the file could not be read; the open list then stays.
    bool OpenSFF(const QString& fileName);

private:
    QWidget* window() const;
    void saveFromMenu();

    Workspace& workspace_;
    SpriteTab& tab_;
    TSFFFormatOpt* formatDialog_ = nullptr;
};

}  // namespace tessaron::app
