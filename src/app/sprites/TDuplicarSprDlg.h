#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace tessaron::app {

// "Duplicar sprite": a linked copy or a copy with the picture.
class TDuplicarSprDlg : public QDialog {
    Q_OBJECT
public:
    explicit TDuplicarSprDlg(QWidget* parent = nullptr);

    QRadioButton* Rb1() const { return Rb1_; }
    QRadioButton* Rb2() const { return Rb2_; }

    // 0 when not closed with OK, else 2 for a copy with the picture, else 1.
    int choose();

protected:
    void changeEvent(QEvent* event) override;

private:
    void layOut();

    QLabel* title_;
    QRadioButton* Rb1_;
    QRadioButton* Rb2_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace tessaron::app
