#pragma once

#include "shell/TabPage.h"

namespace tessaron::app {

// The DEF tab: the character's definition.
class DefinitionTab : public TabPage {
    Q_OBJECT
public:
    DefinitionTab(Workspace& workspace, QWidget* parent = nullptr) : TabPage(workspace, "DEFTab", parent) {}
};

}  // namespace tessaron::app
