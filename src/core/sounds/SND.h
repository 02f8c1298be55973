#pragma once

#include "core/common/Bytes.h"

#include <QString>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tessaron {

// One sound of a sound file: its 16-byte subfile header as it lies in the file
// and the complete bytes of its WAV file.
struct TSNDSound {
    std::uint32_t NextOffset = 0;  // as read; recomputed on every save
    std::uint32_t Length = 0;      // as read; recomputed on every save
    std::int32_t Group = 0;
    std::int32_t Sample = 0;
    std::optional<Bytes> Data;     // none for a sound without data

    bool HasData() const { return Data.has_value(); }
};

// A sound file (SND): a 512-byte header and a chain of subfiles, read into an
// ordered list of sounds and written back.
class TSND {
public:
    static constexpr std::size_t kHeaderSize = 512;
    static constexpr std::size_t kSubfileHeaderSize = 16;

    std::array<std::uint8_t, kHeaderSize> Header{};  // as last read or written
    std::vector<TSNDSound> Sounds;

    // Replaces the list by the sounds of the file. Returns false, with the list
    // left empty, when the file does not carry the "ElecbyteSnd" signature.
    // Throws Error when the file cannot be read or is damaged; the sounds read
    // before the damage stay in the list. Memory: the sounds' bytes and one
    // small record per sound, whatever the header says.
    bool LoadFromFile(const QString& path);
    bool LoadFromBytes(std::span<const std::uint8_t> file);

    // Rebuilds the header and every sound's next offset and length, then writes
    // the file atomically.
    void SaveToFile(const QString& path);
    Bytes SaveToBytes();
};

// The refusal of a file without the signature, for those that need sounds.
std::string notSoundFileText(const QString& path);

}  // namespace tessaron
