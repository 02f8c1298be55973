#include "app/shell/DialogButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tessaron::app {

std::pair<QPushButton*, QPushButton*> makeOkAndCancel(QDialog* dialog, const QString& okText, const QString& cancelText) {
    auto* ok = new QPushButton(okText, dialog);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    auto* cancel = new QPushButton(cancelText, dialog);
    cancel->setObjectName("CancelBtn");
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {ok, cancel};
}

int placeButtonRow(QPushButton* ok, QPushButton* cancel, int dialogWidth, int y) {
    const int width = std::max({75, ok->sizeHint().width(), cancel->sizeHint().width()});
    const int height = std::max(25, ok->sizeHint().height());
    ok->setGeometry(dialogWidth / 2 - 6 - width, y, width, height);
    cancel->setGeometry(dialogWidth / 2 + 6, y, width, height);
    return y + height;
}

void placeOverOkAndCancel(QDialog* dialog, QWidget* content, const QString& okText, const QString& cancelText) {
    auto [ok, cancel] = makeOkAndCancel(dialog, okText, cancelText);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(dialog);
    column->addWidget(content, 1);
    column->addLayout(buttons);
}

}  // namespace tessaron::app
