#include "app/shell/MenuBuilder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tessaron::app {

void MenuBuilder::publish(const QList<QAction*>& actions) {
    for (QAction* action : actions)
        actions_.insert(action->objectName(), action);
}

QAction* MenuBuilder::actionFor(const MenuItemDef& item) {
    const QString name = QString::fromUtf8(item.actionName());
    QAction* action = actions_.value(name);
    if (!action) {
        action = new QAction(owner_);
        action->setObjectName(name);
        action->setEnabled(false);
        actions_.insert(name, action);
    }
    action->setText(QString::fromUtf8(item.caption));
    action->setProperty("handler", QString::fromUtf8(item.handler));
    // "A; B": the first is shown, both work.
    if (*item.shortcut)
        action->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(item.shortcut)));
    if (item.tag)
        action->setProperty("tag", item.tag);
    if (item.checkedAtFirst) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    return action;
}

QMenu* MenuBuilder::build(const MenuDef& def, QWidget* parent) {
    auto* menu = new QMenu(QString::fromUtf8(def.caption), parent);
    menu->setObjectName(QString::fromUtf8(def.name));
    if (def.tag)
        menu->setProperty("tag", def.tag);
    for (const MenuItemDef& item : def.items) {
        if (item.isSeparator()) {
            menu->addSeparator();
        } else if (item.submenu) {
            QMenu* sub = build(*item.submenu, menu);
            sub->setTitle(QString::fromUtf8(item.caption));
            menu->addMenu(sub);
        } else {
            menu->addAction(actionFor(item));
        }
    }
    return menu;
}

void MenuBuilder::fill(QMenuBar* bar, const std::vector<MenuDef>& menus) {
    for (const MenuDef& def : menus)
        bar->addMenu(build(def, bar));
}

}  // namespace tessaron::app
