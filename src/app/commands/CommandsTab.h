#pragma once

#include "app/shell/TabPage.h"

class QPushButton;

namespace tessaron::app {

// The CMD/CNS tab: the command and constants files have a window of their
// own; this tab only opens it.
class CommandsTab : public TabPage {
    Q_OBJECT
public:
    explicit CommandsTab(Workspace& workspace, QWidget* parent = nullptr);

    void setEditor(QWidget* editor) { editor_ = editor; }
    bool keepsNoteBookWidth() const override { return true; }

public slots:
    void BitBtn32Click();

private:
    QPushButton* BitBtn32_;
    QWidget* editor_ = nullptr;
};

}  // namespace tessaron::app
