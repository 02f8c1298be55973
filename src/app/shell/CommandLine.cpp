#include "app/shell/CommandLine.h"

namespace tessaron::app {

FileOpener CommandLineOpeners::*openerOf(DocumentKind kind) {
    using O = CommandLineOpeners;
    switch (kind) {
    case DocumentKind::None: return nullptr;
    case DocumentKind::SFF: return &O::OpenSFF;
    case DocumentKind::SND: return &O::OpenSND;
    case DocumentKind::ACT: return &O::OpenPalette;
    case DocumentKind::AIR: return &O::OpenAIR;
    case DocumentKind::DEF: return &O::OpenCharacter;
    case DocumentKind::CMD: return &O::OpenCMD;
    case DocumentKind::CNS: return &O::OpenCNS;
    }
    return nullptr;
}

DocumentKind OpenCommandLineFile(const QStringList& arguments, const CommandLineOpeners& openers) {
    if (arguments.isEmpty())
        return DocumentKind::None;
    const QString& file = arguments.first();
    const DocumentKind kind = documentKindOfName(file);
    if (FileOpener CommandLineOpeners::*opener = openerOf(kind); opener && openers.*opener)
        (openers.*opener)(file);
    return kind;
}

}  // namespace tessaron::app
