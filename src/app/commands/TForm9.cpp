#include "app/commands/TForm9.h"

#include "app/commands/CommandsPage.h"
#include "app/commands/ConstantsPage.h"
#include "app/documents/CommandsDocument.h"
#include "app/documents/ConstantsDocument.h"
#include "app/shell/DocumentFiles.h"
#include "app/shell/HistoryActions.h"
#include "app/shell/MenuBuilder.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tessaron::app {

TForm9::TForm9(const Documents& documents)
    : QWidget(nullptr, Qt::Window), documents_(documents), dialogs_(this) {
    setObjectName("TForm9");
    // Closing this window alone never ends the program; the main window does.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    PageControl1_ = new QTabWidget(this);
    PageControl1_->setObjectName("PageControl1");
    TabSheet1_ = new CommandsPage(commands(), dialogs_);
    TabSheet2_ = new ConstantsPage(constants(), dialogs_);
    PageControl1_->addTab(TabSheet1_, {});
    PageControl1_->addTab(TabSheet2_, {});
    column->addWidget(PageControl1_, 1);
    buildMenu();
    StatusBar1_ = new QStatusBar(this);
    StatusBar1_->setObjectName("StatusBar1");
    StatusBar1_->setSizeGripEnabled(false);
    column->addWidget(StatusBar1_);
    connect(TabSheet1_, &EditorPage::opened, this, [this] { showPage(TabSheet1_); });
    connect(TabSheet2_, &EditorPage::opened, this, [this] { showPage(TabSheet2_); });
    for (Document* document : {static_cast<Document*>(&commands()), static_cast<Document*>(&constants())}) {
        undoGroup_.addStack(document->undoStack());
        connect(document, &Document::modifiedChanged, this, &TForm9::updateTitle);
    }
    connect(PageControl1_, &QTabWidget::currentChanged, this, &TForm9::followPage);
    followPage();
    updateTitle();
    resize(652, 549);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate();
}

TForm9::~TForm9() {
    // The pages store their fields into the documents as they go: they go before them.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// "Editar" stands beside the page tabs, so that the pages keep the height
// the window's size gives them.
void TForm9::buildMenu() {
    MenuBuilder builder(this);
    auto* history = new HistoryActions(undoGroup_, this);
    builder.publish(history->publishedActions());
    auto* bar = new QMenuBar(PageControl1_);
    bar->setObjectName("MenuBar1");
    bar->setNativeMenuBar(false);
    builder.fill(bar, {editMenuLayout()});
    history->storeTypingOnOpen(*bar);
    PageControl1_->setCornerWidget(bar, Qt::TopRightCorner);
}

void TForm9::followPage() {
    undoGroup_.setActiveStack(PageControl1_->currentWidget() == TabSheet2_ ? constants().undoStack()
                                                                           : commands().undoStack());
}

// The page of a changed document has an asterisk after its caption, the
// window after its title; the file names beside the buttons stay full names.
void TForm9::updateTitle() {
    PageControl1_->setTabText(0, commands().isModified() ? "CMD *" : "CMD");
    PageControl1_->setTabText(1, constants().isModified() ? "CNS *" : "CNS");
    const bool changed = commands().isModified() || constants().isModified();
    setWindowTitle(changed ? "CMD/CNS Editor *" : "CMD/CNS Editor");
}

DocumentFiles* TForm9::files(DocumentKind kind) {
    if (kind == DocumentKind::CMD) return &TabSheet1_->files();
    if (kind == DocumentKind::CNS) return &TabSheet2_->files();
    return nullptr;
}

bool TForm9::mayClose() { return TabSheet1_->mayLeave() && TabSheet2_->mayLeave(); }

void TForm9::closeEvent(QCloseEvent* event) {
    if (mayClose()) event->accept();
    else event->ignore();
}

void TForm9::FormCreate() {
    TabSheet1_->files().novo();
    TabSheet2_->files().novo();
}

void TForm9::showPage(QWidget* page) {
    PageControl1_->setCurrentWidget(page);
    show();
    raise();
}

bool TForm9::OpenCMD(const QString& fileName) { return TabSheet1_->OpenCMD(fileName); }
bool TForm9::OpenCNS(const QString& fileName) { return TabSheet2_->OpenCNS(fileName); }
void TForm9::RefreshCMD() { TabSheet1_->RefreshCMD(); }
void TForm9::RefreshCNS() { TabSheet2_->RefreshCNS(); }

void TForm9::showRecord(bool constants, RecordDocument::Level level, int statedef, int index) {
    EditorPage* page = constants ? static_cast<EditorPage*>(TabSheet2_) : TabSheet1_;
    showPage(page);
    page->showRecord(level, statedef, index);
}

}  // namespace tessaron::app
