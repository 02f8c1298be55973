#include "app/shell/FieldExit.h"

#include "app/shell/Memo.h"

#include <QComboBox>
#include <QLineEdit>

namespace tessaron::app {

namespace {

class FieldExit : public QObject {
public:
    FieldExit(QWidget* field, std::function<void()> handler) : QObject(field), handler_(std::move(handler)) {}
    void run() {
        // A handler that shows a message takes the focus away, which would run it again.
        if (running_) return;
        running_ = true;
        handler_();
        running_ = false;
    }

private:
    std::function<void()> handler_;
    bool running_ = false;
};

FieldExit* exitOf(QWidget* field) {
    if (field)
        for (QObject* child : field->children())
            if (auto* exit = dynamic_cast<FieldExit*>(child)) return exit;
    return nullptr;
}

}  // namespace

void onFieldExit(QWidget* field, std::function<void()> handler) {
    auto* exit = new FieldExit(field, std::move(handler));
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        QObject::connect(edit, &QLineEdit::editingFinished, exit, &FieldExit::run);
    } else if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit()) {
        QObject::connect(combo->lineEdit(), &QLineEdit::editingFinished, exit, &FieldExit::run);
        QObject::connect(combo, &QComboBox::activated, exit, &FieldExit::run);
    } else if (auto* memo = qobject_cast<Memo*>(field)) {
        QObject::connect(memo, &Memo::left, exit, &FieldExit::run);
    }
}

void commitFocusedField(QWidget* within) {
    QWidget* focused = within->window()->focusWidget();
    if (!focused || !within->isAncestorOf(focused)) return;
    // The line edit of a combo box has the focus on the combo's behalf.
    FieldExit* exit = exitOf(focused);
    if (!exit && qobject_cast<QComboBox*>(focused->parentWidget())) exit = exitOf(focused->parentWidget());
    if (exit) exit->run();
}

}  // namespace tessaron::app
