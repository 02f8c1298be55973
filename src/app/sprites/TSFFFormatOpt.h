#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace tessaron::app {

// "Sprite File Format": the palette format a sprite file is saved with.
class TSFFFormatOpt : public QDialog {
    Q_OBJECT
public:
    explicit TSFFFormatOpt(QWidget* parent = nullptr);

    QRadioButton* OptGlobal() const { return OptGlobal_; }
    QRadioButton* OptIndividual() const { return OptIndividual_; }

    // Shows the dialog with the given choice checked; the choice when OK
    // closes it, nothing when it is cancelled (then nothing is to be saved).
    std::optional<bool> askGlobal(bool global);

protected:
    void changeEvent(QEvent* event) override;

private:
    void layOut();

    QLabel* title_;
    QRadioButton* OptGlobal_;
    QLabel* globalText_;
    QRadioButton* OptIndividual_;
    QLabel* individualText_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace tessaron::app
