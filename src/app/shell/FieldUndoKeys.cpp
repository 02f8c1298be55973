#include "app/shell/FieldUndoKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace tessaron::app {

namespace {

constexpr const char* kWatched = "tessaronFieldHistory";

// setText is the one way to empty a line edit's history; the cursor and the
// selection stay where the user left them.
void forgetTyping(QLineEdit* field) {
    if (!field->isUndoAvailable() && !field->isRedoAvailable()) return;
    const int cursor = field->cursorPosition();
    const int start = field->selectionStart(), length = field->selectionLength();
    const QSignalBlocker quiet(field);
    field->setText(field->text());
    if (start >= 0) field->setSelection(start, length);
    else field->setCursorPosition(cursor);
}

}  // namespace

FieldUndoKeys::FieldUndoKeys(QWidget* window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

FieldUndoKeys::~FieldUndoKeys() { qApp->removeEventFilter(this); }

bool FieldUndoKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::FocusIn) return false;
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field || field->window() != window_) return false;
    if (type == QEvent::FocusIn) {
        if (!field->property(kWatched).toBool()) {
            field->setProperty(kWatched, true);
            // After the field's own handlers, which store what was typed.
            connect(field, &QLineEdit::editingFinished, field, [field] { forgetTyping(field); });
        }
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = key->matches(QKeySequence::Undo), redo = key->matches(QKeySequence::Redo);
    if ((undo && !field->isUndoAvailable()) || (redo && !field->isRedoAvailable())) {
        // Left unaccepted, the key goes on to the window's shortcuts.
        event->ignore();
        return true;
    }
    return false;
}

}  // namespace tessaron::app
