#pragma once

#include <QString>

#include <array>
#include <string>
#include <vector>

namespace tessaron {

class IniFile;

// The values of a character's DEF file, as the definition tab holds them: one
// text per field of the tab (named after the field), plus the palette list.
// A default-made definition is what the tab shows before the first "Novo" or
// reading: the "Novo" values, but no date.
struct TDefinition {
    std::string Edit1;                      // [Info] name
    std::string Edit2;                      // [Info] displayname
    std::string DataPicker;                 // [Info] versiondate
    std::string ComboBox1 = "04,14,2001";   // [Info] mugenversion
    std::string Edit3;                      // [Info] author
    std::string Edit4 = "1,2,3,4,5";        // [Info] pal.defaults
    std::string Edit5;                      // [Files] sprite
    std::string Edit6;                      // [Files] sound
    std::string Edit7;                      // [Files] anim
    std::string Edit8;                      // [Files] cmd
    std::string Edit9;                      // [Files] cns
    std::string Edit10;                     // [Files] st
    std::string Edit11;                     // [Files] stcommon
    std::vector<std::string> PaletasACT;    // [Files] pal1, pal2, …: one line per palette file
    std::string Edit12;                     // [Arcade] intro.storyboard
    std::string Edit13;                     // [Arcade] ending.storyboard

    bool operator==(const TDefinition&) const = default;
};

// One key of the definition, in reading and writing order. The palette keys
// are not in the table: they are "pal" + n, in [Files] after "stcommon".
struct DefinitionKey {
    const char* section;
    const char* key;
    std::string TDefinition::*field;
    const char* caption;         // the label of the field in the tab
    const char* novoDefault;     // nullptr: today's date
    const char* missingDefault;  // nullptr: today's date
    bool quoted;                 // written between double quotes
};

inline constexpr int kReadPalettes = 12;  // "pal1" to "pal12"
inline constexpr const char* kPaletasACTCaption = "Paletas ACT:         1 por linha.";

const std::array<DefinitionKey, 15>& definitionKeys();
// The list of ComboBox1, in its order.
const std::array<const char*, 8>& mugenVersions();

// Today's date in the system's short date format.
std::string todayShortDate();

// "Novo": every field its default, no palettes.
void NovoDEF(TDefinition& def, const std::string& today = todayShortDate());

// Reads the file into def; never fails (a missing file gives the defaults for missing keys).
void OpenDEF(TDefinition& def, const QString& fileName, const std::string& today = todayShortDate());
void readDefinition(TDefinition& def, const IniFile& ini, const std::string& today);

// Writes def into the file, keeping every other line of an existing file. The
// save is atomic: on "Não foi possível gravar em %1." the file is as it was.
void WriteDEF(const TDefinition& def, const QString& fileName);
void writeDefinition(const TDefinition& def, IniFile& ini);

}  // namespace tessaron
