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
};

const std::vector<FileDialogDef>& fileDialogDefs();

// "SFF - …|*.sff|…" as Qt name filters: "SFF - … (*.sff)", …
QStringList qtNameFilters(const char* filter);

// The window's file dialogs, each made once on first use and kept, so that it
// remembers its folder and last file.
class FileDialogs {
public:
    explicit FileDialogs(QWidget* owner) : owner_(owner) {}

    QFileDialog& dialog(const QString& name);
    // Runs the dialog; the chosen file, or empty when cancelled.
    QString run(const QString& name);
    QStringList runForMany(const QString& name);

private:
    QWidget* owner_;
    QHash<QString, QFileDialog*> dialogs_;
};

}  // namespace tessaron::app
