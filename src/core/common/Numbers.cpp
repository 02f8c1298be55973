#include "core/common/Numbers.h"

#include <charconv>
#include <cmath>

namespace tessaron::numbers {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where the number's first digit must stand; a "+" is dropped, since
// from_chars takes only "-".
std::size_t afterSign(std::string_view& text) {
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        return 0;
    }
    return !text.empty() && text[0] == '-' ? 1 : 0;
}
}  // namespace

std::optional<std::int32_t> parseInt32(std::string_view text) {
    const std::size_t first = afterSign(text);
    if (first >= text.size() || !isDigit(text[first])) return std::nullopt;
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::int32_t> parseInt32AfterSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::nullopt : parseInt32(text.substr(first));
}

std::optional<double> parseDouble(std::string_view text) {
    const std::size_t first = afterSign(text);
    // Rules out "inf", "nan" and a second sign, which from_chars would take.
    if (first >= text.size() || !(isDigit(text[first]) || text[first] == '.')) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string formatDouble(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";

    // d.dddddddddddddde±x: the value rounded to 15 significant digits.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string_view sci(buf, std::size_t(r.ptr - buf));
    const bool negative = sci[0] == '-';
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (isDigit(c)) digits += c;
    int exponent = 0;
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+'), sci.data() + sci.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (negative) out.push_back('-');
    const std::string_view d(digits);
    if (exponent < -5 || exponent >= 15) {
        out.append(d.substr(0, 1));
        if (d.size() > 1) out.append(".").append(d.substr(1));
        out.append("E").append(std::to_string(exponent));
    } else if (exponent < 0) {
        out.append("0.").append(std::size_t(-exponent - 1), '0').append(d);
    } else {
        const std::size_t whole = std::size_t(exponent) + 1;
        out.append(d.substr(0, whole));
        if (d.size() <= whole)
            out.append(whole - d.size(), '0');
        else
            out.append(".").append(d.substr(whole));
    }
    return out;
}

}  // namespace tessaron::numbers
