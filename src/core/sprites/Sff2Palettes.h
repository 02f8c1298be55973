#pragma once

#include "core/sprites/Image.h"
#include "core/sprites/SFF.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The palette table of a list read from an SFF v2 file (TSFF::V2Palettes):
// what each entry shows, and the edits of the table.
namespace tessaron {

using PaletteColours = std::array<std::uint8_t, kPaletteBytes>;  // red, green, blue per colour

// The 256 colours entry index shows (its own, or those of the entry its
// links end at; colours it does not state are black); none for an entry that
// is not there or whose links loop or lead nowhere.
std::optional<PaletteColours> paletteColours(const std::vector<Sff2PaletteEntry>& table, std::size_t index);
// The same, with the grey ramp of a missing palette where there is none.
PaletteColours paletteColoursOrGrey(const std::vector<Sff2PaletteEntry>& table, std::size_t index);

// The alpha byte of each colour entry index shows (its links followed); 255
// for colours it does not state.
std::array<std::uint8_t, 256> paletteAlpha(const std::vector<Sff2PaletteEntry>& table, std::size_t index);

// The 256 colours of an 8-bit picture.
PaletteColours pictureColours(const TImage& picture);

// The entry of table with colours c: preferred when it has them, else the
// first that has, else a new one at the end (group 1, the next item), whose
// alpha is that of a file of version 2.minor: 2.01's colour 0 transparent
// and the others opaque, 0 in 2.00. Throws Error when the table is full.
std::uint16_t FindOrAddPalette(std::vector<Sff2PaletteEntry>& table, std::uint16_t preferred, const PaletteColours& c,
                               std::uint8_t minor);

// "group,item", as the table's entries are named to the user.
QString paletteEntryName(const Sff2PaletteEntry& entry);

// The sprites whose stored picture shows entry index.
std::vector<int> SpritesUsingPalette(const TSFF& sff, std::size_t index);
// For each entry of the table, in its order, the sprites that show its
// colours: those whose stored palettised picture shows it, and those without
// data that show such a picture through their links (TSFF::ResolveLink).
std::vector<std::vector<int>> PaletteUsers(const TSFF& sff);

// Group and item of a new entry: group 1 and the item after the highest of
// group 1 (the lowest free one when that is 65535).
std::pair<std::uint16_t, std::uint16_t> NewPaletteNumber(const std::vector<Sff2PaletteEntry>& table);
// The 256 colours rgb with the alpha of a new entry of the list's version
// (see FindOrAddPalette), four bytes each.
Bytes NewPaletteColours(const TSFF& sff, const PaletteColours& rgb);
// The colours entry index takes when the red, green and blue it shows become
// rgb (a palette block), four bytes each: as many as it shows now, or up to
// the last colour of rgb that is not black where that lies further (an entry
// shows black for the colours it does not state); each colour keeps the
// alpha byte it shows, a new one takes that of a new entry. Throws Error for
// an entry that is not there.
Bytes EditedPaletteColours(const TSFF& sff, std::size_t index, const PaletteColours& rgb);

// Gives entry index colours of its own, four bytes each (red, green, blue,
// alpha), at most 256: a linked entry stops being linked. Throws Error for an
// entry that is not there or colours that are not whole.
void SetPaletteColours(TSFF& sff, std::size_t index, std::span<const std::uint8_t> rgba);
// Adds an entry with those colours at the end of the table; its index.
std::size_t AddPalette(TSFF& sff, std::uint16_t group, std::uint16_t item, std::span<const std::uint8_t> rgba);
// Takes entry index out of the table. Entries linked to it take its colours;
// the sprites and links naming later entries go on naming them. Throws Error
// while a sprite uses it, naming the entry by its group and item.
void DeletePalette(TSFF& sff, std::size_t index);
// The sprite at index shows its stored picture with entry palette. Throws
// Error for an entry that is not there or a sprite without stored picture.
void SetSpritePalette(TSFF& sff, int index, std::uint16_t palette);

}  // namespace tessaron
