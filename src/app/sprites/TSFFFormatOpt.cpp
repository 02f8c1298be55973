#include "app/sprites/TSFFFormatOpt.h"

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

constexpr int kWidth = 313, kHeight = 232, kMargin = 12, kIndent = 32;

QLabel* explanation(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

TSFFFormatOpt::TSFFFormatOpt(QWidget* parent) : QDialog(parent) {
    setObjectName("TSFFFormatOpt");
    setWindowTitle("Sprite File Format");
    title_ = new QLabel(QString::fromUtf8("Escolha um dos formatos de gravação:"), this);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    OptGlobal_ = new QRadioButton("Paleta Global.", this);
    OptGlobal_->setObjectName("OptGlobal");
    globalText_ = explanation("É usada para Chars, indica que será usada uma paleta para todas as imagens.", this);
    OptIndividual_ = new QRadioButton("Paletas individuais.", this);
    OptIndividual_->setObjectName("OptIndividual");
    individualText_ = explanation("É usado para Stages, Intros, Endings, Efeitos de luta e sprites de Menu, indica que "
                                  "será usada a paleta da própria imagem ou de uma imagem anterior que tenha paleta "
                                  "própria.",
                                  this);
    std::tie(ok_, cancel_) = makeOkAndCancel(this, "OK", "Cancelar");
    layOut();
}

// Each text gets the lines it needs at the dialog's width, so that none is
// cut in any language or at any font size; the dialog grows only when its
// own size is too small.
void TSFFFormatOpt::layOut() {
    const int textWidth = kWidth - kIndent - kMargin, lineWidth = kWidth - 2 * kMargin;
    int y = 10;
    auto place = [&y](QWidget* w, int x, int width, int height, int gap) {
        w->setGeometry(x, y, width, height);
        y += height + gap;
    };
    place(title_, kMargin, lineWidth, title_->sizeHint().height(), 8);
    place(OptGlobal_, kMargin, lineWidth, OptGlobal_->sizeHint().height(), 2);
    place(globalText_, kIndent, textWidth, globalText_->heightForWidth(textWidth), 12);
    place(OptIndividual_, kMargin, lineWidth, OptIndividual_->sizeHint().height(), 2);
    place(individualText_, kIndent, textWidth, individualText_->heightForWidth(textWidth), 12);
    const int buttonHeight = std::max(25, ok_->sizeHint().height());
    const int height = std::max(kHeight, y + buttonHeight + 12);
    placeButtonRow(ok_, cancel_, kWidth, height - buttonHeight - 12);
    setFixedSize(kWidth, height);
}

void TSFFFormatOpt::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) layOut();
}

std::optional<bool> TSFFFormatOpt::askGlobal(bool global) {
    (global ? OptGlobal_ : OptIndividual_)->setChecked(true);
    layOut();
    if (services().execDialog(*this) != QDialog::Accepted) return std::nullopt;
    return OptGlobal_->isChecked();
}

}  // namespace tessaron::app
