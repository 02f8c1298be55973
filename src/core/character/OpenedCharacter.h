#pragma once

#include "animations/Air.h"
#include "commands/TCMD.h"
#include "commands/TCNS.h"
#include "definition/CharacterFiles.h"
#include "definition/Definition.h"
#include "sounds/SND.h"
#include "sprites/SFF.h"

#include <QString>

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

// A character as opening it from its DEF gives it, without a window: the
// definition, then the files it names in the order of filesToOpen, each read
// by its own reader. The first file that cannot be read stops the opening;
// the files after it are not reached and their documents stay empty.
struct OpenedCharacter {
    QString defFile;
    TDefinition definition;
    TAIR air;
    TSFF sff;
    TSND snd;
    TCMD cmd;
    TCNS cns;
    std::vector<OpenedFile> files;

    bool complete() const;
    // The entry of the file of that kind, or nullptr when the DEF names none.
    const OpenedFile* find(CharacterFileKind kind) const;
};

// Throws Error when the DEF file itself cannot be read: unlike the definition
// tab, which then shows its defaults, there would be no character to open.
OpenedCharacter openCharacter(const QString& defFile);

}  // namespace tessaron
