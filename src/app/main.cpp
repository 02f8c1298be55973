/*
 * Creates the Qt application, then lets Startup::run supply the exit code.
 */
#include "app/mainwindow/Startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return tessaron::app::Startup::run(app);
}
