#pragma once

#include "core/common/TextLines.h"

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

// A line that holds nothing but a comment, as the comment gathering of the
// command file sees it: only blanks before its first ";".
bool isCmdCommentLine(std::string_view raw);
// The same for the constants file: the ";" is the first character, or the
// second behind a blank.
bool isCnsCommentLine(std::string_view raw);
// Nothing but blanks (an empty line too).
inline bool isBlankLine(std::string_view raw) { return text::trim(raw).empty(); }

// The text lines of one read, with the readers' view of them: indexes 0 to
// last() are the file's lines behind the added empty line, and last() + 1 is
// the empty line that follows the file.
//
// Every line a block reads or writes back is owned by that block (a slot of
// the reader's, see KeptLineSlots.h): its header, key, type, value and
// trigger lines, and the comment lines gathered above its header. A line
// that one block owns is not read again by another, and a comment walk stops
// at it. The lines of our own file header are owned by no block and are not
// kept: a save writes them anew.
class WorkingLines {
public:
    explicit WorkingLines(std::string_view text);

    int last() const { return lines_.last(); }
    std::string_view raw(int i) const { return i > last() ? std::string_view() : lines_.raw(i); }
    std::string_view cut(int i) const { return i > last() ? std::string_view() : lines_.cut(i); }
    std::string_view test(int i) const { return i > last() ? std::string_view() : lines_.test(i); }

    // The text began with a UTF-8 byte order mark (not part of its first line).
    bool byteOrderMark() const { return byteOrderMark_; }

    static constexpr int kNoOwner = -1;
    static constexpr int kOurHeader = -2;
    // anchor: where the block writes the line among its own (see AnchoredLine);
    // the lines a block keeps just above an owned line stand before it.
    void own(int i, int slot, int anchor = 0) {
        owner_[std::size_t(i)] = slot;
        anchor_[std::size_t(i)] = anchor;
    }
    void disown(int i) {
        owner_[std::size_t(i)] = kNoOwner;
        forced_[std::size_t(i)] = false;
    }
    bool owned(int i) const { return i <= last() && owner_[std::size_t(i)] != kNoOwner; }
    int owner(int i) const { return owner_[std::size_t(i)]; }
    int anchor(int i) const { return anchor_[std::size_t(i)]; }

    // A line the block owns but does not write itself, and keeps whole at
    // its anchor instead: an earlier line of a key it holds, or one whose
    // value did not read.
    void keepAt(int i, int slot, int anchor) {
        own(i, slot, anchor);
        forced_[std::size_t(i)] = true;
    }
    bool keptWhole(int i) const { return forced_[std::size_t(i)]; }

    // A line a block read that stays where it stands, a line of no block (a
    // second header of a constants section): no state takes it for its own.
    void markTaken(int i) { taken_[std::size_t(i)] = true; }
    bool taken(int i) const { return taken_[std::size_t(i)]; }

private:
    std::string_view withoutByteOrderMark(std::string_view text);
    void ownOurHeader();

    bool byteOrderMark_ = false;
    text::TextLines lines_;
    std::vector<int> owner_;
    std::vector<int> anchor_;
    std::vector<bool> forced_;
    std::vector<bool> taken_;
};

// The number of lines of a text whose lines each end with CR LF.
inline int lineCount(std::string_view text) {
    int n = 0;
    for (std::size_t p = text.find(text::kLineEnd); p != text.npos; p = text.find(text::kLineEnd, p + 2)) ++n;
    return n + (text.empty() || text.ends_with(text::kLineEnd) ? 0 : 1);
}

// What a written file begins with: the byte order mark when the file read
// had one, then our header.
std::string fileStart(bool byteOrderMark);

// Appends the line and the CR LF that ends it.
inline void appendLine(std::string& out, std::string_view line) {
    out += line;
    out += text::kLineEnd;
}

}  // namespace tessaron::commands
