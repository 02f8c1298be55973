#include "app/shell/NumberFields.h"

#include "core/common/Error.h"
#include "core/common/Messages.h"
#include "core/common/Numbers.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace tessaron::app {

namespace {

class NumericKeys : public QObject {
public:
    NumericKeys(QLineEdit* edit, bool decimal) : QObject(edit), edit_(edit), decimal_(decimal) {}
    void setDecimal(bool decimal) { decimal_ = decimal; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys that type nothing (arrows, Delete, Tab) and control keys pass;
        // of the typing keys, only digits and the minus sign do, and the
        // point in a decimal field that has none yet.
        if (text.isEmpty() || text[0] < QChar(' ') || (key->modifiers() & Qt::ControlModifier)) return false;
        if (text.size() != 1) return true;
        if (decimal_ && text[0] == '.') return edit_->text().contains('.');
        return !(text[0].isDigit() || text[0] == '-');
    }

private:
    QLineEdit* edit_;
    bool decimal_;
};

void setNumericKeys(QLineEdit* edit, bool decimal) {
    for (QObject* child : edit->children())
        if (auto* keys = dynamic_cast<NumericKeys*>(child)) {
            keys->setDecimal(decimal);
            return;
        }
    edit->installEventFilter(new NumericKeys(edit, decimal));
}

}  // namespace

void GrupoKeyPress(QLineEdit* edit) { setNumericKeys(edit, false); }
void EditKeyPressFloat(QLineEdit* edit) { setNumericKeys(edit, true); }

int wholeNumber(const QString& text) {
    const auto value = numbers::parseInt32(text.toStdString());
    if (!value) throw Error(Mensagens::tr("'%1' não é um valor inteiro válido.", "shell.notWhole").arg(text));
    return *value;
}

double decimalNumber(const QString& text) {
    const auto value = numbers::parseDouble(text.toStdString());
    if (!value) throw Error(Mensagens::tr("'%1' não é um valor de ponto flutuante válido.", "shell.notDecimal").arg(text));
    return *value;
}

}  // namespace tessaron::app
