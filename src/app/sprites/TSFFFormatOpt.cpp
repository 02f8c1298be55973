#include "sprites/TSFFFormatOpt.h"

#include "shell/Services.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tessaron::app {

namespace {

QLabel* explanation(const char* text, int y, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setWordWrap(true);
    label->setGeometry(32, y, 265, 48);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

TSFFFormatOpt::TSFFFormatOpt(QWidget* parent) : QDialog(parent) {
    setObjectName("TSFFFormatOpt");
    setWindowTitle("Sprite File Format");
    setFixedSize(313, 232);
    auto* title = new QLabel(QString::fromUtf8("Escolha um dos formatos de gravação:"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setGeometry(12, 10, 290, 18);
    OptGlobal_ = new QRadioButton("Paleta Global.", this);
    OptGlobal_->setObjectName("OptGlobal");
    OptGlobal_->setGeometry(12, 36, 290, 20);
    explanation("É usada para Chars, indica que será usada uma paleta para todas as imagens.", 58, this);
    OptIndividual_ = new QRadioButton("Paletas individuais.", this);
    OptIndividual_->setObjectName("OptIndividual");
    OptIndividual_->setGeometry(12, 100, 290, 20);
    explanation("É usado para Stages, Intros, Endings, Efeitos de luta e sprites de Menu, indica que será usada a "
                "paleta da própria imagem ou de uma imagem anterior que tenha paleta própria.",
                122, this)
        ->setFixedHeight(64);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    ok->setGeometry(119, 194, 75, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

bool TSFFFormatOpt::askGlobal(bool global) {
    (global ? OptGlobal_ : OptIndividual_)->setChecked(true);
    services().execDialog(*this);
    return OptGlobal_->isChecked();
}

}  // namespace tessaron::app
