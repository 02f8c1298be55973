#include "commands/LineRules.h"

#include "common/Numbers.h"

namespace tessaron::commands {

bool looksLikeHeader(std::string_view test) {
    return beginsWith(text::trimLeft(test), "[") || contains(test, "[command]") || contains(test, "[state");
}

bool statedefNumber(std::string_view test, int& number) {
    auto p = test.find("[statedef");
    if (p == test.npos) return false;
    std::string_view rest = test.substr(p + 9);
    rest = rest.substr(0, rest.find(']'));
    auto n = numbers::parseInt32(text::trim(rest));
    if (!n) return false;
    number = *n;
    return true;
}

WorkingLines::WorkingLines(std::string_view text)
    : lines_(text), kept_(std::size_t(lines_.last()) + 2, false), taken_(kept_.size(), false) {}

}  // namespace tessaron::commands
