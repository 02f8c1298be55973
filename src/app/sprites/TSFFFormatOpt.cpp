#include "app/sprites/TSFFFormatOpt.h"

#include "app/shell/DialogButtons.h"
#include "app/shell/Services.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <initializer_list>
#include <tuple>

namespace tessaron::app {

namespace {

constexpr int kWidth = 313, kHeight = 232, kMargin = 12, kIndent = 32, kVersionGap = 12;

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
    // The versions are a choice of their own, apart from the palette format's.
    versionGroup_ = new QButtonGroup(this);
    for (const SffVersion v : {SffVersion::V101, SffVersion::V200, SffVersion::V201}) {
        const QString number = sffVersionText(v);
        auto* button = new QRadioButton("SFF v" + number, this);
        button->setObjectName("OptVersion" + QString(number).remove('.'));
        versionGroup_->addButton(button);
        versions_[std::size_t(v)] = button;
        connect(button, &QRadioButton::toggled, this, &TSFFFormatOpt::versionChecked);
    }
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
    versions_[0]->setChecked(true);
    layOut();
}

// Each text gets the lines it needs at the dialog's width, so that none is
// cut in any language or at any font size; the versions stand side by side
// as far as they fit. The dialog grows only when its own size is too small.
void TSFFFormatOpt::layOut() {
    const int textWidth = kWidth - kIndent - kMargin, lineWidth = kWidth - 2 * kMargin;
    int y = 10;
    auto place = [&y](QWidget* w, int x, int width, int height, int gap) {
        w->setGeometry(x, y, width, height);
        y += height + gap;
    };
    place(title_, kMargin, lineWidth, title_->sizeHint().height(), 8);
    int x = kMargin, rowHeight = 0;
    for (QRadioButton* v : versions_) {
        const QSize size = v->sizeHint();
        if (x > kMargin && x + size.width() > kMargin + lineWidth) {
            y += rowHeight + 2;
            x = kMargin;
        }
        v->setGeometry(x, y, std::min(size.width(), lineWidth), size.height());
        x += size.width() + kVersionGap;
        rowHeight = std::max(rowHeight, size.height());
    }
    y += rowHeight + 10;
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

SffVersion TSFFFormatOpt::checkedVersion() const {
    for (const SffVersion v : {SffVersion::V200, SffVersion::V201})
        if (OptVersion(v)->isChecked()) return v;
    return SffVersion::V101;
}

void TSFFFormatOpt::versionChecked() {
    const bool v1 = checkedVersion() == SffVersion::V101;
    for (QWidget* w : std::initializer_list<QWidget*>{OptGlobal_, globalText_, OptIndividual_, individualText_})
        w->setEnabled(v1);
}

std::optional<TSFFFormatOpt::Choice> TSFFFormatOpt::askFormat(SffVersion version, bool global) {
    OptVersion(version)->setChecked(true);
    (global ? OptGlobal_ : OptIndividual_)->setChecked(true);
    layOut();
    if (services().execDialog(*this) != QDialog::Accepted) return std::nullopt;
    return Choice{checkedVersion(), OptGlobal_->isChecked()};
}

}  // namespace tessaron::app
