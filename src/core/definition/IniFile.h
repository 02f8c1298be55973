#pragma once

#include <QString>

#include <cstddef>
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

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key, std::string_view fallback) const;

    // Throws Error for names or values that would change the file's structure
    // (line breaks, "=" in a key, "]" in a section name, empty names).
    void writeString(std::string_view section, std::string_view key, std::string_view value);

    std::string text() const;
    // Atomic: on failure the old file stays whole. Throws "Não foi possível gravar em %1.".
    void save(const QString& path) const;

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        std::string text;
        std::string end;  // the line's own line end, empty on an unterminated last line
        Kind kind = Kind::Other;
        std::string name;  // section or key name, trimmed
        std::string value;  // a key's value, trimmed, quotes kept
    };

    static Line parse(std::string text, std::string end, bool first);
    std::optional<std::size_t> findSection(std::string_view section) const;
    std::optional<std::size_t> findKey(std::size_t sectionLine, std::string_view key) const;

    std::vector<Line> lines_;
};

}  // namespace tessaron
