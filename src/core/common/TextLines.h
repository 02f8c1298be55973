#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron::text {

// Called once for every line a reader cannot read, with its 1-based number;
// reading goes on with the next line.
using WarningHandler = std::function<void(int line)>;

// A text file as the AIR, CMD and CNS readers see it: line 0 is an added
// empty line, so that a line's index is its 1-based line number.
class TextLines {
public:
    explicit TextLines(std::string_view text);

    // Highest valid index (the number of lines in the file).
    int last() const { return int(raw_.size()) - 1; }
    // The line as it stands in the file, without its line end.
    const std::string& raw(int i) const { return raw_[std::size_t(i)]; }
    // The line cut at its first ";", case kept.
    std::string_view cut(int i) const;
    // The cut line in small letters: what the readers test keys against.
    const std::string& test(int i) const { return test_[std::size_t(i)]; }

private:
    std::vector<std::string> raw_;
    std::vector<std::string> test_;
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
