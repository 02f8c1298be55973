#pragma once

#include <functional>

class QWidget;

namespace tessaron::app {

// Runs `handler` when the field is left: a line edit on editingFinished (the
// Return key or losing the focus), an editable combo box likewise or when an
// entry of its list is picked, a Memo when it loses the focus. None of them
// runs it while the field is being destroyed.
void onFieldExit(QWidget* field, std::function<void()> handler);

// Runs the exit handler of the field inside `within` that has the focus, if
// it has one, so that a command that does not take the focus (saving from a
// menu or a button that keeps the field focused) sees what was typed.
void commitFocusedField(QWidget* within);

}  // namespace tessaron::app
