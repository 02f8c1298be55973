#pragma once

#include "core/sprites/SFF.h"

class QIODevice;

namespace tessaron {

// Writes the list as an SFF v2 file of the version its header names (2.00
// or 2.01), in the layout the engine's tools write: the header, the palette
// list, the sprite list, the literal block (the palettes' colours, then the
// sprites' data) and the translated block, each piece right after the one
// before it, sprites' data in the order of the list.
//
// A stored picture is written with the bytes it was read with, once for all
// the records that show it; a record showing the picture an earlier record
// shows with the same palette is a link: to the record its own link names
// where a reader finds that picture there, else to the first such record.
// A sprite without data is a link to the sprite it shows when that comes
// before it; otherwise it holds that sprite's data, or links to an earlier
// record showing the same picture with the same palette. PCX data (a changed or new
// picture) is stored as the version allows (see SpriteEncoding.h), with the
// entry of the palette table that has its colours, a new entry where none
// has; the decoded pixels held meanwhile are bounded (Sff2ChangedPictures.h). Palette entries linked to an earlier entry stay links; identical
// colours are written once. True colour cannot be written as 2.00: Error
// names the sprite, and nothing is written.
//
// Once written, the list holds what it wrote: changed pictures are stored
// ones and new palette entries are in the table, so that saving again writes
// the same bytes.
void writeSff2(TSFF& sff, QIODevice& device);

}  // namespace tessaron
