#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron {

// An INI file read and updated the way the Windows profile functions
// (GetPrivateProfileString, WritePrivateProfileString) do it, so that DEF
// files read and write as they always have:
// - "[name]" opens a section; section and key names compare without case;
//   the first section of a name and the first key line in it win;
// - "key = value": blanks around key and value are dropped, a value in a
//   matching pair of double or single quotes loses them, at most
//   kMaxProfileValue characters are returned;
// - a line whose first non-blank character is ';' is a comment;
// - a write replaces the key's line, or adds the key after the last key of
//   its section, or adds the section at the end of the file; every other line
//   keeps its bytes and its own line end; new lines end with CR LF.
// Text is 8-bit, held as bytes.
//
// Beyond the profile functions, for a DEF saved without loss: a write may
// place a missing key after another one, and a key line may be removed.
class IniFile {
public:
    static constexpr std::size_t kMaxProfileValue = 2047;

    IniFile() = default;
    explicit IniFile(std::string_view text);

    // As the profile reader sees a file: missing or unreadable means empty.
    static IniFile load(const QString& path);
    // Before a write: a missing file is empty, but an existing one that cannot
    // be read is refused, so that a save never drops what it could not see.
    static IniFile loadForUpdate(const QString& path);

    bool empty() const { return lines_.empty(); }
    // Section and key names are the same when they differ in letter case only.
    static bool sameName(std::string_view a, std::string_view b);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key, std::string_view fallback) const;

    // A key's value as value() gives it from the value on its line (trimmed,
    // quotes kept, whole).
    static std::string profileValue(std::string_view lineValue);
    // The value as it stands on the key's line, trimmed, quotes and all.
    std::optional<std::string> lineValue(std::string_view section, std::string_view key) const;

    struct WriteOptions {
        // A key the section lacks goes right after the line of this key when
        // the section has it, instead of after the section's last key.
        std::string_view after;
    };

    // Throws Error for names or values that would change the file's structure
    // (line breaks, "=" in a key, "]" in a section name, empty names).
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeString(std::string_view section, std::string_view key, std::string_view value,
                     const WriteOptions& options);
    // Removes the key's line (the one value() reads); false when there is none.
    bool removeKey(std::string_view section, std::string_view key);

    // The name of every section line, in file order, repeated names included.
    std::vector<std::string> sectionNames() const;

    std::string text() const;
    // Atomic: on failure the old file stays whole. Throws "Não foi possível gravar em %1: %2." with the reason.
    void save(const QString& path) const;

private:
    enum class Kind : std::uint8_t { Other, Section, Key };
    enum class End : std::uint8_t { None, CrLf, Lf, Cr };  // None: an unterminated last line
    // A line is a run of the text read or of the text written since; copies of
    // a file share the text read, so a copy costs a few bytes a line.
    struct Line {
        std::uint32_t start = 0;
        std::uint32_t size = 0;  // without the line end
        bool written = false;  // in written_, not in read_
        End end = End::None;
        Kind kind = Kind::Other;
        // From the line's start: the section or key name, trimmed, and a
        // key's value, trimmed, quotes kept.
        std::uint32_t nameAt = 0, nameSize = 0;
        std::uint32_t valueAt = 0, valueSize = 0;
    };

    static void parse(std::string_view text, bool first, Line& line);
    Line writtenLine(std::string_view text, End end, bool first);
    std::string_view textOf(const Line& line) const {
        return std::string_view(line.written ? written_ : *read_).substr(line.start, line.size);
    }
    static std::string_view endText(End end);
    std::string_view nameOf(const Line& line) const { return textOf(line).substr(line.nameAt, line.nameSize); }
    std::string_view valueOf(const Line& line) const { return textOf(line).substr(line.valueAt, line.valueSize); }
    void insertLine(std::size_t at, const Line& line);
    void eraseLine(std::size_t at);
    std::optional<std::size_t> findSection(std::string_view section) const;
    std::optional<std::size_t> findKey(std::size_t sectionLine, std::string_view key) const;

    std::shared_ptr<const std::string> read_;
    std::string written_;
    std::vector<Line> lines_;
    // The indexes of the section lines, in file order.
    std::vector<std::size_t> sections_;

public:
    // The same lines with the same line ends.
    bool operator==(const IniFile& other) const;
};

}  // namespace tessaron
