#include "common/TextLines.h"

#include "common/Product.h"

namespace tessaron::text {

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    const std::size_t n = text.size();
    while (start < n) {
        std::size_t end = start;
        while (end < n && text[end] != '\r' && text[end] != '\n') ++end;
        lines.emplace_back(text.substr(start, end - start));
        if (end < n && text[end] == '\r' && end + 1 < n && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

std::string_view cutAtComment(std::string_view line) {
    auto p = line.find(';');
    return p == std::string_view::npos ? line : line.substr(0, p);
}

std::string toLowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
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
    raw_.emplace_back();
    for (auto& l : splitLines(text)) raw_.push_back(std::move(l));
    test_.reserve(raw_.size());
    for (const auto& l : raw_) test_.push_back(toLowerAscii(cutAtComment(l)));
}

std::string_view TextLines::cut(int i) const { return cutAtComment(raw_[std::size_t(i)]); }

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
