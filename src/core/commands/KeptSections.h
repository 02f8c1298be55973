#pragma once

#include "core/commands/TCMD.h"
#include "core/commands/TCNS.h"

#include <string>
#include <vector>

namespace tessaron {

// The sections of a command or constants file that its document does not
// read ([Remap], [Defaults], [Quotes], a second [Data], a block that did not
// read), by name in file order: a save keeps them as they are.
std::vector<std::string> keptSections(const TCMD& doc);
std::vector<std::string> keptSections(const TCNS& doc);

}  // namespace tessaron
