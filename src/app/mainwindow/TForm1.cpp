/*
 * Builds the main window around one workspace that the tabs, the picture view and the CMD/CNS
 * window share, then keeps these parts in step. The constructor goes from view to tabs to menus to
 * empty documents, and each step uses what the one before it made. Opening a file, whether from a
 * recent-files menu, a drop or a character, comes down to filesOf, which finds the file commands
 * of a document kind in its tab or in the CMD/CNS window. A tab change passes through
 * NoteBook1Change, which also switches the undo history. Closing first asks the tabs and the
 * CMD/CNS window, and a single refusal keeps the program open.
 */
#include "app/mainwindow/TForm1.h"

#include "app/animations/AIRTab.h"
#include "app/commands/CommandsTab.h"
#include "app/commands/TForm9.h"
#include "app/definition/DefinitionTab.h"
#include "app/documents/AnimationDocument.h"
#include "app/documents/CommandsDocument.h"
#include "app/documents/ConstantsDocument.h"
#include "app/documents/DefinitionDocument.h"
#include "app/documents/Document.h"
#include "app/documents/PaletteDocument.h"
#include "app/documents/RecordDocument.h"
#include "app/documents/SoundDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/mainwindow/Artwork.h"
#include "app/mainwindow/BrowseKeys.h"
#include "app/mainwindow/CharacterCommands.h"
#include "app/mainwindow/DocumentKinds.h"
#include "app/mainwindow/FileShortcuts.h"
#include "app/mainwindow/HelpPage.h"
#include "app/mainwindow/TForm5.h"
#include "app/mainwindow/TSobreDlg.h"
#include "app/palettes/ACTTab.h"
#include "app/shell/DocumentFiles.h"
#include "app/shell/FileDrops.h"
#include "app/shell/HistoryActions.h"
#include "app/shell/MenuBuilder.h"
#include "app/shell/PublishedActions.h"
#include "app/shell/RecentFiles.h"
#include "app/shell/Services.h"
#include "app/shell/TNoteBook.h"
#include "app/shell/TabColumn.h"
#include "app/sounds/SNDTab.h"
#include "app/sprites/SpriteBatchCommands.h"
#include "app/sprites/SpriteOrganizer.h"
#include "app/sprites/SpriteTab.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/TZoom.h"
#include "app/workspace/ViewZoomActions.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tessaron::app {

namespace {

// Where each tab a command may ask for stands in the tab control.
constexpr int indexOf(WorkspaceTab tab) {
    switch (tab) {
    case WorkspaceTab::Sprites: return SFFTabIndex;
    case WorkspaceTab::Palette: return ACTTabIndex;
    case WorkspaceTab::Sounds: return SNDTabIndex;
    case WorkspaceTab::Animations: return AIRTabIndex;
    case WorkspaceTab::SpriteOrganizer: return SFFOrgIndex;
    }
    // Reached only by a value that none of the cases names; the sprites tab is the fallback.
    return SFFTabIndex;
}

}  // namespace

// The members are made in the order the header declares them, so workspace_ exists before
// fileDialogs_ and is given its address here. The tabs take workspace_ in buildLayout, so its
// pointers are set before that call.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent), fileDialogs_(this), scaler_(this) {
    workspace_.fileDialogs = &fileDialogs_;
    workspace_.window = this;
    // The view exists before the tabs, which draw through it.
    ScrollBox1_ = new SpriteView;
    workspace_.setView(*ScrollBox1_);
    setObjectName("TForm1");
    setWindowTitle("Tessaron");
    setWindowIcon(Artwork::windowIcon());
    resize(458, 509);
    buildLayout();
    buildMenus();
    // On the application, the filter sees the events of other windows too, which is why
    // eventFilter compares windows. It goes in after buildLayout because eventFilter reads the
    // handles of both splitters.
    qApp->installEventFilter(this);
    acceptDroppedFiles();
    FormCreate();
}

TForm1::~TForm1() {
    // Runs while the tabs still exist, since it calls each of them; the deletion below would leave
    // pages_ full of dangling pointers.
    FormDestroy();
    // The tabs and views read the workspace's documents: they go before it.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void TForm1::buildLayout() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Splitter1_ = new QSplitter(Qt::Horizontal, central);
    Splitter1_->setObjectName("Splitter1");
    Splitter1_->setHandleWidth(3);
    Splitter1_->setOpaqueResize(true);

    NoteBook1_ = new TNoteBook;
    NoteBook1_->setObjectName("NoteBook1");
    NoteBook1_->setMinimumWidth(2);
    // The position in this list is the tab's index: page() and NoteBook1Change look pages up here
    // with the index the tab control reports. A new or moved tab has to agree with the captions
    // below and with the index constants such as SFFTabIndex.
    pages_ = {spriteTab_ = new SpriteTab(workspace_), actTab_ = new ACTTab(workspace_), sndTab_ = new SNDTab(workspace_),
              airTab_ = new AIRTab(workspace_), commandsTab_ = new CommandsTab(workspace_),
              new DefinitionTab(workspace_), new SpriteOrganizer(workspace_)};
    const char* captions[] = {"SFF", "ACT", "SND", "AIR", "CMD/CNS", "DEF", "SFF Organizador"};
    for (std::size_t i = 0; i < pages_.size(); ++i)
        NoteBook1_->addTab(pages_[i], captions[i]);
    tabColumn_ = new TabColumn(*NoteBook1_, Splitter1_);
    // Once the splitter has laid out what made the bar come or go.
    connect(tabColumn_, &TabColumn::barShownChanged, this, &TForm1::fitTabPane, Qt::QueuedConnection);
    // The character commands get the openers that do not ask, because mayReplace, set just below,
    // puts the questions for the whole character beforehand. Both lambdas do their work when
    // called, so a CMD/CNS window that arrives later is still found.
    character_ = new CharacterCommands(workspace_, [this] { return openers(); }, [this] { actTab_->takeSpritePalette(); },
                                       this);
    character_->setMayReplace([this](const std::vector<CharacterFileKind>& kinds) { return mayReplace(kinds); });
    connect(character_, &CharacterCommands::findingChosen, this, &TForm1::showFinding);
    // Connected after the tabs were added, so that a tab becoming current meanwhile does not reach
    // NoteBook1Change before the menus and documents exist. FormCreate makes the first call
    // itself.
    connect(NoteBook1_, &TNoteBook::currentChanged, this, &TForm1::NoteBook1Change);
    connect(&workspace_, &Workspace::tabRequested, this, [this](WorkspaceTab tab) { NoteBook1_->setCurrentIndex(indexOf(tab)); });

    // A widget made with a splitter as its parent becomes that splitter's next pane. Made after
    // the tab column, this one is pane 1, as the stretch and size calls below expect.
    Panel1_ = new QWidget(Splitter1_);
    Panel1_->setObjectName("Panel1");
    Panel1_->setMinimumWidth(2);
    auto* panelLayout = new QVBoxLayout(Panel1_);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    Splitter2_ = new QSplitter(Qt::Vertical, Panel1_);
    Splitter2_->setObjectName("Splitter2");
    Splitter2_->setHandleWidth(7);
    Splitter2_->setOpaqueResize(true);
    Splitter2_->addWidget(ScrollBox1_);
    Zoom1_ = new TZoom(Splitter2_);
    // Extra height goes to the picture view, while the magnifier keeps the height the user gave
    // it. Only the view is barred from being dragged shut.
    Splitter2_->setStretchFactor(0, 1);
    Splitter2_->setStretchFactor(1, 0);
    Splitter2_->setCollapsible(0, false);
    // 373 and 136 add up to 509, the height the constructor gives the window; the splitter scales
    // them to the room it really has.
    Splitter2_->setSizes({373, 136});
    panelLayout->addWidget(Splitter2_);

    Splitter1_->setStretchFactor(0, 0);
    Splitter1_->setStretchFactor(1, 1);
    Splitter1_->setCollapsible(0, false);
    Splitter1_->setCollapsible(1, false);
    // With the tab pane at 225, the starting width of 458 leaves 233 for the picture side.
    Splitter1_->setSizes({kNoteBookWidth, 458 - kNoteBookWidth});
    // Handle 1 lies between panes 0 and 1; QSplitter keeps handle 0 hidden. A mouse release on
    // either of these handles is how eventFilter learns that a drag has ended.
    Splitter1_->handle(1)->installEventFilter(this);
    Splitter2_->handle(1)->installEventFilter(this);
    column->addWidget(Splitter1_, 1);

    Bevel2_ = new QWidget(central);
    Bevel2_->setObjectName("Bevel2");
    Bevel2_->setFixedHeight(3);
    column->addWidget(Bevel2_);
    setCentralWidget(central);

    StatusBar1_ = new QStatusBar(this);
    StatusBar1_->setObjectName("StatusBar1");
    StatusBar1_->setMinimumHeight(19);
    StatusBar1_->setSizeGripEnabled(false);
    setStatusBar(StatusBar1_);

    CorDlg_ = new QColorDialog(backgroundColour_, this);
    CorDlg_->setObjectName("CorDlg");
}

QList<QAction*> TForm1::ownActions() {
    QList<QAction*> actions = publishActions<TForm1>(this, {
        {"Novajanela1Click", &TForm1::Novajanela1Click},
        {"BotesGrandes1Click", &TForm1::BotesGrandes1Click},
        {"DiminuirControlesem101Click", &TForm1::DiminuirControlesem101Click},
        {"Cordefundo1Click", &TForm1::Cordefundo1Click},
        {"Sair1Click", &TForm1::Sair1Click},
        {"Contedo1Click", &TForm1::Contedo1Click},
        {"Sobre1Click", &TForm1::Sobre1Click},
        {"IdiomasLanguages1Click", &TForm1::IdiomasLanguages1Click},
        {"ExibirOcultarCruz1", &TForm1::ExibirOcultarCruz1Click},
        {"Centralizarimagem1", &TForm1::Reposicionarimagem1Click},
        {"AtivarZoom1Click", &TForm1::AtivarZoom1Click},
        {"DesativarZoom1Click", &TForm1::DesativarZoom1Click},
    });
    // The window owns the HistoryActions object, and buildMenus finds it again by its type among
    // the window's children.
    actions << (new HistoryActions(undoGroup_, this))->publishedActions();
    // "1x" … "10x" set the magnifier's factor.
    for (int factor : {1, 2, 3, 4, 5, 7, 10}) {
        auto* action = new QAction(this);
        // The factor becomes part of the name: 10 gives "N10x1Click".
        action->setObjectName(QString("N%1x1Click").arg(factor));
        connect(action, &QAction::triggered, this, [this, factor] { Zoom1_->setZoom(factor); });
        actions << action;
    }
    return actions;
}

// The actions of the window, the view, the tabs and the character commands are all published
// before the first menu is filled. The main menu and both pop-up menus then come from the same
// builder.
void TForm1::buildMenus() {
    MenuBuilder builder(this);
    builder.publish(ownActions());
    builder.publish((new ViewZoomActions(*ScrollBox1_, this))->publishedActions());
    for (TabPage* tab : pages_)
        builder.publish(tab->publishedActions());
    builder.publish(character_->publishedActions());
    menuBar()->setObjectName("MainMenu1");
    builder.fill(menuBar(), mainMenuLayout());
    // Needs the HistoryActions made by ownActions above; without that call findChild would return
    // null and this line would dereference it.
    findChild<HistoryActions*>()->storeTypingOnOpen(*menuBar());
    // A menu with a tag above 0 belongs to a tab and brings it to the front as it opens. A menu
    // without the property reads as 0 and leaves the tab alone.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        if (menu->property("tag").toInt() > 0)
            connect(menu, &QMenu::aboutToShow, this, &TForm1::ShowTab1Click);

    PopupMenu1_ = builder.build(popupMenu1Layout(), this);
    ScrollBox1_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The pictures in the view pass their requests up; the menu opens at the mouse.
    connect(ScrollBox1_, &QWidget::customContextMenuRequested, this, [this] { PopupMenu1_->popup(QCursor::pos()); });
    PalPopUp_ = builder.build(palPopUpLayout(), this);
    actTab_->setEffectsMenu(PalPopUp_);

    auto* fileKeys = new FileShortcuts(*menuBar(), this);
    connect(NoteBook1_, &TNoteBook::currentChanged, fileKeys, &FileShortcuts::follow);
    // The connection reports only later changes, so the tab already in front is passed once by
    // hand.
    fileKeys->follow(NoteBook1_->currentIndex());
    new BrowseKeys(*this, [this] { return page(NoteBook1_->currentIndex()); });
    // Comes last because it looks up, by name, submenus that the filling of the menu bar has to
    // have made.
    buildRecentMenus();
}

// CMD and CNS are missing from the files followed here; setCommandEditor adds them once their
// documents are the ones in use. Their recent lists are still set up below.
void TForm1::buildRecentMenus() {
    followRecentFile(workspace_.sprites(), DocumentKind::SFF);
    followRecentFile(workspace_.palette(), DocumentKind::ACT);
    followRecentFile(workspace_.sounds(), DocumentKind::SND);
    followRecentFile(workspace_.animation(), DocumentKind::AIR);
    followRecentFile(workspace_.definition(), DocumentKind::DEF);
    connect(character_, &CharacterCommands::characterOpened, this, [](const QString& f) { addRecentFile("Char", f); });
    // The openers are asked for as a menu opens: the CMD/CNS window comes later.
    auto list = [this](DocumentKind kind) {
        return RecentMenu::List{recentList(kind), [this, kind]() -> FileOpener {
                                    DocumentFiles* files = filesOf(kind);
                                    // An empty opener means that nothing can open this kind at the
                                    // moment, as with CMD and CNS before setCommandEditor was
                                    // called.
                                    if (!files) return {};
                                    return [files](const QString& file) { return files->openAsking(file); };
                                }};
    };
    // Each menu's submenu is named after its kind; the CMD menu lists the CNS files too.
    const std::pair<DocumentKind, std::vector<RecentMenu::List>> kinds[] = {
        {DocumentKind::SFF, {list(DocumentKind::SFF)}},
        {DocumentKind::ACT, {list(DocumentKind::ACT)}},
        {DocumentKind::SND, {list(DocumentKind::SND)}},
        {DocumentKind::AIR, {list(DocumentKind::AIR)}},
        {DocumentKind::CMD, {list(DocumentKind::CMD), list(DocumentKind::CNS)}},
        {DocumentKind::DEF, {list(DocumentKind::DEF)}},
    };
    for (const auto& [kind, lists] : kinds) {
        // The name has to match a submenu of the menu layout, and that submenu's parent has to be
        // a menu: both pointers are dereferenced without a test.
        auto* submenu = findChild<QMenu*>("Arquivosrecentes" + recentList(kind));
        new RecentMenu(*qobject_cast<QMenu*>(submenu->parent()), *submenu, nullptr, lists, this);
    }
    auto* charMenu = findChild<QMenu*>("Char1");
    // Characters have no submenu of their own, so the same menu is passed twice, along with its
    // last action at this moment. The menu must already hold an action, since last() may not be
    // called on an empty list.
    new RecentMenu(*charMenu, *charMenu, charMenu->actions().last(),
                   {{"Char", [this] { return askingOpeners().OpenCharacter; }}}, this);
}

void TForm1::acceptDroppedFiles() {
    auto* drops = new FileDrops(*this, [this] { return askingOpeners(); });
    // Pictures dropped on the view are inserted as sprites in one batch, while the openers given
    // above serve files that are opened as documents.
    drops->addArea(*ScrollBox1_, {"pcx", "bmp", "png"},
                   [this](const QStringList& files) { spriteTab_->batchCommands().insertPictures(files); });
    for (TabPage* tab : pages_)
        if (!tab->droppedExtensions().isEmpty())
            drops->addArea(*tab, tab->droppedExtensions(), [tab](const QStringList& files) { tab->insertDropped(files); });
}

void TForm1::setCommandEditor(TForm9* form9) {
    // From here on filesOf answers for CMD and CNS, so their recent files and openers begin to
    // work. The pointer must not be null, as it is used at once.
    commandEditor_ = form9;
    // A CMD/CNS window made on its own brings its documents; made with the
    // workspace's, it shares them already.
    workspace_.documents().shareCommandFiles(form9->documents());
    // Follows the sharing, so that the documents watched are the ones the workspace holds
    // afterwards.
    followRecentFile(workspace_.documents().commands(), DocumentKind::CMD);
    followRecentFile(workspace_.documents().constants(), DocumentKind::CNS);
    commandsTab_->setEditor(form9);
}

// Returns null for an index outside the list, and callers count on it: shownTab_ starts at -1, and
// a document kind without a tab has a negative place.
TabPage* TForm1::page(int index) const {
    return index >= 0 && index < int(pages_.size()) ? pages_[std::size_t(index)] : nullptr;
}

void TForm1::FormCreate() {
    // A failure is only logged and the start goes on.
    if (!QDir().mkpath(Workspace::temporaryFolder()))
        qWarning("Tessaron: cannot create %s", qPrintable(Workspace::temporaryFolder()));
    workspace_.display().holdPalette({});
    // These three kinds live in tabs, so filesOf finds their commands although no CMD/CNS window
    // has been set yet.
    for (DocumentKind kind : {DocumentKind::SFF, DocumentKind::SND, DocumentKind::AIR}) filesOf(kind)->startNew();
    followDocuments();
    // The palette document starts with the system palette. Qt paints every
    // widget double-buffered.
    NoteBook1Change(NoteBook1_->currentIndex());
}

// The menu bar counts in setTabRows only while it is visible, so the rows are worked out again
// once the window is shown.
void TForm1::FormShow() { setTabRows(); }

void TForm1::FormResize() {
    ScrollBox1_->Reposicionarimagem1Click();
    setTabRows();
}

// Called by closeEvent after everyone has agreed to close, so nothing here can still refuse.
void TForm1::FormClose() {
    for (TabPage* tab : pages_)
        tab->windowClosing();
    // Asked about already: the program's quit is not to ask again.
    if (commandEditor_)
        commandEditor_->hide();
}

void TForm1::FormDestroy() {
    // Set first, so that a resize caused by the teardown no longer reaches the view through
    // FormResize.
    destroying_ = true;
    // The filter reads both splitters at a mouse release, so it has to be gone before the
    // destructor deletes them.
    qApp->removeEventFilter(this);
    for (TabPage* tab : pages_)
        tab->windowDestroying();
    // A sample left by a run that did not end normally goes as well; the folder stays.
    const QString sample = Workspace::temporarySample();
    if (QFile::exists(sample))
        QFile::remove(sample);
}

void TForm1::setTabRows() {
    const int clientHeight = height() - (menuBar()->isVisible() ? menuBar()->height() : 0);
    // Compares the height below the menu bar: a window of 515 with a menu bar of 21 leaves 494 and
    // gets one row of tabs, while 530 leaves 509 and gets several. Exactly 500 still means one
    // row.
    NoteBook1_->setMultiLine(clientHeight > 500);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The window's first resize comes before its panes have their sizes, so
    // that it centres the view on a size the view does not keep; once shown,
    // the view is centred again, unless only the window system showed it
    // again (a minimised window restored).
    if (!event->spontaneous()) ScrollBox1_->Reposicionarimagem1Click();
    FormShow();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!destroying_)
        FormResize();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The && stops the asking at the first refusal, so later tabs are not questioned about a close
    // that will not happen.
    bool may = true;
    for (TabPage* tab : pages_)
        may = may && tab->mayClose();
    // The CMD/CNS window's documents end with the program too.
    if (!may || (commandEditor_ && !commandEditor_->mayClose())) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    // Sent last, when the tabs have been told and the event is accepted.
    emit closed();
}

void TForm1::NoteBook1Change(int index) {
    // On the first call shownTab_ is -1 and no page is told it was hidden. A call for the tab
    // already in front skips tabHidden too, but still runs tabShown.
    if (TabPage* left = page(shownTab_); left && shownTab_ != index)
        left->tabHidden();
    shownTab_ = index;
    TabPage* shown = page(index);
    if (!shown)
        return;
    // A page may have no edited document. The group then has no active stack, and Qt disables the
    // undo and redo actions it made for the group.
    Document* document = shown->editedDocument();
    undoGroup_.setActiveStack(document ? document->undoStack() : nullptr);
    // Pages that keep the pane's width leave the splitter where the user dragged it; the others go
    // back to the standard width.
    if (!shown->keepsNoteBookWidth())
        OutrasTabShow();
    shown->tabShown();
}

void TForm1::OutrasTabShow() {
    const QList<int> sizes = Splitter1_->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    // The tabs' controls are scaled with the rest: so is the width they are laid out in.
    paneBar_ = tabColumn_->barWidth();
    // At a factor of 1.1 the 225 becomes 247.5, rounded to 248; a bar of 20 makes the pane 268.
    // paneBar_ remembers the 20, so that fitTabPane can take it off again.
    const int width = int(std::lround(kNoteBookWidth * scaler_.factor())) + paneBar_;
    // The other pane gets the rest, and at least 1 when the window is narrower than the tabs need.
    Splitter1_->setSizes({width, std::max(total - width, 1)});
}

void TForm1::fitTabPane() {
    const int bar = tabColumn_->barWidth();
    // This call arrives queued, and OutrasTabShow may have counted the new bar already; adding it
    // twice would widen the pane too much.
    if (bar == paneBar_) return;
    const QList<int> sizes = Splitter1_->sizes();
    // Swaps the old bar for the new one and keeps the user's width: a pane of 225 without a bar
    // becomes 245 when a bar of 20 appears, and 225 again when it goes.
    const int pane = std::max(sizes.value(0) - paneBar_ + bar, 0);
    paneBar_ = bar;
    Splitter1_->setSizes({pane, std::max(sizes.value(0) + sizes.value(1) - pane, 1)});
}

void TForm1::ShowTab1Click() {
    // Tags count from 1 and tabs from 0, so tag 3 shows index 2. Called directly, without a
    // sending menu, the slot does nothing.
    if (const QObject* menu = sender())
        NoteBook1_->setCurrentIndex(menu->property("tag").toInt() - 1);
}

void TForm1::Splitter1Moved() { ScrollBox1_->Reposicionarimagem1Click(); }
void TForm1::Splitter2Moved() { ScrollBox1_->Reposicionarimagem1Click(); }

// Another window is a separate process, started without arguments, so it opens no file and shares
// no documents with this one.
void TForm1::Novajanela1Click() {
    services().startDetached(QCoreApplication::applicationFilePath(), {}, QCoreApplication::applicationDirPath());
}

void TForm1::BotesGrandes1Click() { scaler_.scaleBy(110, 100); }
void TForm1::DiminuirControlesem101Click() { scaler_.scaleBy(90, 100); }

void TForm1::Cordefundo1Click() {
    // The dialog is kept between uses; setting the colour first stops it from opening with one
    // picked and then cancelled last time.
    CorDlg_->setCurrentColor(backgroundColour_);
    if (services().execDialog(*CorDlg_) != QDialog::Accepted)
        return;
    backgroundColour_ = CorDlg_->currentColor();
    ScrollBox1_->setBackgroundColour(backgroundColour_);
}

void TForm1::Sair1Click() { close(); }

void TForm1::ExibirOcultarCruz1Click() {
    // Qt flips a checkable action before it sends triggered, so isChecked() is already the wanted
    // state. The slot depends on being called by an action.
    if (auto* action = qobject_cast<QAction*>(sender())) ScrollBox1_->setCrossVisible(action->isChecked());
}

std::vector<Document*> TForm1::tabDocuments() {
    std::vector<Document*> documents;
    for (Document* document : workspace_.documents().all())
        if (placeOf(document->kind()).tab >= 0) documents.push_back(document);
    return documents;
}

void TForm1::followDocuments() {
    // Every document's history joins the group; the title tells of changes.
    for (Document* document : tabDocuments()) {
        // Calling this again does no harm: Qt ignores a stack the group already holds, and the
        // unique connection below is not made twice.
        undoGroup_.addStack(document->undoStack());
        connect(document, &Document::modifiedChanged, this, &TForm1::updateTitle, Qt::UniqueConnection);
    }
    updateTitle();
}

void TForm1::updateTitle() {
    // Worked out afresh over all tab documents, because saving one may leave another changed: the
    // star goes only when none is modified.
    bool changed = false;
    for (Document* document : tabDocuments())
        changed = changed || document->isModified();
    setWindowTitle(changed ? "Tessaron *" : "Tessaron");
}

// The item decides first, and the kind of file only when the finding names no item. Each case
// brings its tab to the front before choosing the item, so the tab's tabShown has run by then.
void TForm1::showFinding(const Finding& finding) {
    using IK = FindingItem::Kind;
    using K = CharacterFileKind;
    const FindingItem& item = finding.item;
    switch (item.kind) {
    case IK::Action:
    case IK::Frame:
        NoteBook1_->setCurrentIndex(AIRTabIndex);
        airTab_->ShowAction(std::uint16_t(item.index));
        // A frame is counted within its action, so the action has to be shown first.
        if (item.kind == IK::Frame) airTab_->ShowFrame(std::uint16_t(item.sub));
        return;
    case IK::Sprite:
        NoteBook1_->setCurrentIndex(SFFTabIndex);
        spriteTab_->showAt(item.index);
        return;
    case IK::Sound:
        NoteBook1_->setCurrentIndex(SNDTabIndex);
        sndTab_->showAt(item.index);
        return;
    case IK::Statedef:
    case IK::State: {
        // The CMD/CNS window holds the command and constants files; a
        // separate states file is read for the check only.
        const bool constants = finding.fileKind == K::Constants;
        // Returns instead of falling back on the DEF tab, so the tab in front stays when the
        // record cannot be shown.
        if (!commandEditor_ || (!constants && finding.fileKind != K::Commands)) return;
        using Level = RecordDocument::Level;
        // A Statedef has no inner item and passes its own index twice; a State passes its
        // Statedef's index and then its own place.
        if (item.kind == IK::Statedef)
            commandEditor_->showRecord(constants, Level::Statedef, item.index, item.index);
        else
            commandEditor_->showRecord(constants, Level::State, item.index, item.sub);
        return;
    }
    case IK::None:
        break;
    }
    // The tab of the finding's file; the DEF tab for the files it names without a tab.
    switch (finding.fileKind) {
    case K::Animations: NoteBook1_->setCurrentIndex(AIRTabIndex); break;
    case K::Sprites: NoteBook1_->setCurrentIndex(SFFTabIndex); break;
    case K::Sounds: NoteBook1_->setCurrentIndex(SNDTabIndex); break;
    default: NoteBook1_->setCurrentIndex(DEFTabIndex); break;
    }
}

void TForm1::Reposicionarimagem1Click() { ScrollBox1_->Reposicionarimagem1Click(); }
void TForm1::AtivarZoom1Click() { Zoom1_->setZoomEnabled(true); }
void TForm1::DesativarZoom1Click() { Zoom1_->setZoomEnabled(false); }

DocumentFiles* TForm1::filesOf(DocumentKind kind) {
    // A kind that has a tab never gets as far as the CMD/CNS window, even if its tab returns null.
    if (TabPage* tab = page(placeOf(kind).tab)) return tab->documentFiles();
    return commandEditor_ ? commandEditor_->files(kind) : nullptr;
}

// Stops at the first refusal. For sprites and sounds the questions run DEF, SFF, SND and finally
// ACT; a kind with no file commands at present is passed over.
bool TForm1::mayReplace(const std::vector<CharacterFileKind>& kinds) {
    if (!filesOf(DocumentKind::DEF)->mayLeave())
        return false;
    // The files a character opens: the animations, sprites and sounds go to
    // their tabs, the commands and constants to the CMD/CNS window.
    for (CharacterFileKind role : kinds)
        if (DocumentFiles* files = filesOf(documentKindOf(role)); files && !files->mayLeave())
            return false;
    // Last of all the palette tab takes the current sprite's palette.
    return filesOf(DocumentKind::ACT)->mayLeave();
}

CommandLineOpeners TForm1::openers(bool asking) {
    CommandLineOpeners o;
    for (const DocumentKindRow& row : kDocumentKinds) {
        // A DEF opens the whole character.
        if (row.kind == DocumentKind::DEF) continue;
        // A kind without file commands keeps an empty opener, as CMD and CNS do before
        // setCommandEditor. The lambda holds a plain pointer, so it must not be called after the
        // owner of those commands is gone.
        if (DocumentFiles* files = filesOf(row.kind))
            o.*openerOf(row.kind) = [files, asking](const QString& file) {
                return asking ? files->openAsking(file) : files->open(file);
            };
    }
    // A character asks about the documents it replaces once its DEF is read.
    o.OpenCharacter = [this](const QString& file) { return character_->OpenCharacter(file); };
    return o;
}

CommandLineOpeners TForm1::openers() { return openers(false); }
CommandLineOpeners TForm1::askingOpeners() { return openers(true); }

void TForm1::Contedo1Click() { services().openUrl(QUrl::fromLocalFile(helpPagePath())); }

void TForm1::Sobre1Click() {
    // Made at first use and then kept, unless setAboutBox has supplied one already; languageDialog
    // works the same way.
    if (!about_)
        about_ = new TSobreDlg(this);
    services().execDialog(*about_);
}

TForm5* TForm1::languageDialog() {
    if (!languages_) languages_ = new TForm5(this);
    return languages_;
}

void TForm1::IdiomasLanguages1Click() {
    // A switch closes the dialog with cancel: it comes back in the new language.
    // The list is made again for each showing: it offers the way back to the
    // program's own language once a module is in use.
    do
        languageDialog()->FormCreate();
    while (services().execDialog(*languageDialog()) != QDialog::Accepted);
}

void TForm1::showHint(QWidget* under) {
    QString hint;
    // Climbs from the widget to the nearest parent with a hint and stops at the window. If none
    // has one, the empty message clears the status bar.
    for (QWidget* w = under; w && w != this && hint.isEmpty(); w = w->parentWidget())
        hint = w->toolTip();
    // A hint "short|long" shows its long part here.
    StatusBar1_->showMessage(hint.section('|', -1));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Splitter1_->handle(1))
            Splitter1Moved();
        else if (watched == Splitter2_->handle(1))
            Splitter2Moved();
    }
    // The application also sends events for objects that are not widgets, so the type is tested
    // before the cast. Widgets in other windows are left out: their hints do not belong in this
    // status bar.
    if (event->type() == QEvent::Enter && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == this)
            showHint(widget);
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace tessaron::app
