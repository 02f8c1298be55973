#pragma once

#include "app/documents/RecordDocument.h"

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessaron::app {

class DocumentFiles;
class FileDialogs;
class RecordLevel;

// What both pages of the CMD/CNS editor have: the buttons "Novo",
// "Abrir..." and "Salvar..." of the page's file with its full name beside
// them (the dialogs offer the file read for saving and the file saved for
// opening), and the levels of records that follow the page's document.
class EditorPage : public QWidget {
    Q_OBJECT
public:
    struct Names {
        const char* page;
        const char* novo;
        const char* open;
        const char* save;
        const char* fileName;
    };
    EditorPage(RecordDocument& document, FileDialogs& dialogs, const Names& names, QWidget* parent);

    // The file commands of the page's document.
    DocumentFiles& files() { return *files_; }
    // Before the page's document is replaced or the window closes: asks about
    // its unsaved changes; false when the user wants to stay.
    bool mayLeave();
    // Shows the record at index of the level (a state: of that statedef).
    void showRecord(RecordDocument::Level level, int statedef, int index);

signals:
    // The page's file was read: the window shows this page.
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
    // After "Novo" or a read: the page shows the document from its start.
    virtual void showDocument() = 0;
    // The current records.
    int statedef() const;
    int state() const;
    // The statedef level's Change handler: the statedef and its first state.
    void showStatedefAndFirstState();

    // Stores a whole-number field through `store`; a text that is not one is reported.
    void storeWholeNumber(const QLineEdit* field, const std::function<void(int)>& store);
    // Shows text in a field from its start, leaving a field that shows it
    // already as it is.
    static void showText(QLineEdit* field, const QString& text);

    QPushButton* novo_;
    QPushButton* open_;
    QPushButton* save_;
    QLabel* fileName_;

private:
    void follow();

    RecordDocument& document_;
    DocumentFiles* files_;
    std::array<RecordLevel*, 3> levels_{};
};

}  // namespace tessaron::app
