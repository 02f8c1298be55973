#pragma once

#include "app/shell/CommandLine.h"
#include "core/character/CharacterCheck.h"
#include "core/definition/CharacterFiles.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QAction;

namespace tessaron::app {

class VerificarCharDlg;
class Workspace;

// The "Char" menu: opening a whole character from its DEF file, and checking
// the character open.
class CharacterCommands : public QObject {
    Q_OBJECT
public:
    // openers gives the tabs' open operations; takeSpritePalette is the
    // palette tab's "Abrir da imagem atual".
    CharacterCommands(Workspace& workspace, std::function<CommandLineOpeners()> openers,
                      std::function<void()> takeSpritePalette, QObject* parent);

    QList<QAction*> publishedActions();
    // The list window of the last check, or nullptr before the first.
    VerificarCharDlg* checkWindow() const { return checkWindow_; }

    // Asked before a character replaces documents, with the kinds of the
    // files it opens besides the definition: whether the definition and the
    // documents of those kinds may be replaced (the user let their changes
    // go or saved them). Without it nothing is asked.
    using MayReplace = std::function<bool(const std::vector<CharacterFileKind>&)>;
    void setMayReplace(MayReplace mayReplace) { mayReplace_ = std::move(mayReplace); }

public slots:
    void Abrirchar1Click();
    // The definition, then the animation, sprite, sound, command and
    // constants files it names, in that order; the palette tab takes the
    // current sprite's palette and the SFF tab comes to the front. Stops at
    // the first file that does not open (its error shown): false. Before
    // anything is replaced, changed documents are asked about; Cancelar
    // opens nothing (false).
    bool OpenCharacter(const QString& fileName);
    // "Verificar char...": checks the open character as its documents stand,
    // unsaved edits included (the files the windows do not hold are read),
    // and shows the findings in the list window.
    void Verificarchar1Click();

signals:
    // A finding of the list window was chosen: its tab is to come to the front at its item.
    void findingChosen(const tessaron::Finding& finding);

signals:
    // The character's definition was read (whatever its other files did).
    void characterOpened(const QString& fileName);

private:
    Workspace& workspace_;
    std::function<CommandLineOpeners()> openers_;
    std::function<void()> takeSpritePalette_;
    MayReplace mayReplace_;
    VerificarCharDlg* checkWindow_ = nullptr;
};

}  // namespace tessaron::app
