/*
 * Lets a few keys browse the active tab of one window, whichever of its widgets has the focus. An
 * event filter on the whole application sees each key press first, drops those of other windows or
 * meant for a text field, and passes the rest to handle, which asks the tab for its slider and
 * moves it. A press that handle refuses goes on to its widget as usual.
 */
#include "app/mainwindow/BrowseKeys.h"

#include "app/shell/TabPage.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tessaron::app {

bool isTextField(const QWidget* widget) {
    if (!widget) return false;
    if (const auto* box = qobject_cast<const QComboBox*>(widget)) return box->isEditable();
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

BrowseKeys::BrowseKeys(QWidget& window, std::function<TabPage*()> activeTab)
    : QObject(&window), window_(window), activeTab_(std::move(activeTab)) {
    qApp->installEventFilter(this);
}

BrowseKeys::~BrowseKeys() { qApp->removeEventFilter(this); }

bool BrowseKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    // A key travels up from the focused widget; it is taken at its first stop.
    const auto* widget = static_cast<QWidget*>(watched);
    // Dialogs are windows of their own, so their keys fail the first test.
    if (widget->window() != &window_ || isTextField(QApplication::focusWidget())) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is removed so that Page Up on the keypad equals the separate key; otherwise
    // handle would refuse it as modified.
    return handle(key->key(), key->modifiers() & ~Qt::KeypadModifier);
}

bool BrowseKeys::handle(int key, Qt::KeyboardModifiers modifiers) {
    TabPage* tab = activeTab_();
    if (!tab) return false;
    if (key == Qt::Key_Space && modifiers == Qt::NoModifier) return tab->togglePlayback();
    if (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier) return false;
    // Ctrl only chooses which list is moved; the keys below act alike on both.
    QAbstractSlider* list = tab->browsedList(modifiers == Qt::ControlModifier);
    if (!list) return false;
    switch (key) {
    // QAbstractSlider clamps the value to its range, so at the first item Page Up changes nothing,
    // yet the key still counts as used.
    case Qt::Key_PageUp: list->setValue(list->value() - 1); return true;
    case Qt::Key_PageDown: list->setValue(list->value() + 1); return true;
    case Qt::Key_Home: list->setValue(list->minimum()); return true;
    case Qt::Key_End: list->setValue(list->maximum()); return true;
    default: return false;
    }
}

}  // namespace tessaron::app
