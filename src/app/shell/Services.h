#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <exception>
#include <functional>

class QDialog;
class QWidget;

namespace tessaron::app {

// What the windows ask of the desktop: modal message boxes, opening a file or
// address, starting a program. Tests replace these to answer questions and to
// see what would have been opened.
struct Services {
    std::function<QMessageBox::StandardButton(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                              const QString& text, QMessageBox::StandardButtons buttons)>
        ask;
    std::function<bool(const QUrl& url)> openUrl;
    std::function<bool(const QString& program, const QStringList& arguments, const QString& workingFolder)>
        startDetached;
    // Runs a modal dialog (file and colour dialogs) and returns its result.
    std::function<int(QDialog& dialog)> execDialog;
};

// The services in use; the defaults talk to the real desktop.
Services& services();
void resetServices();

// A modal message box through services().ask.
QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                const QString& text, QMessageBox::StandardButtons buttons);
// A report with only an OK button, captioned with the program's name.
void showMessage(QWidget* parent, const QString& text);
// A failed operation reported with its error's message.
void showError(QWidget* parent, const std::exception& error);
// The warning of the text readers for a line they pass over (1-based).
void showParseWarning(QWidget* parent, int line);

}  // namespace tessaron::app
