#pragma once

#include "core/definition/Definition.h"

#include <string>

namespace tessaron::app {

// How the DEF tab shows one key of the definition: the object name of its
// field, the caption over it, and whether it stands as a row of a short
// caption and its field, in a block under the field before it.
struct DefinitionField {
    std::string TDefinition::*field;
    const char* objectName;
    const char* caption;
    bool row = false;
};

// The field of the definition member (every member of definitionKeys() has one).
const DefinitionField& definitionField(std::string TDefinition::*field);

inline constexpr const char* kPaletasACTCaption = "Paletas ACT:         1 por linha.";
// The caption over the block of the state files "st0" to "st9".
inline constexpr const char* kMoreStatesCaption = "Outros arquivos CNS(States):";

}  // namespace tessaron::app
