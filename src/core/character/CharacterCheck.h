#pragma once

#include "core/animations/Air.h"
#include "core/character/OpenedCharacter.h"
#include "core/commands/SourceLines.h"
#include "core/commands/TCMD.h"
#include "core/commands/TCNS.h"
#include "core/definition/CharacterFiles.h"
#include "core/definition/Definition.h"
#include "core/sounds/SND.h"
#include "core/sprites/SFF.h"

#include <QString>

#include <string>
#include <vector>

// The check of a whole character: the references between its files that
// make it fail in the engine, found before the engine is started.
namespace tessaron {

enum class FindingLevel { Error, Warning, Note };

// What a finding is about. The indexes are positions in the document's
// lists, so that a window can bring the item to the front.
struct FindingItem {
    enum class Kind { None, Action, Frame, Sprite, Sound, Statedef, State };

    Kind kind = Kind::None;
    int index = -1;    // the action, sprite, sound or statedef
    int sub = -1;      // the frame in the action, the state in the statedef
    std::string text;  // in the language in use: "ação 200 frame 3", "sprite 200,9", "estado 200, Hit"
};

// Its texts are UTF-8 (names from the files converted as textOfName does), in
// the language in use when the check ran.
struct Finding {
    FindingLevel level = FindingLevel::Error;
    CharacterFileKind fileKind = CharacterFileKind::Definition;
    std::string file;  // as the DEF names it ("kfm.air"); the DEF's own name for the DEF
    int line = 0;      // 1-based; 0 where there is none
    FindingItem item;
    std::string message;
};

// A states document with the lines its reader reported (none for a document
// edited since it was read).
struct StatesDocument {
    const TCNS* doc = nullptr;
    const CommandFileLines* lines = nullptr;
};

// A state file's document, with the name the DEF gives the file.
struct StateFileDocument {
    StatesDocument states;
    std::string name;
};

// What the check reads: the documents as they stand (a window's, with their
// unsaved edits, or those read from disk), where each came from, and how
// reading every file the DEF names went. A document that is not given is not
// checked, and neither is what refers to it.
struct CharacterDocuments {
    QString defFile;
    const TDefinition* definition = nullptr;
    // One per file the DEF names (namedFiles), read or not.
    std::vector<OpenedFile> files;

    const TAIR* air = nullptr;
    const AirLines* airLines = nullptr;
    const TSFF* sff = nullptr;
    const TSND* snd = nullptr;
    const TCMD* cmd = nullptr;
    const CommandFileLines* cmdLines = nullptr;
    StatesDocument cns;
    // The state files ("st", "st0" to "st9") that are not "cns", each once.
    std::vector<StateFileDocument> states;
    StatesDocument common;  // "stcommon"
};

// Every finding, in the order of the rules (see CharacterCheck.cpp for the
// list), each rule's in the order of the documents.
std::vector<Finding> checkCharacter(const CharacterDocuments& character);

// The documents of a character read from disk (OpenMode::EveryFile). A
// window checking its open documents puts them in place of these, without
// lines where they were edited since they were read.
CharacterDocuments documentsOf(const OpenedCharacter& character);

// The documents the windows hold, each with the file it was read from or
// saved to (empty for a new one), to be checked as they stand (unsaved edits
// included) in place of their files; nullptr for a kind they do not hold.
// The lines their reader reported go with them while they still hold (the
// document not edited or saved since it was read), else nullptr.
struct HeldDocuments {
    const TAIR* air = nullptr;
    const AirLines* airLines = nullptr;
    QString airFile;
    const TSFF* sff = nullptr;
    QString sffFile;
    const TSND* snd = nullptr;
    QString sndFile;
    const TCMD* cmd = nullptr;
    const CommandFileLines* cmdLines = nullptr;
    QString cmdFile;
    const TCNS* cns = nullptr;  // the constants file, which also holds the states where "st" names it too
    const CommandFileLines* cnsLines = nullptr;
    QString cnsFile;
    // The palette tab's file: a palette the DEF names that it holds is there.
    QString paletteFile;
    // The DEF the character was opened from, where the definition has been
    // saved elsewhere since; empty when it is the DEF checked.
    QString openedFrom;
};

// Whether a window's document read from documentFile is the file that
// `file` of the DEF at defFile stands for: where that DEF finds it, or where
// the DEF the character was opened from (openedFrom, when given) finds it.
bool holdsCharacterFile(const QString& documentFile, const CharacterFile& file, const QString& openedFrom);

// The check of the character whose DEF at defFile a window holds as
// `definition`. Its documents are the held ones that belong to it (see
// holdsCharacterFile), checked as they stand, each counting as there however
// its file is; every other file the definition names is read from disk as
// checkCharacterFiles reads it (a held document of another file, a separate
// states file, the common states, palettes, storyboards).
std::vector<Finding> checkHeldCharacter(const QString& defFile, const TDefinition& definition,
                                        const HeldDocuments& held);

// Reads every file the DEF names, each on its own (a file that fails does not
// stop the others), and checks them. Throws Error when the DEF cannot be read.
std::vector<Finding> checkCharacterFiles(const QString& defFile);

// "error", "warning", "note": the level as a key (JSON), in every language.
const char* levelName(FindingLevel level);
// "erro", "aviso", "nota": the level in the language in use.
QString levelText(FindingLevel level);
// One line in the language in use: "erro: kfm.air:312: ação 200 frame 3: o
// sprite 200,9 não está em kfm.sff" (English "error: kfm.air:312: action 200
// frame 3: sprite 200,9 is not in kfm.sff").
std::string findingLine(const Finding& f);

}  // namespace tessaron
