#pragma once

#include <QWidget>

class QLabel;

namespace tessaron::app {

// The splash window shown while the program starts.
class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

public slots:
    void FormCreate();

private:
    QLabel* Image1_;
};

}  // namespace tessaron::app
