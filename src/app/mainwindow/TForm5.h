#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace tessaron::app {

// The language dialog: the languages whose module lies beside the program
// (or in the installed data folder), and the switch to one of them. A switch
// closes it with the result cancel, so that the menu command shows it again
// in the new language; OK closes it for good.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    QListWidget* ListBox1() const { return ListBox1_; }
    // Shown modally, centred on its parent.
    int exec() override;

public slots:
    void FormCreate();
    void Button3Click();

private:
    QLabel* Label1_;
    QLabel* Label2_;
    QListWidget* ListBox1_;
    QPushButton* Button3_;
    QPushButton* Button1_;
    QLabel* Label3_;
    QLabel* Label4_;
    QLabel* Label5_;
    QLabel* Label6_;
};

}  // namespace tessaron::app
