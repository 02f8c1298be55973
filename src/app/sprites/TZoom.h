#pragma once

#include <QWidget>

namespace tessaron::app {

// The magnifier below the workspace: a copy of the screen around the mouse,
// enlarged by factor(). Off at first.
class TZoom : public QWidget {
    Q_OBJECT
public:
    explicit TZoom(QWidget* parent = nullptr) : QWidget(parent) { setObjectName("Zoom1"); }

    int factor() const { return factor_; }
    bool active() const { return active_; }

private:
    int factor_ = 3;
    bool active_ = false;
};

}  // namespace tessaron::app
