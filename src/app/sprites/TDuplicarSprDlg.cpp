#include "sprites/TDuplicarSprDlg.h"

#include "shell/Services.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tessaron::app {

TDuplicarSprDlg::TDuplicarSprDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TDuplicarSprDlg");
    setWindowTitle("Duplicar sprite");
    setFixedSize(276, 122);
    auto* title = new QLabel(QString::fromUtf8("Escolha uma das opções de duplicação:"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setGeometry(10, 8, 260, 18);
    Rb1_ = new QRadioButton("Duplicar as informações e linkar a  imagem.", this);
    Rb1_->setObjectName("Rb1");
    Rb1_->setGeometry(10, 32, 260, 20);
    Rb1_->setChecked(true);
    Rb2_ = new QRadioButton("Duplicar as informações e a imagem.", this);
    Rb2_->setObjectName("Rb2");
    Rb2_->setGeometry(10, 54, 260, 20);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    ok->setGeometry(56, 86, 75, 25);
    auto* cancel = new QPushButton("Cancelar", this);
    cancel->setObjectName("CancelBtn");
    cancel->setGeometry(144, 86, 75, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TDuplicarSprDlg::choose() {
    if (services().execDialog(*this) != QDialog::Accepted) return 0;
    return Rb2_->isChecked() ? 2 : 1;
}

}  // namespace tessaron::app
