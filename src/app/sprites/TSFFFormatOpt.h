#pragma once

#include <QDialog>

class QRadioButton;

namespace tessaron::app {

// "Sprite File Format": the palette format a sprite file is saved with.
class TSFFFormatOpt : public QDialog {
    Q_OBJECT
public:
    explicit TSFFFormatOpt(QWidget* parent = nullptr);

    QRadioButton* OptGlobal() const { return OptGlobal_; }
    QRadioButton* OptIndividual() const { return OptIndividual_; }

    // Shows the dialog with the given choice checked; the choice when it
    // closes, however it was closed (it has no cancel).
    bool askGlobal(bool global);

private:
    QRadioButton* OptGlobal_;
    QRadioButton* OptIndividual_;
};

}  // namespace tessaron::app
