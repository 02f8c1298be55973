#pragma once

#include "core/definition/Definition.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace tessaron {

// What a file that a DEF names is to the character.
// (Definition: the DEF file itself.)
enum class CharacterFileKind {
    Animations, Sprites, Sounds, Commands, Constants, States, CommonStates, Palette, Storyboard, Definition
};

// One file a DEF names, and where it lies.
struct CharacterFile {
    std::string key;  // the DEF's key: "anim", "pal3", "intro.storyboard"
    CharacterFileKind kind;
    std::string name;  // as the definition holds it
    QString path;      // where it was found, or, when it is nowhere, where it was looked for
};

// The files that opening a whole character opens, in its fixed order:
// animations, sprites, sounds, commands, constants. A key left empty names
// no file and is not in the list.
std::vector<CharacterFile> filesToOpen(const TDefinition& def, const QString& defFile);

// Every file the DEF names: those to open, then the state files ("st", "st0"
// to "st9"), "stcommon", the palettes and the storyboards; empty names left
// out.
std::vector<CharacterFile> namedFiles(const TDefinition& def, const QString& defFile);

// A name as the DEF holds it (8-bit text), as text: UTF-8 when it is valid
// UTF-8 (written on Linux), else the 8-bit code page of a DEF made on
// Windows, taken as Latin-1.
QString textOfName(std::string_view name);

// The file on disk that a name in the DEF at defFile stands for. The engine
// runs where file names ignore letter case and take "\" as the separator:
// - "\" is read as "/";
// - a relative name stands behind the DEF's folder, an absolute one (from
//   "/") is taken as it stands;
// - each part of the name that is not on disk as written is matched against
//   the folder's entries without regard to letter case.
// A name found nowhere gives the path as written, so that errors name it.
QString findCharacterFile(const QString& defFile, std::string_view name);

// Whether two paths name one file: the same file on disk where both are
// there, else the same path once made absolute and cleaned (a file that is
// not there yet, or no longer).
bool sameFile(const QString& a, const QString& b);

// The common states file: beside the character, else in the engine's data
// folder ("data" beside the "chars" folder that holds the character's folder).
QString findCommonStatesFile(const QString& defFile, std::string_view name);

}  // namespace tessaron
