#pragma once

#include "shell/CommandLine.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QAction;

namespace tessaron::app {

class Workspace;

// The "Char" menu: opening a whole character from its DEF file.
class CharacterCommands : public QObject {
    Q_OBJECT
public:
    // openers gives the tabs' open operations; takeSpritePalette is the
    // palette tab's "Abrir da imagem atual".
    CharacterCommands(Workspace& workspace, std::function<CommandLineOpeners()> openers,
                      std::function<void()> takeSpritePalette, QObject* parent);

    QList<QAction*> publishedActions();

public slots:
    void Abrirchar1Click();
    // The definition, then the animation, sprite, sound, command and
    // constants files it names, in that order; the palette tab takes the
    // current sprite's palette and the SFF tab comes to the front. Stops at
    // the first file that does not open (its error shown): false.
    bool OpenCharacter(const QString& fileName);

private:
    Workspace& workspace_;
    std::function<CommandLineOpeners()> openers_;
    std::function<void()> takeSpritePalette_;
};

}  // namespace tessaron::app
