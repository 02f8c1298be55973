#pragma once

#include "common/Bytes.h"
#include "palettes/Palette.h"

#include <QString>

#include <span>
#include <string>
#include <string_view>

// Reading and writing a palette in its three stored forms: the palette block
// (entry 0 first, the tail of an 8-bit PCX), the ACT file (entries reversed)
// and the text palette (".pal"). Every load leaves the palette as it was when
// it throws.
namespace tessaron::palette {

inline constexpr std::size_t kBlockSize = 768;

// The palette becomes the last 768 bytes of the stream, read as a palette block.
void LoadFromStream(PaletteBlock& palette, std::span<const std::uint8_t> streamBytes);
// Appends the palette as a palette block (768 bytes, entry 0 first).
void SaveToStream(const PaletteBlock& palette, Bytes& out);

// By extension, without regard to case: ".pal" is a text palette; ".act" is an
// ACT file taken from the file's last 768 bytes; anything else (a PCX above
// all) gives its last 768 bytes as a palette block.
void LoadFromFile(PaletteBlock& palette, const QString& path);
// A text palette when the extension is ".pal", otherwise an ACT file.
void SaveToFile(const PaletteBlock& palette, const QString& path);

// The ACT form: the last 768 bytes of the data, entry 255 first.
void ReadAct(PaletteBlock& palette, std::span<const std::uint8_t> fileBytes);
Bytes WriteAct(const PaletteBlock& palette);

// The text form: a count of at most 256 on the first line, then one line of
// red, green and blue per entry. Entries the file does not list are black.
void ReadTextPalette(PaletteBlock& palette, std::string_view text);
std::string WriteTextPalette(const PaletteBlock& palette);

}  // namespace tessaron::palette
