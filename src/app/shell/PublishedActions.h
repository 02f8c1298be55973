#pragma once

#include <QAction>
#include <QList>

#include <initializer_list>
#include <utility>

namespace tessaron::app {

// The actions a window or tab publishes for its menu entries: one per
// handler, named after it, owned by and calling the owner.
template <class Owner>
QList<QAction*> publishActions(Owner* owner, std::initializer_list<std::pair<const char*, void (Owner::*)()>> handlers) {
    QList<QAction*> actions;
    for (const auto& [name, slot] : handlers) {
        auto* action = new QAction(owner);
        action->setObjectName(name);
        QObject::connect(action, &QAction::triggered, owner, slot);
        actions << action;
    }
    return actions;
}

}  // namespace tessaron::app
