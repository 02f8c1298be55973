#pragma once

#include <QDialog>

class QLabel;

namespace tessaron::app {

// The about box: the logo, the version and a link to the product's site.
class TSobreDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSobreDlg(QWidget* parent = nullptr);

    // Shows the box modally, centred on its parent.
    int exec() override;

public slots:
    void ProgramIconClick();
    void CommentsClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* ProgramIcon_;
    QLabel* Comments_;
    QLabel* Version_;
};

}  // namespace tessaron::app
