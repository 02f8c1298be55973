#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QAbstractSlider;
class QAction;

namespace tessaron::app {

class Document;
class DocumentFiles;
class Workspace;

// A page of the main window's tab control. A page publishes the actions its
// menu entries run (named after the entries' handlers) and hears when it is
// shown or left.
class TabPage : public QWidget {
    Q_OBJECT
public:
    TabPage(Workspace& workspace, const QString& name, QWidget* parent = nullptr)
        : QWidget(parent), workspace_(workspace) {
        setObjectName(name);
    }

    virtual QList<QAction*> publishedActions() { return {}; }
    // The document this page edits, whose history "Desfazer" and "Refazer" follow.
    virtual Document* editedDocument() { return nullptr; }
    // The file commands of the page's document ("Novo", "Abrir...",
    // "Salvar..."), if it has its own file.
    virtual DocumentFiles* documentFiles() { return nullptr; }
    // Before the window closes: asks about the unsaved changes of the page's
    // file, and false when the user wants to stay.
    virtual bool mayClose();
    // Every page but the CMD/CNS one puts the tab control back to its own width.
    virtual bool keepsNoteBookWidth() const { return false; }
    virtual void tabShown() {}
    virtual void tabHidden() {}
    // The main window is closing, then being torn down: a page lets go of
    // what must not outlive it (selection handlers, a playing sound).
    virtual void windowClosing() {}
    virtual void windowDestroying() {}
    // The scroll bar that Page Up, Page Down, Home and End move on this page
    // (withCtrl: the one they move with Ctrl held); none leaves the keys alone.
    virtual QAbstractSlider* browsedList(bool /*withCtrl*/) { return nullptr; }
    // Space: playback starts or stops; false where the page plays nothing.
    virtual bool togglePlayback() { return false; }
    // Files dropped on the page that it takes, by extension (small letters, no
    // point), as its batch insert would take them ("Inserir vários sons...").
    virtual QStringList droppedExtensions() const { return {}; }
    virtual void insertDropped(const QStringList& /*files*/) {}

protected:
    Workspace& workspace() { return workspace_; }

private:
    Workspace& workspace_;
};

}  // namespace tessaron::app
