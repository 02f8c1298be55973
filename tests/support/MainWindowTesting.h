#pragma once

#include "AppTesting.h"

#include "app/mainwindow/TForm1.h"
#include "app/workspace/Workspace.h"

#include <QAction>
#include <QTest>

#include <memory>

namespace tessaron::testing {

// The main window of a window test: made and shown afresh by show(), its
// controls found by objectName, gone again with reset() (in cleanup).
class MainWindowUnderTest {
public:
    app::TForm1& show() {
        window_ = std::make_unique<app::TForm1>();
        window_->resize(900, 700);
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("window not exposed");
        return *window_;
    }
    void reset() { window_.reset(); }

    app::TForm1& window() { return *window_; }
    app::Workspace& ws() { return window_->workspace(); }
    template <class T = QWidget>
    T* control(const char* name) {
        return controlOf<T>(window_.get(), name);
    }

    // "Desfazer" / "Refazer" of the Editar menu, as long as they are enabled.
    void undoAll() { triggerWhileEnabled("Desfazer1"); }
    void redoAll() { triggerWhileEnabled("Refazer1"); }

private:
    void triggerWhileEnabled(const char* name) {
        for (QAction* action = control<QAction>(name); action->isEnabled();) action->trigger();
    }

    std::unique_ptr<app::TForm1> window_;
};

}  // namespace tessaron::testing
