#pragma once

#include <QWidget>

#include <chrono>

class QLabel;

namespace tessaron::app {

// The splash window shown while the program starts.
class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    // Shows the window and puts the Logo on the display before returning, so
    // that it stays visible while the caller blocks. Waits at most exposeLimit
    // for the window system to map the window, then goes on without the picture.
    void showPainted(std::chrono::milliseconds exposeLimit = std::chrono::milliseconds(500));

public slots:
    void FormCreate();

private:
    QLabel* Image1_;
};

}  // namespace tessaron::app
