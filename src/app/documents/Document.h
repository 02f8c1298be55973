#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>

namespace tessaron::app {

// The name of a step, asked for whenever the step is named anew: every step
// is made with one (a lambda returning tr("...")), so that renameSteps names
// it in the language then in use.
using StepName = std::function<QString()>;

// The steps of the stack take their names again, in the language in use
// (after a switch of language).
void renameSteps(QUndoStack& stack);

// What every document of the windows shares: its file name and its history.
// Each edit is one step on the undo stack; the document is modified while
// the stack stands away from the state it was read or saved in.
class Document : public QObject {
    Q_OBJECT
public:
    static constexpr int kHistoryLimit = 200;

    explicit Document(QObject* parent = nullptr);
    ~Document() override;

    QUndoStack* undoStack() { return &stack_; }
    const QString& fileName() const { return fileName_; }
    bool isModified() const { return !stack_.isClean(); }
    // From a read (or "Novo") until the first edit or save: the document is
    // then its file's text as read, so that the lines its reader reported
    // still hold (a save writes its own layout; an undone edit is not taken back here).
    bool standsAsRead() const { return asRead_; }

signals:
    void fileNameChanged(const QString& fileName);
    void modifiedChanged(bool modified);

protected:
    // A new or freshly read document: no history, not modified.
    void started(const QString& fileName);
    // Saved as fileName: the present state is the unmodified one.
    void saved(const QString& fileName);
    // One step: apply runs now and on every redo, revert on every undo.
    // after, when given, runs after each undo and redo (not the first apply),
    // with whether it was an undo.
    void step(StepName name, std::function<void()> apply, std::function<void()> revert,
              std::function<void(bool undone)> after = {});

private:
    void setFileName(const QString& fileName);

    QUndoStack stack_;
    QString fileName_;
    bool asRead_ = true;
};

}  // namespace tessaron::app
