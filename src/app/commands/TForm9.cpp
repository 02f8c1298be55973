#include "commands/TForm9.h"

namespace tessaron::app {

TForm9::TForm9(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("TForm9");
    setWindowTitle("CMD/CNS Editor");
    // Closing this window alone never ends the program; the main window does.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(640, 480);
}

}  // namespace tessaron::app
