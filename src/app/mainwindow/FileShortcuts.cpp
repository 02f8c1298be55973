/*
 * Moves the file shortcuts to the active tab's menu whenever follow is told of a tab. Other menus
 * lose theirs, because Qt treats a key shared by several enabled actions as ambiguous and triggers
 * none.
 */
#include "app/mainwindow/FileShortcuts.h"

#include "app/mainwindow/TabIndex.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tessaron::app {

FileShortcuts::FileShortcuts(QMenuBar& menus, QObject* parent) : QObject(parent), menus_(menus) {}

void FileShortcuts::follow(int tabIndex) {
    static const struct { const char* caption; const char* key; } entries[] = {
        {"Novo", "Ctrl+N"}, {"Abrir...", "Ctrl+O"}, {"Salvar...", "Ctrl+S"},
    };
    const int kindTab = tabIndex == SFFOrgIndex ? SFFTabIndex : tabIndex;
    for (QAction* entry : menus_.actions()) {
        const QMenu* menu = entry->menu();
        // The tag is the tab index plus one: tag 3 means tab 2, and 0 means no tab.
        const int tag = menu ? menu->property("tag").toInt() : 0;
        if (tag <= 0) continue;
        for (QAction* action : menu->actions())
            for (const auto& e : entries)
                if (action->text() == QLatin1String(e.caption))
                    action->setShortcut(tag - 1 == kindTab ? QKeySequence(e.key) : QKeySequence());
    }
}

}  // namespace tessaron::app
