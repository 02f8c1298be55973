#pragma once

#include <QFile>
#include <QString>

#include <cctype>
#include <charconv>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The bar a lossless save must pass: every content line of the source stands
// in the saved text, as often as it stood in the source. Lines are compared as
// a reader of the format would see them, so that what a writer may change does
// not count: blanks, letter case, double quotes, the spelling of numbers
// ("1.50", "+1.5" and "1.5" are one number) and the empty fields a writer adds
// at the end of a line ("0, 0, 5, , " against "0,0,5").
namespace tessaron::testing {

namespace contentlines_detail {

inline bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

// One number as the shortest text that reads back to it.
inline std::string canonicalNumber(std::string_view s) {
    double v = 0;
    const char* begin = s.data();
    if (!s.empty() && s.front() == '+') ++begin;
    const auto r = std::from_chars(begin, s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::string(s);
    if (v == 0) v = 0;  // "-0" is 0
    char buf[64];
    const auto w = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, w.ptr);
}

}  // namespace contentlines_detail

// A line as the comparison sees it; empty for a line with no content.
inline std::string normalContent(std::string_view line) {
    using namespace contentlines_detail;
    std::string squeezed;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '\f' || c == '\v') continue;
        squeezed += char(std::tolower(static_cast<unsigned char>(c)));
    }
    // Numbers standing on their own (not inside a name such as "s1" or "var(1)"'s "var").
    std::string out;
    std::size_t i = 0;
    while (i < squeezed.size()) {
        const char c = squeezed[i];
        const bool startsNumber =
            (std::isdigit(static_cast<unsigned char>(c)) || ((c == '+' || c == '-' || c == '.') && i + 1 < squeezed.size() &&
                                                            (std::isdigit(static_cast<unsigned char>(squeezed[i + 1])) ||
                                                             squeezed[i + 1] == '.'))) &&
            (i == 0 || !isWordChar(squeezed[i - 1]));
        if (!startsNumber) {
            out += c;
            ++i;
            continue;
        }
        std::size_t j = i;
        if (squeezed[j] == '+' || squeezed[j] == '-') ++j;
        while (j < squeezed.size() && (std::isdigit(static_cast<unsigned char>(squeezed[j])) || squeezed[j] == '.')) ++j;
        if (j < squeezed.size() && isWordChar(squeezed[j])) {  // "5a", "1.2.3": not a number
            out.append(squeezed, i, j - i);
            i = j;
            continue;
        }
        out += canonicalNumber(std::string_view(squeezed).substr(i, j - i));
        i = j;
    }
    while (!out.empty() && out.back() == ',') out.pop_back();
    return out;
}

// The lines of text, split at CR LF, LF or a lone CR.
inline std::vector<std::string_view> contentSplit(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The content lines of source that saved lacks (each as often as it is
// missing), with their 1-based line numbers in the source. A UTF-8 byte order
// mark at the start of either text is no content.
struct MissingLine {
    int line;
    std::string text;
};

inline std::vector<MissingLine> missingContentLines(std::string_view source, std::string_view saved) {
    auto noBom = [](std::string_view t) { return t.substr(0, 3) == "\xEF\xBB\xBF" ? t.substr(3) : t; };
    std::map<std::string, int> available;
    for (std::string_view l : contentSplit(noBom(saved))) ++available[normalContent(l)];
    std::vector<MissingLine> missing;
    int number = 0;
    for (std::string_view l : contentSplit(noBom(source))) {
        ++number;
        const std::string key = normalContent(l);
        if (key.empty()) continue;
        auto it = available.find(key);
        if (it != available.end() && it->second > 0)
            --it->second;
        else
            missing.push_back({number, std::string(l)});
    }
    return missing;
}

// For a test's failure message: the first few missing lines.
inline std::string describeMissing(const std::vector<MissingLine>& missing, std::size_t atMost = 8) {
    std::string out = std::to_string(missing.size()) + " content line(s) lost";
    for (std::size_t i = 0; i < missing.size() && i < atMost; ++i)
        out += "\n  line " + std::to_string(missing[i].line) + ": " + missing[i].text;
    return out;
}

inline std::string readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return std::string(b.constData(), std::size_t(b.size()));
}

}  // namespace tessaron::testing
