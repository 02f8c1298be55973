#include "app/sprites/TDuplicarSprDlg.h"

#include "app/shell/DialogButtons.h"
#include "app/shell/Services.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <tuple>

namespace tessaron::app {

namespace {
constexpr int kWidth = 276, kHeight = 122, kMargin = 10;
}

TDuplicarSprDlg::TDuplicarSprDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TDuplicarSprDlg");
    setWindowTitle("Duplicar sprite");
    title_ = new QLabel(QString::fromUtf8("Escolha uma das opções de duplicação:"), this);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    Rb1_ = new QRadioButton("Duplicar as informações e linkar a  imagem.", this);
    Rb1_->setObjectName("Rb1");
    Rb1_->setChecked(true);
    Rb2_ = new QRadioButton("Duplicar as informações e a imagem.", this);
    Rb2_->setObjectName("Rb2");
    std::tie(ok_, cancel_) = makeOkAndCancel(this, "OK", "Cancelar");
    layOut();
}

// The dialog keeps its size unless a caption needs more: then it is as wide
// as the widest caption, so that none is cut.
void TDuplicarSprDlg::layOut() {
    const int captions = std::max({title_->sizeHint().width(), Rb1_->sizeHint().width(), Rb2_->sizeHint().width()});
    const int width = std::max(kWidth, captions + 2 * kMargin);
    const int line = std::max(20, Rb1_->sizeHint().height());
    title_->setGeometry(kMargin, 8, width - 2 * kMargin, std::max(18, title_->sizeHint().height()));
    Rb1_->setGeometry(kMargin, 32, width - 2 * kMargin, line);
    Rb2_->setGeometry(kMargin, 32 + line + 2, width - 2 * kMargin, line);
    const int bottom = placeButtonRow(ok_, cancel_, width, 32 + 2 * line + 12);
    setFixedSize(width, std::max(kHeight, bottom + 11));
}

void TDuplicarSprDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) layOut();
}

int TDuplicarSprDlg::choose() {
    layOut();
    if (services().execDialog(*this) != QDialog::Accepted) return 0;
    return Rb2_->isChecked() ? 2 : 1;
}

}  // namespace tessaron::app
