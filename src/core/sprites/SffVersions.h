#pragma once

#include "core/sprites/SFF.h"

#include <cstdint>

// The versions of sprite file a list can be saved as, and the conversions
// between them. Each conversion says what it loses, one warning for each
// kind of loss.
namespace tessaron {

enum class SffVersion : std::uint8_t { V101, V200, V201 };

// "1.01", "2.00", "2.01".
const char* sffVersionText(SffVersion v);
// The version of the list: that it was read as, 1.01 for a new one.
SffVersion sffVersionOf(const TSFF& sff);

// Makes the list one of version v; nothing happens when it already is.
// To 1.01: every stored picture becomes PCX data (warning of dropped alpha,
// of true colour kept as 24-bit PCX and of palette table entries no sprite
// uses); the palette table goes. To 2.00 or 2.01 from 1.01: each sprite
// keeps the colours the display rules show for it right after opening, the
// distinct ones becoming the entries of the palette table; a global file's
// sprites that need a palette from outside show the grey ramp. Between 2.00
// and 2.01: the version bytes change (true colour cannot be saved as 2.00:
// the save says which sprite).
void ConvertSprites(TSFF& sff, SffVersion v, const SffWarningHandler& warn);

// Decodes every stored picture once and reports what is damaged in each,
// in the order of the sprites; shared data is named after its first record.
void CheckStoredPictures(const TSFF& sff, const SffWarningHandler& warn);

// The "same palette" flags of a list with stored pictures, as the v1 display
// rules need them to show each sprite with its own colours: a palettised
// sprite shares the previous palette where it shows the colours of the
// nearest sprite before it with a palette of its own; true-colour ones are
// marked too, so that the palette rules pass over them. A sprite showing
// another's stored picture (a link, or a record sharing its data) is a link
// where the display rules show it with that picture's colours, that is,
// where the palette found from its own place is the picture's; elsewhere
// it holds the picture itself (sprite 0 always).
void SettleSamePalettes(TSFF& sff);

}  // namespace tessaron
