#pragma once

#include "core/common/Messages.h"

#include <cstdint>
#include <span>

// What the engine itself expects of every character, from its documentation.
namespace tessaron::engine {

struct RequiredAction {
    std::int32_t number;
    MessageText description;  // "em pé", in the language in use by .text()
};

// The actions the engine's common states play, which every character's
// animation file must hold (the reserved action numbers not marked optional).
std::span<const RequiredAction> requiredActions();

// Sprite groups the engine shows by itself, without a frame of the character's
// animation file naming them: the portraits, and the standard get-hit sprites
// that other characters' throws show.
bool isEngineSpriteGroup(std::int32_t group);

}  // namespace tessaron::engine
