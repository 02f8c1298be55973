#pragma once

#include <QString>

namespace tessaron::app {

// The help page "Ajuda/index.html": beside the program first, then in the
// installed data folder. When it is nowhere, the path beside the program, so
// that the desktop reports the missing file.
QString helpPagePath();

}  // namespace tessaron::app
