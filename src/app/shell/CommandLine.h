#pragma once

#include "core/definition/DocumentKind.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tessaron::app {

// One open operation per kind of file. An empty one opens nothing. Each
// shows its own error and returns whether the file opened; opening a whole
// character stops at the first that did not.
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

// The operation that opens a file of the kind (nullptr for None).
FileOpener CommandLineOpeners::*openerOf(DocumentKind kind);

// arguments are the program's arguments without the program itself; only the
// first is read. Calls the opener of its kind, if there is one, and returns the kind.
DocumentKind OpenCommandLineFile(const QStringList& arguments, const CommandLineOpeners& openers);

}  // namespace tessaron::app
