#pragma once

#include "core/definition/IniFile.h"

#include <QString>

#include <array>
#include <string>
#include <vector>

namespace tessaron {

// The values of a character's DEF file: one text per key it reads, named
// after the key (lower case as the file writes it, a dot written as "_"),
// plus the palette list, and the file's own lines.
// A default-made definition is what the tab shows before the first "Novo" or
// reading: the "Novo" values, but no date.
struct TDefinition {
    std::string name;                       // [Info]
    std::string displayname;                // [Info]
    std::string versiondate;                // [Info]
    std::string mugenversion = "04,14,2001";  // [Info]
    std::string author;                     // [Info]
    std::string pal_defaults = "1,2,3,4,5";  // [Info] pal.defaults
    std::string sprite;                     // [Files]
    std::string sound;                      // [Files]
    std::string anim;                       // [Files]
    std::string cmd;                        // [Files]
    std::string cns;                        // [Files]
    std::string st;                         // [Files]
    // The engine reads its states from "st" and from "st0" to "st9" (of the
    // 1.0 release on); each may name a file of its own.
    std::string st0, st1, st2, st3, st4, st5, st6, st7, st8, st9;  // [Files]
    std::string stcommon;                   // [Files]
    std::vector<std::string> pal;           // [Files] pal1, pal2, …: one line per palette file
    std::string intro_storyboard;           // [Arcade] intro.storyboard
    std::string ending_storyboard;          // [Arcade] ending.storyboard

    // The lines of the file the definition was read from, as they stood. A
    // save writes the values into them, so that what the values do not hold
    // (other sections and keys, comments, the byte-order mark) stays where it
    // was. Empty for a definition read from no file or made by "Novo".
    IniFile lines;

    // The same document: the same values, and the same file when saved.
    bool operator==(const TDefinition& other) const;
};

// The values alone, whatever lines the definitions came from.
bool sameValues(const TDefinition& a, const TDefinition& b);

// One key of the definition, in reading and writing order. The palette keys
// are not in the table: they are "pal" + n, in [Files] after "stcommon".
struct DefinitionKey {
    const char* section;
    const char* key;
    std::string TDefinition::*field;
    const char* novoDefault;     // nullptr: today's date
    const char* missingDefault;  // nullptr: today's date
    bool quoted;                 // written between double quotes
    // Written only when it has a value or the file has the key: the keys the
    // engine's first releases did not know, so that a DEF that never named
    // them does not gain ten empty lines. A missing one is written after the
    // key before it in the table.
    bool onlyWhenUsed = false;
};

inline constexpr int kReadPalettes = 12;  // "pal1" to "pal12"
inline constexpr int kDefinitionKeys = 25;

const std::array<DefinitionKey, kDefinitionKeys>& definitionKeys();
// The engine versions offered for "mugenversion", in their order.
const std::array<const char*, 8>& mugenVersions();

// Today's date in the system's short date format.
std::string todayShortDate();

// "Novo": every field its default, no palettes, no lines.
void NovoDEF(TDefinition& def, const std::string& today = todayShortDate());

// Reads the file into def; never fails (a missing file gives the defaults for missing keys).
void OpenDEF(TDefinition& def, const QString& fileName, const std::string& today = todayShortDate());
// Takes the values from the lines, and keeps the lines.
void readDefinition(TDefinition& def, IniFile lines, const std::string& today);

// Writes def into the file. A definition with lines of its own is written
// into them and replaces the file, so that nothing read is lost; one without
// (made by "Novo") is written into the file's own lines, which stay. The save
// is atomic: on "Não foi possível gravar em %1." the file is as it was.
void WriteDEF(const TDefinition& def, const QString& fileName);
// The values written into ini, key by key: a key line that is there gets the
// new value in place and keeps its comment; a missing key or section is
// added; palette lines past the end of the list go.
void writeDefinition(const TDefinition& def, IniFile& ini);
// The text a save writes: the values written into the definition's own lines.
std::string definitionText(const TDefinition& def);

// The sections of the definition's lines that it does not read (the unknown
// ones, localized groups such as "ja.Info", and the repeats of its own),
// by name in file order: a save keeps them as they are.
std::vector<std::string> keptSections(const TDefinition& def);

}  // namespace tessaron
