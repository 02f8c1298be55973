/*
 * Parses a signed 32-bit decimal in one pass, giving no value when the text does not fit the form
 * or the range.
 */
#include "common/IntegerText.h"

namespace tessaron::text {

std::optional<std::int32_t> readInteger(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // Empty text, spaces alone or a bare sign end here.
    if (i == s.size()) return std::nullopt;
    // The negative side reaches one further: -2147483648 reads.
    const std::int64_t limit = negative ? std::int64_t(1) << 31 : (std::int64_t(1) << 31) - 1;
    std::int64_t value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        // Cannot overflow: value is at most 2147483648 before the step, and ten times that fits
        // easily in 64 bits.
        value = value * 10 + (s[i] - '0');
        if (value > limit) return std::nullopt;
    }
    return std::int32_t(negative ? -value : value);
}

}  // namespace tessaron::text
