#pragma once

#include "shell/TabPage.h"

namespace tessaron::app {

// The SFF tab: the sprite editor.
class SpriteTab : public TabPage {
    Q_OBJECT
public:
    SpriteTab(Workspace& workspace, QWidget* parent = nullptr) : TabPage(workspace, "SFFTab", parent) {}
};

}  // namespace tessaron::app
