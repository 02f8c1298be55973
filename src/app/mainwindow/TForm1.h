#pragma once

#include "app/shell/CommandLine.h"
#include "app/shell/ControlScaler.h"
#include "app/shell/FileDialogs.h"
#include "app/mainwindow/TabIndex.h"
#include "app/workspace/Workspace.h"
#include "core/character/CharacterCheck.h"
#include "core/definition/CharacterFiles.h"
#include "core/sprites/SpriteDisplay.h"

#include <QColor>
#include <QMainWindow>
#include <QUndoGroup>

#include <vector>

class QColorDialog;
class QMenu;
class QSplitter;
class QStatusBar;

namespace tessaron::app {

class ACTTab;
class AIRTab;
class CharacterCommands;
class CommandsTab;
class Document;
class DocumentFiles;
class SNDTab;
class SpriteTab;
class SpriteView;
class TNoteBook;
class TabColumn;
class TForm5;
class TForm9;
class TSobreDlg;
class TZoom;
class TabPage;

// The main window: the tab control on the left, the sprite workspace on the
// right above the magnifier, the menus, and the dialogs the tabs use.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kNoteBookWidth = 225;

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    Workspace& workspace() { return workspace_; }
    FileDialogs& fileDialogs() { return fileDialogs_; }
    TNoteBook* NoteBook1() const { return NoteBook1_; }
    SpriteView* ScrollBox1() const { return ScrollBox1_; }
    QMenu* PopupMenu1() const { return PopupMenu1_; }
    QMenu* PalPopUp() const { return PalPopUp_; }
    double controlScale() const { return scaler_.factor(); }

    void setAboutBox(TSobreDlg* box) { about_ = box; }
    void setLanguageDialog(TForm5* dialog) { languages_ = dialog; }
    TForm5* languageDialog();
    void setCommandEditor(TForm9* form9);
    // The open operations of the main window's tabs, for the command line.
    CommandLineOpeners openers();
    // The same operations for the recent-files menus and dropped files: a
    // changed document is asked about first, as "Abrir..." of its kind asks.
    CommandLineOpeners askingOpeners();
    TZoom* Zoom1() const { return Zoom1_; }
    QUndoGroup& undoGroup() { return undoGroup_; }

signals:
    void closed();

public slots:
    void Novajanela1Click();
    void BotesGrandes1Click();
    void DiminuirControlesem101Click();
    void Cordefundo1Click();
    void Sair1Click();
    void Contedo1Click();
    void Sobre1Click();
    void IdiomasLanguages1Click();
    void ShowTab1Click();
    void OutrasTabShow();
    void NoteBook1Change(int index);
    void Splitter1Moved();
    void Splitter2Moved();
    void ExibirOcultarCruz1Click();
    void Reposicionarimagem1Click();
    void AtivarZoom1Click();
    void DesativarZoom1Click();
    // Brings the tab of a finding of the character check to the front at its item.
    void showFinding(const tessaron::Finding& finding);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormResize();
    void FormClose();
    void FormDestroy();
    void buildLayout();
    void buildMenus();
    void buildRecentMenus();
    void acceptDroppedFiles();
    void setTabRows();
    // The pane of the tab control grows by the width of the bar that shows
    // beside it, or shrinks as the bar goes, so that the tab control keeps its own.
    void fitTabPane();
    void showHint(QWidget* under);
    // The documents of the tabs (the CMD/CNS window has a history and title of its own).
    std::vector<Document*> tabDocuments();
    void followDocuments();
    void updateTitle();
    // Before a character is opened: the definition and the documents of
    // these kinds are asked about.
    bool mayReplace(const std::vector<CharacterFileKind>& kinds);
    // The file commands of a kind's document: its tab's, or the CMD/CNS
    // window's (nullptr while there is none).
    DocumentFiles* filesOf(DocumentKind kind);
    CommandLineOpeners openers(bool asking);
    QList<QAction*> ownActions();
    TabPage* page(int index) const;

    Workspace workspace_;
    FileDialogs fileDialogs_;
    ControlScaler scaler_;

    TNoteBook* NoteBook1_ = nullptr;
    TabColumn* tabColumn_ = nullptr;
    int paneBar_ = 0;  // the width of the bar that the pane's size holds
    QSplitter* Splitter1_ = nullptr;
    QWidget* Panel1_ = nullptr;
    SpriteView* ScrollBox1_ = nullptr;
    QSplitter* Splitter2_ = nullptr;
    TZoom* Zoom1_ = nullptr;
    QWidget* Bevel2_ = nullptr;
    QStatusBar* StatusBar1_ = nullptr;
    QMenu* PopupMenu1_ = nullptr;
    QMenu* PalPopUp_ = nullptr;
    QColorDialog* CorDlg_ = nullptr;
    QColor backgroundColour_ = QColor::fromRgb(kDefaultWorkspaceColour);
    QUndoGroup undoGroup_;

    std::vector<TabPage*> pages_;
    CommandsTab* commandsTab_ = nullptr;
    CharacterCommands* character_ = nullptr;
    SpriteTab* spriteTab_ = nullptr;
    ACTTab* actTab_ = nullptr;
    SNDTab* sndTab_ = nullptr;
    AIRTab* airTab_ = nullptr;
    TSobreDlg* about_ = nullptr;
    TForm5* languages_ = nullptr;
    TForm9* commandEditor_ = nullptr;
    int shownTab_ = -1;
    bool destroying_ = false;
};

}  // namespace tessaron::app
