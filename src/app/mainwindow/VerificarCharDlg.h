#pragma once

#include "core/character/CharacterCheck.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tessaron::app {

// "Verificar char": the findings of the character check, one a row (level,
// file, line, item, message). A window of its own beside the main window, so
// that the user can go to a finding, mend it and check again.
class VerificarCharDlg : public QDialog {
    Q_OBJECT
public:
    explicit VerificarCharDlg(QWidget* parent = nullptr);

    void setFindings(std::vector<Finding> findings);
    const std::vector<Finding>& findings() const { return findings_; }

    QTreeWidget* Findings() const { return Findings_; }

signals:
    // A row was double-clicked (or Enter pressed on it).
    void findingChosen(const tessaron::Finding& finding);
    // "Verificar de novo".
    void checkAgain();

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* Summary_;
    QTreeWidget* Findings_;
    QPushButton* Again_;
    std::vector<Finding> findings_;
};

}  // namespace tessaron::app
