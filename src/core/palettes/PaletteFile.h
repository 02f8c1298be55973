#pragma once

#include "core/common/Bytes.h"
#include "core/palettes/Palette.h"

#include <QString>

#include <span>
#include <string>
#include <string_view>

// Reading and writing a palette in its stored forms: the palette block (entry
// 0 first, the tail of an 8-bit PCX), the ACT file (entries reversed), the
// text palette (".pal") and, for reading and on request for writing, the
// JASC-PAL and RIFF palettes of other tools. Every load leaves the palette as
// it was when it throws.
namespace tessaron::palette {

inline constexpr std::size_t kBlockSize = 768;

// The palette becomes the last 768 bytes of the stream, read as a palette block.
void LoadFromStream(PaletteBlock& palette, std::span<const std::uint8_t> streamBytes);
// Appends the palette as a palette block (768 bytes, entry 0 first).
void SaveToStream(const PaletteBlock& palette, Bytes& out);

// A file that begins as a JASC-PAL or a RIFF palette is read as one, whatever
// its name. Otherwise by extension, without regard to case: ".pal" is a text
// palette; ".act" is an ACT file taken from the file's last 768 bytes;
// anything else (a PCX above all) gives its last 768 bytes as a palette block.
void LoadFromFile(PaletteBlock& palette, const QString& path);

// Whether a file of this name is written as a text palette: ".pal", without
// regard to case.
bool IsTextPaletteName(const QString& path);

// The text form written for ".pal": our own count-first form, or JASC-PAL.
enum class TextForm { Counted, Jasc };
// A text palette in that form when the extension is ".pal", otherwise an ACT file.
void SaveToFile(const PaletteBlock& palette, const QString& path, TextForm form = TextForm::Counted);

// The ACT form: the last 768 bytes of the data, entry 255 first.
void ReadAct(PaletteBlock& palette, std::span<const std::uint8_t> fileBytes);
Bytes WriteAct(const PaletteBlock& palette);

// The text form: a count of at most 256 on the first line, then one line of
// red, green and blue per entry. Entries the file does not list are black.
void ReadTextPalette(PaletteBlock& palette, std::string_view text);
std::string WriteTextPalette(const PaletteBlock& palette);

}  // namespace tessaron::palette
