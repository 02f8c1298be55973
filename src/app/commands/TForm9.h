#pragma once

#include <QWidget>

namespace tessaron::app {

// The CMD/CNS editor window: the command and constants files side by side.
class TForm9 : public QWidget {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);
};

}  // namespace tessaron::app
