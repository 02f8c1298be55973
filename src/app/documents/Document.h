#pragma once

#include "app/documents/DialogNames.h"
#include "core/common/TextLines.h"
#include "core/definition/DocumentKind.h"
#include "core/sprites/SFF.h"
#include "core/sprites/SffVersions.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <optional>
#include <string>

namespace tessaron::app {

// The name of a step, asked for whenever the step is named anew: every step
// is made with one (a lambda returning tr("...")), so that renameSteps names
// it in the language then in use.
using StepName = std::function<QString()>;

// The steps of the stack take their names again, in the language in use
// (after a switch of language).
void renameSteps(QUndoStack& stack);

// What a read tells of what it passed over, as it goes on: a line of a text
// file (AIR, CMD, CNS) it could not read, or a note on a sprite file. Either
// may be left empty.
struct ReadWarnings {
    text::WarningHandler line;
    std::function<void(const std::string& note)> note;
};

// What a save is told besides the file. Only a sprite file has choices: the
// version it is written as and, for SFF v1, the palette type (none: the
// list's own).
struct SaveOptions {
    std::optional<PaletteType> paletteType;
    std::optional<SffVersion> sffVersion;
};

// What every document of the windows shares: its kind, its file name, "Novo",
// reading and writing its file, and its history. Each edit is one step on the
// undo stack; the document is modified while the stack stands away from the
// state it was read or saved in.
class Document : public QObject {
    Q_OBJECT
public:
    static constexpr int kHistoryLimit = 200;

    explicit Document(QObject* parent = nullptr);
    ~Document() override;

    virtual DocumentKind kind() const = 0;
    DialogNames dialogNames() const { return dialogNamesOf(kind()); }
    // "Novo": the kind's new content, no file, no history.
    virtual void newDocument() = 0;
    // Reads the file into a fresh document and takes it only when it reads: a
    // file that cannot be read throws Error and leaves the document as it was.
    virtual void load(const QString& fileName, const ReadWarnings& warn = {}) = 0;
    // Throws Error when the file cannot be written; the document then stays modified.
    virtual void save(const QString& fileName, const SaveOptions& options = {}) = 0;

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
