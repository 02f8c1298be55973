#include "app/shell/LineWarnings.h"

#include "app/shell/Services.h"

namespace tessaron::app {

text::WarningHandler lineWarnings(QWidget* parent) {
    return [parent](int line) {
        showParseWarning(parent, line);
    };
}

}  // namespace tessaron::app
