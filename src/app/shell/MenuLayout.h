#pragma once

#include <vector>

namespace tessaron::app {

struct MenuDef;

// One entry of a menu. caption "-" is a separator line. An entry's action is
// found by its name, or by its handler where it has no name of its own.
struct MenuItemDef {
    const char* caption;
    const char* handler = "";
    const char* name = "";
    const char* shortcut = "";
    bool checkedAtFirst = false;
    int tag = 0;
    const MenuDef* submenu = nullptr;

    const char* actionName() const { return *name ? name : handler; }
    bool isSeparator() const { return caption[0] == '-' && caption[1] == 0; }
};

struct MenuDef {
    const char* name;
    const char* caption;
    int tag;  // menus with a tag switch to tab tag - 1 when opened
    std::vector<MenuItemDef> items;
};

const std::vector<MenuDef>& mainMenuLayout();
// "Editar": the main window's and the CMD/CNS window's.
const MenuDef& editMenuLayout();
const MenuDef& popupMenu1Layout();
const MenuDef& palPopUpLayout();

}  // namespace tessaron::app
