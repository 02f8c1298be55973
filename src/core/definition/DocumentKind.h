#pragma once

#include "core/definition/CharacterFiles.h"

#include <QString>

#include <array>
#include <string_view>

namespace tessaron {

// The kinds of document the editor opens, each known by its file's
// extension. (The size bound a reader applies is a SizeClass, of FileLimits.h.)
enum class DocumentKind { None, SFF, SND, ACT, AIR, DEF, CMD, CNS };

struct DocumentKindRow {
    DocumentKind kind;
    std::string_view name;       // in capitals: "SFF"; also the name of its list of recent files
    std::string_view extension;  // in small letters, without the point
    CharacterFileKind role;      // what a file of the kind is to a character
};

// One row per kind, in the order the desktop's associations are written.
inline constexpr std::array<DocumentKindRow, 7> kDocumentKinds{{
    {DocumentKind::SFF, "SFF", "sff", CharacterFileKind::Sprites},
    {DocumentKind::SND, "SND", "snd", CharacterFileKind::Sounds},
    {DocumentKind::AIR, "AIR", "air", CharacterFileKind::Animations},
    {DocumentKind::ACT, "ACT", "act", CharacterFileKind::Palette},
    {DocumentKind::CMD, "CMD", "cmd", CharacterFileKind::Commands},
    {DocumentKind::CNS, "CNS", "cns", CharacterFileKind::Constants},
    {DocumentKind::DEF, "DEF", "def", CharacterFileKind::Definition},
}};

// The row of a kind; kind must not be None.
const DocumentKindRow& documentKindRow(DocumentKind kind);
// The kind an extension (without the point, in any case) stands for.
DocumentKind documentKindOfExtension(std::string_view extension);
// The kind of a file by its name: only the last extension counts, so that
// "kfm.v2.sff" is a sprite file and "kfm.sff.bak" none.
DocumentKind documentKindOfName(const QString& fileName);
// The kind of the files that have the role in a character: the states files
// are constants files, the storyboards definitions.
DocumentKind documentKindOf(CharacterFileKind role);

}  // namespace tessaron
