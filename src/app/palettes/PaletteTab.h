#pragma once

#include "shell/TabPage.h"

namespace tessaron::app {

// The ACT tab: the palette grid and its commands.
class PaletteTab : public TabPage {
    Q_OBJECT
public:
    PaletteTab(Workspace& workspace, QWidget* parent = nullptr) : TabPage(workspace, "ACTTab", parent) {}
};

}  // namespace tessaron::app
