#include "shell/CommandLine.h"

#include <QFileInfo>

namespace tessaron::app {

CommandLineKind commandLineKind(const QString& fileName) {
    // Only the last extension counts: "kfm.sff.bak" is not a sprite file.
    const QString extension = QFileInfo(fileName).suffix().toLower();
    static const struct { const char* extension; CommandLineKind kind; } rows[] = {
        {"sff", CommandLineKind::SFF}, {"snd", CommandLineKind::SND}, {"act", CommandLineKind::ACT},
        {"air", CommandLineKind::AIR}, {"def", CommandLineKind::DEF}, {"cmd", CommandLineKind::CMD},
        {"cns", CommandLineKind::CNS},
    };
    for (const auto& row : rows)
        if (extension == QLatin1String(row.extension))
            return row.kind;
    return CommandLineKind::None;
}

CommandLineKind OpenCommandLineFile(const QStringList& arguments, const CommandLineOpeners& openers) {
    if (arguments.isEmpty())
        return CommandLineKind::None;
    const QString& file = arguments.first();
    const CommandLineKind kind = commandLineKind(file);
    const FileOpener* opener = nullptr;
    switch (kind) {
    case CommandLineKind::None: return kind;
    case CommandLineKind::SFF: opener = &openers.OpenSFF; break;
    case CommandLineKind::SND: opener = &openers.OpenSND; break;
    case CommandLineKind::ACT: opener = &openers.OpenPalette; break;
    case CommandLineKind::AIR: opener = &openers.OpenAIR; break;
    case CommandLineKind::DEF: opener = &openers.OpenCharacter; break;
    case CommandLineKind::CMD: opener = &openers.OpenCMD; break;
    case CommandLineKind::CNS: opener = &openers.OpenCNS; break;
    }
    if (*opener)
        (*opener)(file);
    return kind;
}

}  // namespace tessaron::app
