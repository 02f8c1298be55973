#pragma once

#include "app/shell/MenuLayout.h"

#include <QHash>
#include <QList>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace tessaron::app {

// Builds the menus of the layout tables from the actions the windows and tabs
// publish (each action's objectName is the entry's name or handler). An entry
// nobody publishes yet is still shown, disabled. Captions, shortcuts and
// check marks come from the tables.
class MenuBuilder {
public:
    explicit MenuBuilder(QObject* owner) : owner_(owner) {}

    void publish(const QList<QAction*>& actions);
    QMenu* build(const MenuDef& menu, QWidget* parent);
    void fill(QMenuBar* bar, const std::vector<MenuDef>& menus);

private:
    QAction* actionFor(const MenuItemDef& item);

    QObject* owner_;
    QHash<QString, QAction*> actions_;
};

}  // namespace tessaron::app
