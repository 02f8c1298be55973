#pragma once

#include "shell/TabPage.h"

namespace tessaron::app {

// The AIR tab: the animation editor.
class AnimationTab : public TabPage {
    Q_OBJECT
public:
    AnimationTab(Workspace& workspace, QWidget* parent = nullptr) : TabPage(workspace, "AIRTab", parent) {}
};

}  // namespace tessaron::app
