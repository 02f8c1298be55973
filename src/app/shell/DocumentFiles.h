#pragma once

#include "app/documents/Document.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace tessaron::app {

class FileDialogs;

// The file commands of one document, whatever its kind: "Novo", "Abrir...",
// "Salvar...", an open from the command line, a recent-files entry or a drop,
// and the question about unsaved changes before anything replaces the
// document. The dialogs are the kind's (dialogNames); messages and questions
// stand over the owner's window. What a kind does besides are its hooks.
class DocumentFiles : public QObject {
    Q_OBJECT
public:
    // Each hook may be left empty.
    struct Hooks {
        // "Abrir...": before its question, and after its dialog whatever came of it.
        std::function<void()> opening;
        std::function<void()> chosen;
        // "Novo": before the new document is made (after the question).
        std::function<void()> replacing;
        // After a read: true when the file held nothing to show (the hook says
        // so); the document is then made as "Novo" makes it.
        std::function<bool()> readNothing;
        // The file the tab names: after "Novo" (empty), a read and a save.
        std::function<void(const QString& fileName)> showFile;
        // After a read, before the tab shows the document.
        std::function<void(const QString& fileName)> afterRead;
        // After "Novo" and a read: the tab shows the document from its start.
        std::function<void()> show;
        // After a read: the tab or window comes to the front.
        std::function<void()> front;
        // "Salvar...": the kind's questions once the file is chosen; none: Cancelar.
        std::function<std::optional<SaveOptions>()> saveOptions;
        // "Salvar..." first stores the field being typed in here.
        QWidget* fieldsArea = nullptr;
    };
    // What the dialogs offer next: nothing of the document's file, its file
    // read for saving, or (Both) that and the file saved for opening, with
    // "Novo" leaving both without a file.
    enum class Offer { Nothing, SaveAfterRead, Both };

    DocumentFiles(Document& document, FileDialogs& dialogs, QWidget& owner, Hooks hooks, Offer offer);

    Document& document() const { return document_; }
    // "Novo", "Abrir..." and "Salvar..." as actions of these names.
    QList<QAction*> publishedActions(const char* novo, const char* open, const char* save);

    // "Salvar as alterações em ...?" when the document is changed; false when
    // the user wants to stay.
    bool mayLeave();
    // "Novo": asks first; startNew asks nothing.
    void novo();
    void startNew();
    // "Abrir...": asks, then the open dialog and open with the file chosen.
    void openChosen();
    // Reads the file (the command line, a character); false, after saying
    // why, when it cannot be read: the document then stays as it was.
    bool open(const QString& fileName);
    // A recent-files entry or a drop: asks first; false when the user stays
    // or the file cannot be read.
    bool openAsking(const QString& fileName);
    // "Salvar...": false when nothing was saved (cancelled, or the save failed).
    bool save();

private:
    void saveFromMenu();
    QWidget* window() const;

    Document& document_;
    FileDialogs& dialogs_;
    QWidget& owner_;
    Hooks hooks_;
    Offer offer_;
};

}  // namespace tessaron::app
