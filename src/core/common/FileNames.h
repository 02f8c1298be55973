#pragma once

#include <QString>

namespace tessaron {

// The name with the extension (".pcx") put after it, unless the name already
// ends with it, in any letter case: a user who typed "spr7.pcx" means that file.
QString withExtension(const QString& name, const QString& extension);

}  // namespace tessaron
