#pragma once

#include "app/shell/Services.h"

#include <QDialog>
#include <QFileDialog>
#include <QHash>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

// Helpers for driving the real windows: the messages they show, the answers
// their dialogs get, and mouse drags with exact buttons and modifiers.
namespace tessaron::testing {

// Records every message box (its caption and text) and gives the answer set
// here to the questions.
class Messages {
public:
    Messages() {
        app::services().ask = [this](QWidget*, QMessageBox::Icon icon, const QString& caption, const QString& text,
                                     QMessageBox::StandardButtons) {
            texts << text;
            captions << caption;
            icons << icon;
            return answer;
        };
    }
    QStringList texts;
    QStringList captions;
    QList<QMessageBox::Icon> icons;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

// Answers the file dialogs by their names: the files chosen (none: cancelled)
// and the filter chosen; every other dialog goes to `other`.
class Dialogs {
public:
    Dialogs() {
        app::services().execDialog = [this](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            if (!files) return other ? other(dialog) : int(QDialog::Rejected);
            const QString name = files->objectName();
            runs << name;
            offeredFolder[name] = files->directory().absolutePath();
            offeredFile[name] = files->selectedFiles().value(0);
            const QStringList chosen = answers.value(name);
            if (chosen.isEmpty()) return int(QDialog::Rejected);
            if (filter.contains(name)) files->selectNameFilter(files->nameFilters().value(filter[name]));
            files->setDirectory(QFileInfo(chosen.first()).absolutePath());
            QStringList quoted;
            for (const QString& f : chosen) quoted << '"' + QFileInfo(f).fileName() + '"';
            files->selectFile(chosen.size() == 1 ? QFileInfo(chosen.first()).fileName() : quoted.join(' '));
            return int(QDialog::Accepted);
        };
    }
    void choose(const QString& dialog, const QStringList& chosen, int filterIndex = -1) {
        answers[dialog] = chosen;
        if (filterIndex >= 0) filter[dialog] = filterIndex;
    }
    QHash<QString, QStringList> answers;
    QHash<QString, int> filter;
    QStringList runs;
    QHash<QString, QString> offeredFolder;
    QHash<QString, QString> offeredFile;
    std::function<int(QDialog&)> other;
};

// The control of that objectName inside the window; a missing one ends the run.
template <class T = QWidget>
T* controlOf(const QObject* window, const char* name) {
    T* found = window->findChild<T*>(name);
    if (!found) qFatal("no control %s", name);
    return found;
}

// Shows the window and waits until it is active, so that its fields take the
// focus and lose it as the user's do.
inline void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) qWarning("window not active");
}

// A new window of that class, at that size when one is given, shown and active.
template <class Window>
std::unique_ptr<Window> shownWindow(QSize size = {}) {
    auto window = std::make_unique<Window>();
    if (size.isValid()) window->resize(size);
    showActive(*window);
    return window;
}

// One mouse event with exactly these buttons and modifiers, at a point of the widget.
inline void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, modifiers);
    QCoreApplication::sendEvent(w, &event);
}

// Presses at `from` within the object, moves the mouse by `by` in `steps`
// equal moves (the object follows it, so the pointer stays at `from` within
// it) and releases.
inline void drag(QWidget* w, QPoint from, QPoint by, int steps = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                 Qt::MouseButton button = Qt::LeftButton) {
    sendMouse(w, QEvent::MouseButtonPress, from, button, button, modifiers);
    QPoint done;
    for (int i = 1; i <= steps; ++i) {
        const QPoint next = by * i / steps;
        const QPoint origin = w->pos();
        sendMouse(w, QEvent::MouseMove, from + next - done, Qt::NoButton, button, modifiers);
        done = w->pos() == origin ? done : next;
    }
    sendMouse(w, QEvent::MouseButtonRelease, from + by - done, button, Qt::NoButton, modifiers);
}

}  // namespace tessaron::testing
