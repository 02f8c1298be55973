/*
 * Finds the help page by trying three places in order and returning the first that is a real file.
 */
#include "app/mainwindow/HelpPage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace tessaron::app {

QString helpPagePath() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString beside = programFolder + "/Ajuda/index.html";
    const QString candidates[] = {
        beside,
        programFolder + "/../share/tessaron/Ajuda/index.html",
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, "tessaron/Ajuda/index.html"),
    };
    for (const QString& path : candidates)
        if (!path.isEmpty() && QFileInfo(path).isFile())
            return QFileInfo(path).canonicalFilePath();
    return beside;
}

}  // namespace tessaron::app
