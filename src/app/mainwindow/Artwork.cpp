/*
 * Loads the program's pictures from the Qt resources; an icon index picks the file name by
 * position.
 */
#include "app/mainwindow/Artwork.h"

namespace tessaron::app {

QImage Artwork::logo() { return QImage(":/artwork/Logo.bmp"); }

QImage Artwork::icon(int index) {
    static const char* const names[kIconCount] = {"MAINICON", "XAIR", "XCMD", "XCNS",
                                                  "XPAL",     "XSFF", "XSND", "XDEF"};
    // An index outside 0 to 7 gives a null image.
    if (index < 0 || index >= kIconCount)
        return {};
    return QImage(QString(":/artwork/%1.png").arg(names[index]));
}

}  // namespace tessaron::app
