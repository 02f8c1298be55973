#pragma once

#include "AppTesting.h"

#include "app/commands/TForm9.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace tessaron::testing {

// The CMD/CNS window under test, shown, with its controls by name and the
// clicks and typing of a user.
class CommandEditorUnderTest {
public:
    app::TForm9& show() {
        window_ = shownWindow<app::TForm9>();
        return *window_;
    }
    void reset() { window_.reset(); }

    app::TForm9& window() { return *window_; }
    template <class T = QWidget>
    T* control(const char* name) {
        return controlOf<T>(window_.get(), name);
    }
    // What a label, a memo or a field shows.
    QString text(const char* name) {
        if (auto* label = window_->findChild<QLabel*>(name)) return label->text();
        if (auto* memo = window_->findChild<QPlainTextEdit*>(name)) return memo->toPlainText();
        return control<QLineEdit>(name)->text();
    }
    void click(const char* button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    // Types into a field, over what it held unless told otherwise; the lines
    // of the text go in with Return between them.
    void type(const char* field, const QString& typed, bool replace = true) {
        QWidget* w = control(field);
        w->setFocus();
        if (replace) {
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_Backspace);
        }
        const QStringList lines = typed.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) QTest::keyClick(w, Qt::Key_Return);
            QTest::keyClicks(w, lines[i]);
        }
    }
    // Leaves a field for its page's first scroll bar, as a user does; false
    // when the field kept the focus.
    bool leave(const char* field) {
        QWidget* w = control(field);
        control(w->parentWidget()->objectName() == "TabSheet1" ? "SelCMD" : "SelSTDef2")->setFocus();
        return !w->hasFocus();
    }

private:
    std::unique_ptr<app::TForm9> window_;
};

}  // namespace tessaron::testing
