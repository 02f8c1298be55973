#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron::text {

// Called once for every line a reader cannot read, with its 1-based number;
// reading goes on with the next line.
using WarningHandler = std::function<void(int line)>;

// A text file as the AIR, CMD and CNS readers see it: line 0 is an added
// empty line, so that a line's index is its 1-based line number. Texts of
// 4 GB or more are refused with Error.
class TextLines {
public:
    explicit TextLines(std::string_view text);

    // Highest valid index (the number of lines in the file).
    int last() const { return int(lines_.size()) - 1; }
    // The line as it stands in the file, without its line end.
    std::string_view raw(int i) const { return view(text_, i, lines_[std::size_t(i)].length); }
    // The line cut at its first ";", case kept.
    std::string_view cut(int i) const { return view(text_, i, lines_[std::size_t(i)].cutLength); }
    // The cut line in small letters: what the readers test keys against.
    std::string_view test(int i) const { return view(lower_, i, lines_[std::size_t(i)].cutLength); }

private:
    // The text is kept once, with one copy in small letters; lines are spans
    // of it, so a file of many short lines costs little beyond its size.
    struct Line {
        std::uint32_t start;
        std::uint32_t length;
        std::uint32_t cutLength;
    };
    std::string_view view(const std::string& of, int i, std::uint32_t n) const {
        return std::string_view(of).substr(lines_[std::size_t(i)].start, n);
    }

    std::string text_;
    std::string lower_;
    std::vector<Line> lines_;
};

// Lines end at CR LF, LF or a lone CR; a line end at the end of the text
// starts no further line.
std::vector<std::string> splitLines(std::string_view text);

std::string_view cutAtComment(std::string_view line);
std::string toLowerAscii(std::string_view s);
std::string_view trimLeft(std::string_view s);
std::string_view trim(std::string_view s);

// The five lines every written AIR, CMD and CNS file begins with, CR LF ended.
std::string fileHeader();

// A comment gathered above the first block of a file we wrote holds our own
// header's four comment lines. Leaves them out, so that reading and writing
// again does not add another copy of the header each time.
std::string withoutOwnHeader(const std::string& comment);

inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace tessaron::text
