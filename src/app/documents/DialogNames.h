#pragma once

#include "core/definition/DocumentKind.h"

namespace tessaron::app {

// The names of a kind's open and save dialogs, one table for every kind; the
// dialogs' titles and filters, texts of the windows, stay in FileDialogs
// under these names.
struct DialogNames {
    const char* open;
    const char* save;
};
DialogNames dialogNamesOf(DocumentKind kind);

}  // namespace tessaron::app
