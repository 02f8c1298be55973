#pragma once

#include "core/animations/Air.h"
#include "core/commands/SourceLines.h"
#include "core/commands/TCMD.h"
#include "core/commands/TCNS.h"
#include "core/definition/CharacterFiles.h"
#include "core/definition/Definition.h"
#include "core/sounds/SND.h"
#include "core/sprites/SFF.h"

#include <QString>

#include <functional>

#include <string>
#include <vector>

namespace tessaron {

// How opening one file of a character went.
struct OpenedFile {
    enum class Outcome { Opened, Failed, NotReached };

    CharacterFile file;
    Outcome outcome = Outcome::NotReached;
    std::string error;          // Failed: the reader's message
    std::vector<int> warnings;  // the lines the reader could not read
};

enum class OpenMode {
    // As the editor opens a character: the files of filesToOpen in their
    // order; the first that cannot be read stops the opening, and the files
    // after it are not reached (their documents stay empty).
    AsTheEditor,
    // Every file the DEF names (namedFiles), each on its own: a file that
    // fails stops nothing. The states and common states files are read too,
    // palettes and storyboards only to see that they read.
    EveryFile,
};

// A state file of its own: one that "st" or "st0" to "st9" names and that is
// neither the constants file nor one named before.
struct StatesFile {
    std::string name;  // as the DEF names it
    TCNS doc;
    CommandFileLines lines;
};

// A character read from its DEF without a window: the definition, then the
// documents of its files, each read by its own reader, with the lines the
// readers report.
struct OpenedCharacter {
    QString defFile;
    TDefinition definition;
    TAIR air;
    AirLines airLines;
    TSFF sff;
    TSND snd;
    TCMD cmd;
    CommandFileLines cmdLines;
    TCNS cns;
    CommandFileLines cnsLines;
    // Read only with OpenMode::EveryFile, each file once: the states that
    // "st" and "st0" to "st9" name where they are not in "cns".
    std::vector<StatesFile> states;
    TCNS common;
    CommandFileLines commonLines;
    std::vector<OpenedFile> files;

    bool complete() const;
    // The entry of the first file of that kind, or nullptr when there is none.
    const OpenedFile* find(CharacterFileKind kind) const;
    bool opened(CharacterFileKind kind) const;
};

// Throws Error when the DEF file itself cannot be read: unlike the definition
// tab, which then shows its defaults, there would be no character to open.
OpenedCharacter openCharacter(const QString& defFile, OpenMode mode = OpenMode::AsTheEditor);

// The files that `definition` (of the DEF at defFile, as a window holds it)
// names, read as OpenMode::EveryFile reads them, except those that `held`
// says the caller holds itself: those are not read, count as opened, and
// their documents stay empty. A file that fails is its entry's outcome.
OpenedCharacter openNamedFiles(const QString& defFile, const TDefinition& definition,
                               const std::function<bool(const CharacterFile&)>& held);

}  // namespace tessaron
