#pragma once

#include "app/documents/RecordDocument.h"

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessaron::app {

class FileDialogs;
class RecordLevel;

// What both pages of the CMD/CNS editor have: the buttons "Novo",
// "Abrir..." and "Salvar..." with the full name of the page's file beside
// them, the file dialogs of the window, and the levels of records that
// follow the page's document.
class EditorPage : public QWidget {
    Q_OBJECT
public:
    struct Names {
        const char* page;
        const char* novo;
        const char* open;
        const char* save;
        const char* fileName;
        const char* openDialog;
        const char* saveDialog;
        const char* kind;  // what the unsaved-changes question calls a document without a file
    };
    EditorPage(RecordDocument& document, FileDialogs& dialogs, const Names& names, QWidget* parent);

    // Before the page's document is replaced or the window closes: asks about
    // its unsaved changes; false when the user wants to stay.
    bool mayLeave();
    // Shows the record at index of the level (a state: of that statedef).
    void showRecord(RecordDocument::Level level, int statedef, int index);

signals:
    // OpenCMD or OpenCNS read a file: the window shows this page.
    void opened();

protected:
    using Level = RecordDocument::Level;

    // The controls of the levels the page shows; the page's levels follow the
    // document's edits: a new record is shown, after a removal the one before
    // it, a changed or replaced current record again.
    void setLevels(RecordLevel* commands, RecordLevel* statedefs, RecordLevel* states);
    RecordLevel* level(Level level) const { return levels_[std::size_t(level)]; }
    // Fills the controls of the level's current record, its states left as they are.
    virtual void showFields(Level level) = 0;
    // The current records.
    int statedef() const;
    int state() const;
    // The statedef level's Change handler: the statedef and its first state.
    void showStatedefAndFirstState();

    // "Novo": a new document, no file.
    void newDocument();
    // The first steps of OpenCMD and OpenCNS; false (the error shown) when
    // the file could not be read.
    bool openFile(const QString& fileName);
    // "Abrir...": the question about unsaved changes, the open dialog, then
    // `open` with the file chosen.
    void askAndOpen(const std::function<bool(const QString&)>& open);
    // "Salvar...": stores the focused field, then the save dialog and the
    // save. False when nothing was saved (cancelled, or the save failed).
    bool askAndSave();
    // Stores a whole-number field through `store`; a text that is not one is reported.
    void storeWholeNumber(const QLineEdit* field, const std::function<void(int)>& store);
    // Reports a failed open or save, a field that is not a number.
    // Shows text in a field from its start, leaving a field that shows it
    // already as it is.
    static void showText(QLineEdit* field, const QString& text);

    QPushButton* novo_;
    QPushButton* open_;
    QPushButton* save_;
    QLabel* fileName_;

private:
    // The file shown and offered by the page's dialogs; empty after "Novo".
    void setFile(const QString& fileName, bool openedNow);
    void follow();

    RecordDocument& document_;
    FileDialogs& dialogs_;
    const char* openDialog_;
    const char* saveDialog_;
    const char* kind_;
    std::array<RecordLevel*, 3> levels_{};
};

}  // namespace tessaron::app
