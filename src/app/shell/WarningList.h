#pragma once

#include <QDialogButtonBox>
#include <QStringList>

class QWidget;

namespace tessaron::app {

// Shows warnings, one a line, in a modal box captioned with the program's
// name: a read-only text area "WarningText" that scrolls once the lines need
// more than half the screen's height, and "OKBtn". The box is never taller
// or wider than the screen. Runs through services().execDialog.
void showWarnings(QWidget* parent, const QStringList& warnings);

// The same box with a question ("WarningQuestion") above the lines and two
// buttons: goOn ("OKBtn", a standard button such as Save, the default) and
// Cancel ("CancelBtn"). True when goOn closed it.
bool askOverWarnings(QWidget* parent, const QString& question, const QStringList& warnings,
                     QDialogButtonBox::StandardButton goOn);

}  // namespace tessaron::app
