#pragma once

#include "core/common/Bytes.h"
#include "core/common/Messages.h"
#include "core/sprites/Sff2Data.h"
#include "core/sprites/Sff2Format.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QIODevice;

namespace tessaron {

class StoredPictures;

// One sprite of a sprite file: its 32-byte subfile header as fields, and its
// picture: PCX data, or the picture as an SFF v2 file stores it (V2Data, shown
// with the colours of palette table entry V2Palette). PCX data, where there
// is some, is the picture: an edit replaces the stored one by it. A sprite
// without either shows the picture of LinkIndex.
struct TSFFSprite {
    std::int32_t NextOffset = 0;
    std::int32_t DataLength = 0;
    std::int16_t AxisX = 0;
    std::int16_t AxisY = 0;
    std::uint16_t Group = 0;
    std::uint16_t ImageNo = 0;
    std::uint16_t LinkIndex = 0;
    std::uint8_t SamePalette = 0;
    std::uint8_t CommentLength = 0;
    std::array<std::uint8_t, 12> CommentChars{};
    std::optional<Bytes> PcxData;
    // Shared by the records that show one stored picture; never changed in place.
    std::shared_ptr<const Sff2Data> V2Data;
    std::uint16_t V2Palette = 0;

    bool hasData() const { return PcxData.has_value() || V2Data != nullptr; }
    // Whether the picture is the stored one of an SFF v2 file, not PCX data.
    bool isStored() const { return !PcxData && V2Data; }
    std::string comment() const;
    // Cut to 12 characters; the unused characters keep what they held.
    void setComment(std::string_view text);
};

inline constexpr std::size_t kSffHeaderSize = 512;
inline constexpr std::size_t kSubfileHeaderSize = 32;
inline constexpr std::size_t kPaletteBytes = 768;
inline constexpr std::uint16_t kPortraitGroup = 9000;

enum class PaletteType : std::uint8_t { Individual = 0, Global = 1 };

enum class DuplicateMode { Linked, Copy };

// Called with the text of each warning while a sprite file is read: a
// picture whose data is damaged, dropped alpha (once per file), a palette
// or link that leads nowhere. Reading goes on.
using SffWarningHandler = std::function<void(const std::string& text)>;

// The open sprite file. Records are held through pointers so that a window's
// reference to the current sprite survives inserts and moves.
class TSFF {
public:
    std::array<std::uint8_t, kSffHeaderSize> FileHeader{};
    std::vector<std::unique_ptr<TSFFSprite>> Sprites;

    // For a list read from an SFF v2 file: its palette table (see Sff2Palettes.h).
    std::vector<Sff2PaletteEntry> V2Palettes;
    // The stored pictures decoded as PCX data, shared by whoever shows them.
    std::shared_ptr<StoredPictures> Decoded;

    TSFF();
    ~TSFF();
    TSFF(TSFF&&) noexcept;
    TSFF& operator=(TSFF&&) noexcept;
    // A list of its own with the same header, sprites and palette table, to
    // be changed apart from this one; the decoded pictures are shared.
    TSFF copy() const;

    // Replaces the list with the file's sprites; SFF v2 files keep their
    // pictures as stored (see Sff2Reader.h). A file without the signature leaves the list empty
    // without an error (hasSignature tells); a damaged one throws Error and
    // keeps the sprites read before the damage. Memory: an SFF v1 file takes
    // its sprites' data and one record per sprite, read piece by piece; for
    // SFF v2 see Sff2Reader.h. Memory running out is an Error naming the file.
    void Load(const QString& fileName);
    void Load(const QString& fileName, const SffWarningHandler& warn);
    void Load(QIODevice& device);
    void Load(QIODevice& device, const SffWarningHandler& warn);
    // Writes the version the list was read as: SFF v1 for a v1 file or a new
    // list, SFF v2 of the same version for a v2 one (see Sff2Writer.h).
    // Atomic: a failed save leaves the old file whole.
    void Save(const QString& fileName);
    void Save(QIODevice& device);

    // Removes the palettes that the palette type makes unnecessary; false for
    // an empty list.
    bool StripPalettes(std::uint32_t& removedBytes);

    // The version of the file the list was last read from or saved to:
    // "1.01", "2.00", "2.01"; empty for a new list.
    std::string versionText() const;
    bool isFromV2() const;
    // Whether the header last read or written carries the "ElecbyteSpr" signature.
    bool hasSignature() const;

    PaletteType paletteType() const { return FileHeader[32] == 1 ? PaletteType::Global : PaletteType::Individual; }
    void setPaletteType(PaletteType t) { FileHeader[32] = std::uint8_t(t); }

    int count() const { return int(Sprites.size()); }
    TSFFSprite& sprite(int index);
    const TSFFSprite& sprite(int index) const;

    // The list operations; the current position is the window's, given here.
    //
    // A sprite without data shows the sprite its LinkIndex names, so every
    // insert, delete and move renumbers those links: each goes on naming the
    // sprite it named. Links that name no sprite stay off the list. A
    // position past 65535 cannot be named; a link to it is left as it was.
    int FindSprite(std::uint16_t group, std::uint16_t image) const;
    // The index whose picture the sprite at index shows: itself when it has
    // data or is sprite 0 (which ends every chain, with or without data), else
    // the resolution of its LinkIndex; -1 when the chain loops or leaves the
    // list (no picture). ShownSpriteIndex (SpriteDisplay.h) adds that a
    // dataless end shows nothing.
    int ResolveLink(int index) const;
    // A sprite made from the picture file (SpriteOfPicture, true colour kept
    // where the list keepsTrueColour) goes in right after currentPosition
    // (clamped to the list).
    TSFFSprite& InsertSprite(int currentPosition, const QString& pictureFile = {});
    // The sprites go in at at, in their order; their own links already name
    // positions of the list they make.
    void InsertSprites(int at, std::vector<TSFFSprite> sprites);
    // Takes out the n sprites at at, which no other sprite links to: the
    // inverse of InsertSprites.
    void RemoveSprites(int at, int n);
    // The sprites without data that show the sprite at index through their
    // own link (sprite 0 ends every chain, so it is never one of them).
    std::vector<int> LinkedTo(int index) const;
    // The sprites LinkedTo(index) keep their picture: when the deleted sprite
    // has data, the first of them takes a copy of it with its palette flag
    // and the others link to that first one; when it has none, they all take
    // its link.
    void DeleteSprite(int index);
    TSFFSprite& DuplicateSprite(int index, DuplicateMode mode);
    void MoveSprite(int from, int to);

    // "Novo": one sprite, every field 0, no data, individual palettes.
    void reset();
};

// The refusal of a file without the signature, for those that need sprites.
std::string notSpriteFileText(const QString& path);

// Shown by the window when a file yields no sprites and a new list is started.
inline constexpr MessageText kNoSpritesText = QT_TRANSLATE_NOOP3("Mensagens", "O arquivo não contém nenhum sprite.", "sprites.noSprites");
inline constexpr MessageText kCannotDuplicateText =
    QT_TRANSLATE_NOOP3("Mensagens", "Não foi possível duplicar este sprite.", "sprites.cannotDuplicate");
inline constexpr MessageText kNotFoundText = QT_TRANSLATE_NOOP3("Mensagens", "Este Sprite não pode ser localizado.", "sprites.notFound");

}  // namespace tessaron
