#include "app/animations/FrameTransformFields.h"

#include "app/animations/AIRTab.h"
#include "app/documents/AnimationDocument.h"
#include "app/shell/Controls.h"
#include "app/shell/NumberFields.h"
#include "app/shell/Services.h"
#include "core/common/Error.h"
#include "core/common/Messages.h"

#include <QCheckBox>
#include <QLineEdit>

#include <charconv>
#include <cmath>

namespace tessaron::app {

namespace {

QString numberText(const std::optional<float>& v) {
    if (!v) return {};
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, *v);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

// An empty field gives no value; other text must be a number a float holds.
std::optional<float> fieldValue(QLineEdit* e) {
    const QString text = e->text().trimmed();
    if (text.isEmpty()) return std::nullopt;
    const double v = decimalNumber(text);
    // Beyond what a float holds: no number the engine reads either.
    if (!std::isfinite(float(v)))
        throw Error(Mensagens::tr("'%1' não é um valor de ponto flutuante válido.", "shell.notDecimal").arg(text));
    return float(v);
}

void setText(QLineEdit* e, const QString& text) {
    if (e->text() != text) e->setText(text);
}

}  // namespace

FrameTransformFields::FrameTransformFields(AIRTab& tab, int top) : QObject(&tab), tab_(tab) {
    controls::caption("Escala X:", 8, top + 3, &tab);
    FrameEscalaX_ = controls::edit("FrameEscalaX", QRect(64, top, 42, 21), &tab);
    controls::caption("Escala Y:", 112, top + 3, &tab);
    FrameEscalaY_ = controls::edit("FrameEscalaY", QRect(167, top, 50, 21), &tab);
    controls::caption("Ângulo:", 8, top + 29, &tab);
    FrameAngulo_ = controls::edit("FrameAngulo", QRect(64, top + 26, 42, 21), &tab);
    FrameAngulo_->setToolTip(QString::fromUtf8("Graus, no sentido anti-horário, em torno do eixo."));
    for (QLineEdit* e : {FrameEscalaX_, FrameEscalaY_, FrameAngulo_}) {
        EditKeyPressFloat(e);
        connect(e, &QLineEdit::editingFinished, this, &FrameTransformFields::UpdateExitEscala);
    }
    controls::caption("Interpolar:", 8, top + 55, &tab);
    static constexpr const char* names[] = {"FrameInterpOffset", "FrameInterpBlend", "FrameInterpEscala",
                                            "FrameInterpAngulo"};
    static constexpr const char* captions[] = {"Offset", "Blend", "Escala", "Ângulo"};
    for (int bit = 0; bit < 4; ++bit) {
        const QRect at(bit % 2 ? 112 : 8, top + 74 + (bit / 2) * 22, 104, 19);
        QCheckBox* c = controls::checkBox(names[bit], captions[bit], at, &tab);
        c->setToolTip(QString::fromUtf8("O frame anterior se move até este frame durante o seu tempo."));
        connect(c, &QCheckBox::clicked, this, &FrameTransformFields::FrameInterpClick);
        FrameInterp_[std::size_t(bit)] = c;
    }
    bottom_ = top + 118;
}

void FrameTransformFields::show(const TAIRFrame& f) {
    setText(FrameEscalaX_, numberText(f.XScale));
    setText(FrameEscalaY_, numberText(f.YScale));
    setText(FrameAngulo_, numberText(f.Angle));
    for (int bit = 0; bit < 4; ++bit) FrameInterp_[std::size_t(bit)]->setChecked((f.Interpolate >> bit) & 1);
}

void FrameTransformFields::UpdateExitEscala() {
    const int a = tab_.currentAction(), f = tab_.currentFrame();
    if (a < 0 || f < 0) return;
    AnimationDocument::FrameTransform t;
    try {
        t.xScale = fieldValue(FrameEscalaX_);
        t.yScale = fieldValue(FrameEscalaY_);
        t.angle = fieldValue(FrameAngulo_);
    } catch (const std::exception& e) {
        showError(tab_.window(), e);
        return;
    }
    tab_.animation().setFrameTransform(a, f, t);
    tab_.ShowFrame(std::uint16_t(tab_.framePosition()));
}

void FrameTransformFields::FrameInterpClick() {
    const int a = tab_.currentAction(), f = tab_.currentFrame();
    if (a < 0 || f < 0) return;
    std::uint8_t flags = 0;
    for (int bit = 0; bit < 4; ++bit)
        if (FrameInterp_[std::size_t(bit)]->isChecked()) flags |= std::uint8_t(1u << bit);
    tab_.animation().setInterpolation(a, f, flags);
    tab_.ShowFrame(std::uint16_t(tab_.framePosition()));
}

}  // namespace tessaron::app
