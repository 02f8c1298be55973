#pragma once

#include "core/common/Bytes.h"
#include "core/palettes/Palette.h"
#include "core/sprites/SFF.h"

#include <QImage>

#include <memory>
#include <optional>

namespace tessaron {

// The workspace colour the sprite view starts with, under the pictures it
// draws (those with alpha show it through).
inline constexpr QRgb kDefaultWorkspaceColour = 0xFFC0C0C0;

// The main window's display state: the palette sprites are shown with, and
// whether it is held instead of being taken from the sprite list.
struct TSpriteDisplayState {
    Bytes DisplayPalette;  // a palette block, or empty
    bool HoldDisplayPalette = true;

    void setDisplayPalette(const PaletteBlock& block) { DisplayPalette.assign(block.begin(), block.end()); }
};

// Unless the palette is held: the palette of the nearest sprite at or before
// index that has data with its own palette (a stored palettised picture has
// the colours of its palette table entry); kept when there is none.
void FetchDisplayPalette(const TSFF& sff, int index, TSpriteDisplayState& state);

// What opening a sprite file does to the display state. True when a global
// file's sprite 0 has data without a palette: the user is then asked for a
// palette file, which becomes the display palette.
bool TakeOpeningPalette(const TSFF& sff, TSpriteDisplayState& state);

// The sprite whose data the sprite at index shows, by the one link rule of
// TSFF::ResolveLink; -1 when that sprite has no data (a dataless sprite 0 at
// the end of the chain), or the chain loops or leaves the list: no picture.
// Every place that shows, exports or crops a sprite's picture asks this.
// Throws Error for an index outside the list.
int ShownSpriteIndex(const TSFF& sff, int index);

// What the PCX data ShowSprite decodes is made of, without a copy: the
// first dataBytes bytes of the PCX data of the sprite shown (ShownSpriteIndex;
// -1: no picture), followed by the palette (none: the data keeps its own).
// A stored picture of an SFF v2 file always shows its own colours: the
// display palette rules are those of SFF v1. May fetch the display palette.
// Throws Error for an index outside the list.
struct ShownSpriteParts {
    int sprite = -1;
    std::shared_ptr<const Bytes> data;  // SpritePcxData of the sprite shown
    std::size_t dataBytes = 0;
    const Bytes* palette = nullptr;  // the state's display palette, while the state lives
};
ShownSpriteParts ShownSpriteSource(const TSFF& sff, int index, TSpriteDisplayState& state);

// The PCX data ShowSprite decodes for the sprite at index, its palette
// replaced or appended by the display palette (group 9000 sprites keep their
// own); none when the sprite shows no picture. May fetch the display palette.
// Throws Error for an index outside the list.
std::optional<Bytes> ShownSpriteData(const TSFF& sff, int index, TSpriteDisplayState& state);

// ShownSpriteData decoded: the sprite's pixels in the colours the display
// rules give it, every colour opaque (what cropping, the animations and the
// exports of palettised pictures take). A null image when the sprite shows
// no picture or its data cannot be decoded.
QImage ShownSpritePicture(const TSFF& sff, int index, TSpriteDisplayState& state);

// The picture ShowSprite puts in the view, drawn over the workspace colour:
// ShownSpritePicture with the alpha an SFF v2 file gives it. A stored
// true-colour picture has its own (StoredTrueColour, decoded once for the
// list); a stored palettised one of a 2.01 file has the alpha of its palette
// table entry in its colours. Pictures of PCX data and of 2.00 files stay
// opaque, colour 0 included. None when the sprite shows no picture; a null
// image when its data cannot be decoded. May fetch the display palette.
std::optional<QImage> SpriteViewPicture(const TSFF& sff, int index, TSpriteDisplayState& state);
// The same picture for the parts ShownSpriteSource gave (a sprite shown).
QImage SpriteViewPictureOf(const TSFF& sff, const ShownSpriteParts& parts);

// What "Salvar imagem" writes as PCX: the sprite's own data, with the
// display palette appended when it shares the previous palette. None for a
// sprite without data.
std::optional<Bytes> SpriteDataWithPalette(const TSFF& sff, int index, const TSpriteDisplayState& state);

// Where the palette tab takes a sprite's palette from ("Abrir da imagem
// atual"): a sprite that shares the previous palette is shown with the display
// palette, so that one, whether or not the sprite has data; otherwise the
// sprite's own data, whose last 768 bytes are its palette. None for a linked
// sprite. The caller reads the last 768 bytes (palette::LoadFromStream).
std::shared_ptr<const Bytes> SpritePaletteSource(const TSFF& sff, int index, const TSpriteDisplayState& state);

}  // namespace tessaron
