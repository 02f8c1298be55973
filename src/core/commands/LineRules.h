#pragma once

#include "common/TextLines.h"

#include <string>
#include <string_view>
#include <vector>

// The line tests the command and constants readers share.
namespace tessaron::commands {

inline bool contains(std::string_view s, std::string_view part) { return s.find(part) != s.npos; }
inline bool beginsWith(std::string_view s, std::string_view part) { return s.substr(0, part.size()) == part; }
// The key begins at the line's first or second character.
inline bool beginsAtOneOrTwo(std::string_view s, std::string_view key) {
    return beginsWith(s, key) || (!s.empty() && beginsWith(s.substr(1), key));
}

// Everything behind the first "=", or the whole line when it has none.
inline std::string_view afterEquals(std::string_view s) {
    auto p = s.find('=');
    return p == s.npos ? s : s.substr(p + 1);
}
inline std::string_view afterComma(std::string_view s) {
    auto p = s.find(',');
    return p == s.npos ? s : s.substr(p + 1);
}
inline std::string_view beforeComma(std::string_view s) { return s.substr(0, s.find(',')); }

// A line that opens a block or section. It never serves as a key line of the
// block above it, and the comment gathered above a block ends with it.
bool looksLikeHeader(std::string_view test);

// The number of a "[Statedef n]" header: what stands between "[statedef" and
// the next "]". Leading blanks and a missing blank before the number do not
// matter. False when it is not an integer.
bool statedefNumber(std::string_view test, int& number);

// The text lines of one read, with the readers' view of them: indexes 0 to
// last() are the file's lines behind the added empty line, and last() + 1 is
// the empty line that follows the file.
class WorkingLines {
public:
    explicit WorkingLines(std::string_view text);

    int last() const { return lines_.last(); }
    std::string_view raw(int i) const { return i > last() ? std::string_view() : lines_.raw(i); }
    std::string_view cut(int i) const { return i > last() ? std::string_view() : lines_.cut(i); }
    std::string_view test(int i) const { return i > last() ? std::string_view() : lines_.test(i); }

    // A line a block keeps whole, its trailing comment included.
    void markKept(int i) { kept_[std::size_t(i)] = true; }
    bool kept(int i) const { return kept_[std::size_t(i)]; }

    // A line that another block read as its own (the header and key lines of
    // a command or constants section standing inside a state): the state
    // around it does not keep it, or every save would add another copy.
    void markTaken(int i) { taken_[std::size_t(i)] = true; }
    bool taken(int i) const { return taken_[std::size_t(i)]; }

private:
    text::TextLines lines_;
    std::vector<bool> kept_;
    std::vector<bool> taken_;
};

// Appends the line and the CR LF that ends it.
inline void appendLine(std::string& out, std::string_view line) {
    out += line;
    out += text::kLineEnd;
}

}  // namespace tessaron::commands
