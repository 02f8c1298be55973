#pragma once

namespace tessaron::app {

class DocumentFiles;
class SpriteTab;
class Workspace;

// The file commands of the sprite list ("Novo", "Abrir...", "Salvar..." of
// the SFF menu, opening from the command line): the common ones, with what
// a sprite file does besides. A read may ask for a palette to show the
// sprites with; a save asks about writing an SFF v2 as v1 and for the
// palette type (TSFFFormatOpt), either answered Cancelar saving nothing.
DocumentFiles* makeSpriteFiles(Workspace& workspace, SpriteTab& tab);

}  // namespace tessaron::app
