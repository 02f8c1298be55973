#pragma once

#include "core/sounds/SND.h"

#include <string>

namespace tessaron {

// What the sound tab shows about a sound: nothing for a sound without data,
// "-" for data that is not a plain 44-byte-header WAV, otherwise its channels,
// rate, sample size and duration (two decimals, "." as the separator).
std::string SoundInfoText(const TSNDSound& sound);

}  // namespace tessaron
