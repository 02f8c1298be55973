#include "core/common/TextLines.h"

#include "core/common/Error.h"
#include "core/common/Messages.h"
#include "core/common/Product.h"

#include <limits>

namespace tessaron::text {

std::vector<std::string> splitLines(std::string_view text) {
    const TextLines lines(text);
    std::vector<std::string> out;
    out.reserve(std::size_t(lines.last()));
    for (int i = 1; i <= lines.last(); ++i) out.emplace_back(lines.raw(i));
    return out;
}

std::string_view cutAtComment(std::string_view line) {
    auto p = line.find(';');
    return p == std::string_view::npos ? line : line.substr(0, p);
}

std::string toLowerAscii(std::string_view s) {
    std::string out(s);
    // Without a branch, so that the loop runs many letters at a time.
    for (char& c : out) c = char(c + (static_cast<unsigned char>(c - 'A') < 26 ? 'a' - 'A' : 0));
    return out;
}

std::string_view trimLeft(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
    return s.substr(i);
}

std::string_view trim(std::string_view s) {
    s = trimLeft(s);
    std::size_t e = s.size();
    while (e > 0 && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return s.substr(0, e);
}

TextLines::TextLines(std::string_view text) {
    if (text.size() >= std::numeric_limits<std::uint32_t>::max())
        throw Error(Mensagens::tr("O arquivo é grande demais para ser lido como texto.", "files.textTooBig"));
    text_ = text;
    lower_ = toLowerAscii(text);
    lines_.push_back({0, 0, 0});
    std::size_t start = 0;
    const std::size_t n = text_.size();
    while (start < n) {
        std::size_t end = start;
        while (end < n && text_[end] != '\r' && text_[end] != '\n') ++end;
        const std::string_view line = std::string_view(text_).substr(start, end - start);
        lines_.push_back({std::uint32_t(start), std::uint32_t(line.size()), std::uint32_t(cutAtComment(line).size())});
        if (end < n && text_[end] == '\r' && end + 1 < n && text_[end + 1] == '\n') ++end;
        start = end + 1;
    }
}

namespace {
std::string headerCommentLines() {
    return std::string(";Criado no ") + product::kName + "\r\n;" + product::kWebAddress + "\r\n;" +
           product::kAuthorEmail + "\r\n;" + std::string(34, '-');
}
}  // namespace

std::string fileHeader() { return headerCommentLines() + "\r\n\r\n"; }

std::string withoutOwnHeader(const std::string& comment) {
    const std::string own = headerCommentLines();
    if (comment == own) return {};
    if (comment.size() > own.size() + 2 && comment.compare(0, own.size(), own) == 0 &&
        comment.compare(own.size(), 2, "\r\n") == 0)
        return comment.substr(own.size() + 2);
    return comment;
}

}  // namespace tessaron::text
