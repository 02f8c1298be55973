#pragma once

#include "core/sprites/SffVersions.h"

#include <QDialog>

#include <array>
#include <optional>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tessaron::app {

// "Sprite File Format": the version a sprite file is saved as and, for SFF
// v1, its palette format. The palette choice is v1's (an SFF v2 file keeps
// a palette table instead): it can be changed only while 1.01 is checked.
class TSFFFormatOpt : public QDialog {
    Q_OBJECT
public:
    explicit TSFFFormatOpt(QWidget* parent = nullptr);

    QRadioButton* OptGlobal() const { return OptGlobal_; }
    QRadioButton* OptIndividual() const { return OptIndividual_; }
    QRadioButton* OptVersion(SffVersion v) const { return versions_[std::size_t(v)]; }

    struct Choice {
        SffVersion version = SffVersion::V101;
        bool global = false;
    };
    // Shows the dialog with the given version and palette format checked;
    // the choice when OK closes it, nothing when it is cancelled (then
    // nothing is to be saved).
    std::optional<Choice> askFormat(SffVersion version, bool global);

protected:
    void changeEvent(QEvent* event) override;

private:
    void layOut();
    SffVersion checkedVersion() const;
    void versionChecked();

    QLabel* title_;
    std::array<QRadioButton*, 3> versions_{};
    QButtonGroup* versionGroup_;
    QRadioButton* OptGlobal_;
    QLabel* globalText_;
    QRadioButton* OptIndividual_;
    QLabel* individualText_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace tessaron::app
