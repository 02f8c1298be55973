#include "commands/TForm9.h"

#include "commands/CommandsDocument.h"
#include "commands/CommandsPage.h"
#include "commands/ConstantsDocument.h"
#include "commands/ConstantsPage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tessaron::app {

TForm9::TForm9(QWidget* parent)
    : QWidget(parent, Qt::Window),
      dialogs_(this),
      commands_(new CommandsDocument(this)),
      constants_(new ConstantsDocument(this)) {
    setObjectName("TForm9");
    setWindowTitle("CMD/CNS Editor");
    // Closing this window alone never ends the program; the main window does.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    PageControl1_ = new QTabWidget(this);
    PageControl1_->setObjectName("PageControl1");
    TabSheet1_ = new CommandsPage(*commands_, dialogs_);
    TabSheet2_ = new ConstantsPage(*constants_, dialogs_);
    PageControl1_->addTab(TabSheet1_, "CMD");
    PageControl1_->addTab(TabSheet2_, "CNS");
    column->addWidget(PageControl1_, 1);
    StatusBar1_ = new QStatusBar(this);
    StatusBar1_->setObjectName("StatusBar1");
    StatusBar1_->setSizeGripEnabled(false);
    column->addWidget(StatusBar1_);
    connect(TabSheet1_, &EditorPage::opened, this, [this] { showPage(TabSheet1_); });
    connect(TabSheet2_, &EditorPage::opened, this, [this] { showPage(TabSheet2_); });
    resize(652, 549);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate();
}

// The documents are the window's children and go with it.
TForm9::~TForm9() = default;

void TForm9::FormCreate() {
    TabSheet1_->NovoButtonCMDClick();
    TabSheet2_->NovoButtonCNSClick();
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

}  // namespace tessaron::app
