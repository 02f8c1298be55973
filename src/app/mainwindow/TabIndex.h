#pragma once

namespace tessaron::app {

// The main window's tabs, by their position in the tab control.
enum TabIndex { SFFTabIndex, ACTTabIndex, SNDTabIndex, AIRTabIndex, CMDTabIndex, DEFTabIndex, SFFOrgIndex };

}  // namespace tessaron::app
