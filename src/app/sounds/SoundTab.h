#pragma once

#include "shell/TabPage.h"

namespace tessaron::app {

// The SND tab: the sound list and its samples.
class SoundTab : public TabPage {
    Q_OBJECT
public:
    SoundTab(Workspace& workspace, QWidget* parent = nullptr) : TabPage(workspace, "SNDTab", parent) {}
};

}  // namespace tessaron::app
