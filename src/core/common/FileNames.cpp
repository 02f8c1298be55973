#include "core/common/FileNames.h"

#include <QFileInfo>

namespace tessaron {

QString withExtension(const QString& name, const QString& extension) {
    // A file named only by the extension (".wav") is a hidden file of that name, not that extension.
    const QString file = QFileInfo(name).fileName();
    return file.size() > extension.size() && file.endsWith(extension, Qt::CaseInsensitive) ? name : name + extension;
}

}  // namespace tessaron
