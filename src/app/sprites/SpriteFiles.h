#pragma once

namespace tessaron::app {

class DocumentFiles;
class SpriteTab;
class Workspace;

// The file commands of the sprite list ("Novo", "Abrir...", "Salvar..." of
// the SFF menu, opening from the command line): the common ones, with what
// a sprite file does besides. A read may ask for a palette to show the
// sprites with; a save asks for the version and, for SFF v1, the palette
// type (TSFFFormatOpt), then, when that version keeps less than the list
// holds, whether to save all the same; either answered Cancelar saves nothing.
DocumentFiles* makeSpriteFiles(Workspace& workspace, SpriteTab& tab);

}  // namespace tessaron::app
