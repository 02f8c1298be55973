#pragma once

#include <QObject>

class QWidget;

namespace tessaron::app {

// Ctrl+Z and Ctrl+Shift+Z (Ctrl+Y) in a one-line field of the window: the
// field takes them back for its own typing not yet stored, and once it has
// nothing of its own to take back or do again they go to the window's
// "Desfazer" and "Refazer". A field that is left or confirmed has stored its
// typing, so its own history ends there.
class FieldUndoKeys : public QObject {
public:
    explicit FieldUndoKeys(QWidget* window);
    ~FieldUndoKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};

}  // namespace tessaron::app
