#include "shell/Workspace.h"

#include <QStandardPaths>

namespace tessaron::app {

Workspace::Workspace() = default;
Workspace::~Workspace() = default;

QString Workspace::temporaryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/Temp";
}

QString Workspace::temporarySample() { return temporaryFolder() + "/Sample1.wav"; }

}  // namespace tessaron::app
