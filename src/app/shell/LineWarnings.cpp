#include "shell/LineWarnings.h"

#include "shell/Services.h"

namespace tessaron::app {

text::WarningHandler lineWarnings(QWidget* parent) {
    return [parent](int line) {
        showMessage(parent, QString::fromUtf8("Aviso:\r\n\r\nHá um erro na linha %1.\r\nO erro será ignorado.").arg(line));
    };
}

}  // namespace tessaron::app
