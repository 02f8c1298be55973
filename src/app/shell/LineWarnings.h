#pragma once

#include "core/common/TextLines.h"

class QWidget;

namespace tessaron::app {

// The warning of the text readers (AIR, CMD, CNS) for a line they cannot
// read, shown at once as a message over parent; reading then goes on.
text::WarningHandler lineWarnings(QWidget* parent);

}  // namespace tessaron::app
