#include "app/commands/CommandsTab.h"

#include <QPushButton>

namespace tessaron::app {

CommandsTab::CommandsTab(Workspace& workspace, QWidget* parent)
    : TabPage(workspace, "CMDTab", parent), BitBtn32_(new QPushButton("CMD/CNS Editor", this)) {
    BitBtn32_->setObjectName("BitBtn32");
    // Only the weight is its own; the size follows the window's.
    QFont bold;
    bold.setBold(true);
    BitBtn32_->setFont(bold);
    BitBtn32_->setGeometry(24, 16, 161, 25);
    connect(BitBtn32_, &QPushButton::clicked, this, &CommandsTab::BitBtn32Click);
}

void CommandsTab::BitBtn32Click() {
    if (!editor_)
        return;
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
}

}  // namespace tessaron::app
