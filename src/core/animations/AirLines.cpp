#include "animations/AirReader.h"

#include "common/Numbers.h"

namespace tessaron::air {

namespace {

// The text before the next "," as a number; the text and its "," leave rest.
// Without a "," there is no such text and so no number.
std::optional<std::int32_t> takeField(std::string_view& rest) {
    const auto comma = rest.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto value = numbers::parseInt32AfterSpaces(rest.substr(0, comma));
    rest.remove_prefix(comma + 1);
    return value;
}

std::string upperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

// Trimmed again after the cut: a blank at the cut would not read back, and
// the next save would differ from this one.
std::string frameText(std::string_view s) {
    return std::string(text::trim(text::trim(s).substr(0, TAIRFrame::kTextMax)));
}

}  // namespace

// Fields that a fault leaves unread stay 0.
bool readFrameLine(std::string_view key, TAIRFrame& frame) {
    frame.Group = frame.Image = frame.Time = 0;
    frame.X = frame.Y = 0;
    frame.Flip.clear();
    frame.Color.clear();
    const std::string line = upperAscii(text::trim(key));
    std::string_view rest = line;

    auto group = takeField(rest);
    if (!group) return false;
    frame.Group = *group;
    auto image = takeField(rest);
    if (!image) return false;
    frame.Image = *image;
    auto x = takeField(rest);
    if (!x) return false;
    frame.X = std::int16_t(std::uint16_t(std::uint32_t(*x)));
    auto y = takeField(rest);
    if (!y) return false;
    frame.Y = std::int16_t(std::uint16_t(std::uint32_t(*y)));

    const auto comma = rest.find(',');
    auto time = numbers::parseInt32AfterSpaces(rest.substr(0, comma));
    if (!time) return false;
    frame.Time = *time;
    if (comma == std::string_view::npos) return true;
    rest.remove_prefix(comma + 1);
    const auto second = rest.find(',');
    frame.Flip = frameText(rest.substr(0, second));
    if (second != std::string_view::npos) frame.Color = frameText(rest.substr(second + 1));
    return true;
}

std::optional<Rect> readBoxLine(std::string_view raw) {
    std::string_view rest = text::cutAtComment(raw);
    if (auto eq = rest.find('='); eq != std::string_view::npos) rest.remove_prefix(eq + 1);
    rest = text::trim(rest);
    auto left = takeField(rest);
    if (!left) return std::nullopt;
    auto top = takeField(rest);
    if (!top) return std::nullopt;
    auto right = takeField(rest);
    if (!right) return std::nullopt;
    auto bottom = numbers::parseInt32AfterSpaces(rest);
    if (!bottom) return std::nullopt;
    return Rect{*left, *top, *right, *bottom};
}

// "[Begin Action" is 13 characters; the number runs from there to the "]".
std::optional<std::int32_t> readHeaderNumber(std::string_view raw) {
    std::string_view rest = raw.substr(std::min<std::size_t>(raw.size(), 13));
    return numbers::parseInt32AfterSpaces(rest.substr(0, rest.find(']')));
}

}  // namespace tessaron::air
