#include "core/animations/AirReader.h"

#include "core/common/Numbers.h"

#include <cmath>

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

// In capitals. Trimmed again after the cut: a blank at the cut would not
// read back, and the next save would differ from this one.
std::string frameText(std::string_view s) {
    return upperAscii(text::trim(text::trim(s).substr(0, TAIRFrame::kTextMax)));
}

// A 1.1 field: empty for none; a number the float holds (the engine reads
// them as floats); anything else cannot be read.
bool readFloatField(std::string_view text, std::optional<float>& to) {
    to.reset();
    text = text::trim(text);
    if (text.empty()) return true;
    const auto v = numbers::parseDouble(text);
    if (!v || !std::isfinite(float(*v))) return false;
    to = float(*v);
    return true;
}

}  // namespace

// Fields that a fault leaves unread stay 0 (absent for the 1.1 fields).
bool readFrameLine(std::string_view key, TAIRFrame& frame) {
    frame.Group = frame.Image = frame.Time = 0;
    frame.X = frame.Y = 0;
    frame.Flip.clear();
    frame.Color.clear();
    frame.XScale.reset();
    frame.YScale.reset();
    frame.Angle.reset();
    std::string_view rest = text::trim(key);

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
    // Flip, colour, then the engine's 1.1 fields, each up to its comma.
    std::string_view fields[5];
    int n = 0;
    while (n < 5) {
        const auto next = rest.find(',');
        fields[n++] = rest.substr(0, next);
        if (next == std::string_view::npos) break;
        rest.remove_prefix(next + 1);
    }
    frame.Flip = frameText(fields[0]);
    if (n > 1) frame.Color = frameText(fields[1]);
    std::optional<float>* scaled[] = {&frame.XScale, &frame.YScale, &frame.Angle};
    for (int i = 2; i < n; ++i)
        if (!readFloatField(fields[i], *scaled[i - 2])) return false;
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
