#include "app/documents/Document.h"

#include <QUndoCommand>

namespace tessaron::app {

namespace {

class Step : public QUndoCommand {
public:
    Step(StepName name, std::function<void()> apply, std::function<void()> revert, std::function<void(bool)> after)
        : QUndoCommand(name()), name_(std::move(name)), apply_(std::move(apply)), revert_(std::move(revert)),
          after_(std::move(after)) {}

    void rename() {
        if (name_) setText(name_());
    }

    void redo() override {
        apply_();
        if (!first_ && after_) after_(false);
        first_ = false;
    }
    void undo() override {
        revert_();
        if (after_) after_(true);
    }

private:
    StepName name_;
    std::function<void()> apply_, revert_;
    std::function<void(bool)> after_;
    bool first_ = true;
};

}  // namespace

Document::Document(QObject* parent) : QObject(parent) {
    stack_.setUndoLimit(kHistoryLimit);
    connect(&stack_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

// The stack says it is clean again as it goes; nobody is to hear of it.
Document::~Document() { stack_.disconnect(this); }

void Document::setFileName(const QString& fileName) {
    fileName_ = fileName;
    emit fileNameChanged(fileName_);
}

void Document::started(const QString& fileName) {
    stack_.clear();  // leaves the stack clean, and says so when it was not
    asRead_ = true;
    setFileName(fileName);
}

void Document::saved(const QString& fileName) {
    stack_.setClean();
    asRead_ = false;
    setFileName(fileName);
}

void renameSteps(QUndoStack& stack) {
    for (int i = 0; i < stack.count(); ++i)
        // The stack hands its steps out as constants; they are its own, and only their names change.
        if (auto* s = dynamic_cast<const Step*>(stack.command(i))) const_cast<Step*>(s)->rename();
}

void Document::step(StepName name, std::function<void()> apply, std::function<void()> revert,
                    std::function<void(bool)> after) {
    asRead_ = false;
    stack_.push(new Step(std::move(name), std::move(apply), std::move(revert), std::move(after)));
}

}  // namespace tessaron::app
