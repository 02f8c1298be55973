#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class QFileDialog;
class QWidget;

namespace tessaron::app {

// One file dialog of the main window. filter is written "description|pattern|…";
// filterIndex counts from 1 (0 means the first).
struct FileDialogDef {
    const char* name;
    bool save;
    const char* title;
    const char* filter;
    int filterIndex;
    const char* defaultExt;  // with its point, or ""
    bool asksBeforeReplacing = true;  // a save dialog asks when the file exists
};

const std::vector<FileDialogDef>& fileDialogDefs();

// "SFF - …|*.sff|…" as Qt name filters: "SFF - … (*.sff)", …
QStringList qtNameFilters(const QString& filter);
// A dialog's title and filter in the language in use: a language module keeps
// them with the main window's texts, as "<name>.Title" and "<name>.Filter".
QString dialogTitle(const FileDialogDef& def);
QString dialogFilter(const FileDialogDef& def);

// The window's file dialogs, each made once on first use and kept, so that it
// remembers its folder and last file.
class FileDialogs {
public:
    explicit FileDialogs(QWidget* owner) : owner_(owner) {}

    QFileDialog& dialog(const QString& name);
    // Runs the dialog; the chosen file, or empty when cancelled.
    QString run(const QString& name);
    QStringList runForMany(const QString& name);
    // The position of the filter chosen when the dialog last closed, from 0.
    int selectedFilter(const QString& name);
    // The file name the dialog offers next, and the folder it opens in.
    void presetFile(const QString& name, const QString& file);
    void presetFolder(const QString& name, const QString& folder);
    // The dialog offers no file name next ("Novo"); a dialog not yet made has none.
    void forgetFile(const QString& name);

private:
    // Runs the dialog and gives the keyboard back to the owner's window.
    int exec(QFileDialog& dialog);

    QWidget* owner_;
    QHash<QString, QFileDialog*> dialogs_;
};

}  // namespace tessaron::app
