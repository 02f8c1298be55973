#pragma once

#include "Json.h"
#include "core/definition/Definition.h"

namespace tessaron::cli {

// The definition's values by their DEF keys, the palettes as one list
// (defined in def.cpp; "def info" and "char info" print it).
Json definitionJson(const TDefinition& def);

}  // namespace tessaron::cli
