/*
 * Classifies single lines for the readers and sets up the line ownership they share. Constructing
 * WorkingLines strips the byte order mark, splits the text, then claims our header, which
 * fileStart writes anew on a save.
 */
#include "core/commands/LineRules.h"

#include "core/common/Numbers.h"

namespace tessaron::commands {

bool looksLikeHeader(std::string_view test) {
    return beginsWith(text::trimLeft(test), "[") || contains(test, "[command]") || contains(test, "[state");
}

bool statedefNumber(std::string_view test, int& number) {
    auto p = test.find("[statedef");
    if (p == test.npos) return false;
    std::string_view rest = test.substr(p + 9);
    // Without a "]" the rest of the line is taken; "[statedef 200]" gives 200. On failure `number`
    // stays untouched.
    rest = rest.substr(0, rest.find(']'));
    auto n = numbers::parseInt32(text::trim(rest));
    if (!n) return false;
    number = *n;
    return true;
}

bool isCmdCommentLine(std::string_view raw) {
    const auto p = raw.find(';');
    return p != raw.npos && isBlankLine(raw.substr(0, p));
}

bool isCnsCommentLine(std::string_view raw) {
    // The cast keeps bytes above 127 from comparing as negative, thus as blanks.
    return beginsWith(raw, ";") || (raw.size() > 1 && raw[1] == ';' && static_cast<unsigned char>(raw[0]) <= ' ');
}

std::string fileStart(bool byteOrderMark) {
    return (byteOrderMark ? std::string("\xEF\xBB\xBF") : std::string()) + text::fileHeader();
}

// Runs while lines_ is initialized, so byteOrderMark_ must stay declared before it.
std::string_view WorkingLines::withoutByteOrderMark(std::string_view text) {
    byteOrderMark_ = beginsWith(text, "\xEF\xBB\xBF");
    return byteOrderMark_ ? text.substr(3) : text;
}

WorkingLines::WorkingLines(std::string_view text)
    : lines_(withoutByteOrderMark(text)),
      owner_(std::size_t(lines_.last()) + 2, kNoOwner),
      anchor_(owner_.size(), 0),
      forced_(owner_.size(), false),
      taken_(owner_.size(), false) {
    ownOurHeader();
}

// The header a save writes: its comment lines, then an empty line (or the end).
void WorkingLines::ownOurHeader() {
    const std::vector<std::string> ours = text::splitLines(text::fileHeader());
    const int comments = int(ours.size()) - 1;
    if (last() < comments) return;
    for (int k = 0; k < comments; ++k)
        if (raw(k + 1) != ours[std::size_t(k)]) return;
    // A partial match claims nothing; raw() is also empty past the end, so a header-only file
    // passes.
    if (!raw(comments + 1).empty()) return;
    for (int k = 1; k <= comments + 1 && k <= last(); ++k) owner_[std::size_t(k)] = kOurHeader;
}

}  // namespace tessaron::commands
