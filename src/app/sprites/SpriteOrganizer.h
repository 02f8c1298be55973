#pragma once

#include "shell/TabPage.h"

namespace tessaron::app {

// The "SFF Organizador" tab: the sprite list at a glance, and the batch tools.
class SpriteOrganizer : public TabPage {
    Q_OBJECT
public:
    SpriteOrganizer(Workspace& workspace, QWidget* parent = nullptr) : TabPage(workspace, "SFFOrg", parent) {}
};

}  // namespace tessaron::app
