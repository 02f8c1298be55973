#include "shell/NumberFields.h"

#include "common/Error.h"
#include "common/Numbers.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace tessaron::app {

namespace {

class NumericKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys that type nothing (arrows, Delete, Tab) and control keys pass;
        // of the typing keys, only digits and the minus sign do.
        if (text.isEmpty() || text[0] < QChar(' ') || (key->modifiers() & Qt::ControlModifier)) return false;
        return !(text.size() == 1 && (text[0].isDigit() || text[0] == '-'));
    }
};

}  // namespace

void GrupoKeyPress(QLineEdit* edit) {
    edit->installEventFilter(new NumericKeys(edit));
}

int wholeNumber(const QString& text) {
    const auto value = numbers::parseInt32(text.toStdString());
    if (!value) throw Error("'" + text.toStdString() + "' não é um valor inteiro válido.");
    return *value;
}

}  // namespace tessaron::app
