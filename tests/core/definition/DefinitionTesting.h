#pragma once

#include "core/definition/Definition.h"
#include "core/definition/IniFile.h"

#include <string>

namespace tessaron::testing {

// The date the tests of the definition take for today.
inline const std::string kDefinitionToday = "22/12/2026";

// A definition read from the text, as OpenDEF reads a file.
inline TDefinition readDefinitionText(const std::string& text, const std::string& today = kDefinitionToday) {
    TDefinition def;
    readDefinition(def, IniFile(text), today);
    return def;
}

}  // namespace tessaron::testing
