#pragma once

#include "app/documents/Documents.h"
#include "app/documents/RecordDocument.h"
#include "app/shell/FileDialogs.h"

#include <QUndoGroup>
#include <QWidget>

class QStatusBar;
class QTabWidget;

namespace tessaron::app {

class CommandsDocument;
class DocumentFiles;
class CommandsPage;
class ConstantsDocument;
class ConstantsPage;

// The CMD/CNS editor window: the command file on its "CMD" page and the
// constants file on its "CNS" page, each with its own history; the documents
// are those of the documents given (the main window's), or its own.
// Its "Editar" menu follows the page shown; its title has an asterisk while
// a document is changed.
class TForm9 : public QWidget {
    Q_OBJECT
public:
    explicit TForm9(const Documents& documents = Documents());
    ~TForm9() override;

    const Documents& documents() const { return documents_; }
    CommandsDocument& commands() { return documents_.commands(); }
    ConstantsDocument& constants() { return documents_.constants(); }

    // Read the file into its page, show that page and the window. False when
    // the file could not be read (its error was shown); the open document stays.
    bool OpenCMD(const QString& fileName);
    bool OpenCNS(const QString& fileName);
    void RefreshCMD();
    void RefreshCNS();
    // Shows the window at the page of the commands (false) or constants
    // (true) document, at that record.
    void showRecord(bool constants, RecordDocument::Level level, int statedef, int index);

    // The file commands of the command (CMD) or constants (CNS) document;
    // nullptr for another kind.
    DocumentFiles* files(DocumentKind kind);
    // Before the window closes: asks about the unsaved changes of the command
    // file, then the constants file; false when the user wants to stay.
    bool mayClose();
    QUndoGroup& undoGroup() { return undoGroup_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void buildMenu();
    void showPage(QWidget* page);
    void followPage();
    void updateTitle();

    Documents documents_;
    FileDialogs dialogs_;
    QTabWidget* PageControl1_;
    CommandsPage* TabSheet1_;
    ConstantsPage* TabSheet2_;
    QStatusBar* StatusBar1_;
    QUndoGroup undoGroup_;
};

}  // namespace tessaron::app
