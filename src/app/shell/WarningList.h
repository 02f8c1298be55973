#pragma once

#include <QStringList>

class QWidget;

namespace tessaron::app {

// Shows warnings, one a line, in a modal box captioned with the program's
// name: a read-only text area "WarningText" that scrolls once the lines need
// more than half the screen's height, and "OKBtn". The box is never taller
// or wider than the screen. Runs through services().execDialog.
void showWarnings(QWidget* parent, const QStringList& warnings);

}  // namespace tessaron::app
