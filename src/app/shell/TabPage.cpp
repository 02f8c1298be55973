/*
 * Lets a page close unless its DocumentFiles, if any, refuses.
 */
#include "app/shell/TabPage.h"

#include "app/shell/DocumentFiles.h"

namespace tessaron::app {

bool TabPage::mayClose() {
    DocumentFiles* files = documentFiles();
    return !files || files->mayLeave();
}

}  // namespace tessaron::app
