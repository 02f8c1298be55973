#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tessaron::app {

// What a command-line file opens as.
enum class CommandLineKind { None, SFF, SND, ACT, AIR, DEF, CMD, CNS };

// One open operation per row of the dispatch table. A row whose operation is
// empty opens nothing. Each shows its own error and returns whether the file
// opened; opening a whole character stops at the first that did not.
using FileOpener = std::function<bool(const QString&)>;
struct CommandLineOpeners {
    FileOpener OpenSFF;
    FileOpener OpenSND;
    FileOpener OpenPalette;
    FileOpener OpenAIR;
    FileOpener OpenCharacter;
    FileOpener OpenCMD;
    FileOpener OpenCNS;
};

// The kind the file name's extension (compared in small letters) stands for.
CommandLineKind commandLineKind(const QString& fileName);

// arguments are the program's arguments without the program itself; only the
// first is read. Calls the row's opener, if it has one, and returns the row.
CommandLineKind OpenCommandLineFile(const QStringList& arguments, const CommandLineOpeners& openers);

}  // namespace tessaron::app
