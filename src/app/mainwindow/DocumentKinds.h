#pragma once

#include "app/mainwindow/TabIndex.h"
#include "core/definition/DocumentKind.h"

namespace tessaron::app {

// Where the windows keep a kind of file: the main window's tab of its
// document (-1: the CMD/CNS window holds it), and the position of its icon
// in the artwork list.
struct DocumentKindPlace {
    int tab;
    int iconIndex;
};

constexpr DocumentKindPlace placeOf(DocumentKind kind) {
    switch (kind) {
    case DocumentKind::None: break;
    case DocumentKind::SFF: return {SFFTabIndex, 5};
    case DocumentKind::SND: return {SNDTabIndex, 6};
    case DocumentKind::AIR: return {AIRTabIndex, 1};
    case DocumentKind::ACT: return {ACTTabIndex, 4};
    case DocumentKind::CMD: return {-1, 2};
    case DocumentKind::CNS: return {-1, 3};
    case DocumentKind::DEF: return {DEFTabIndex, 7};
    }
    return {-1, 0};
}

}  // namespace tessaron::app
