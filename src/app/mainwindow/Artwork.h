#pragma once

#include <QIcon>
#include <QImage>

namespace tessaron::app {

// The program's own pictures, kept as resources.
struct Artwork {
    // Icons in the order the associations count them.
    enum : int { kMainIcon = 0, kAir, kCmd, kCns, kPalette, kSff, kSnd, kDef, kIconCount };

    static QImage logo();  // 475 x 200, 256 colours
    static QImage icon(int index);
    static QIcon windowIcon() { return QIcon(QPixmap::fromImage(icon(kMainIcon))); }
};

}  // namespace tessaron::app
