#include "animations/AirLayout.h"

#include <charconv>

namespace tessaron::air {

namespace {

void appendInt(std::string& out, std::int64_t v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// The shortest text that reads back as the same float.
void appendFloat(std::string& out, float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

std::string_view cut(const std::string& s) { return std::string_view(s).substr(0, TAIRFrame::kTextMax); }

bool blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// What is left after the common part may only be empty fields.
bool onlyEmptyFields(std::string_view s, std::size_t from) {
    for (std::size_t i = from; i < s.size(); ++i)
        if (!blank(s[i]) && s[i] != ',') return false;
    return true;
}

}  // namespace

void appendHeaderLine(std::string& out, std::int32_t number) {
    out += "[Begin Action ";
    appendInt(out, number);
    out += ']';
}

void appendBoxHeaderLine(std::string& out, int kind, bool isDefault, int count) {
    out += kind == 1 ? "Clsn1" : "Clsn2";
    out += isDefault ? "Default: " : ": ";
    appendInt(out, count);
}

void appendBoxLine(std::string& out, int kind, int index, const Rect& box) {
    out += kind == 1 ? " Clsn1[" : " Clsn2[";
    appendInt(out, index);
    out += "] = ";
    appendInt(out, box.left);
    out += ", ";
    appendInt(out, box.top);
    out += ", ";
    appendInt(out, box.right);
    out += ", ";
    appendInt(out, box.bottom);
}

void appendFrameLine(std::string& out, const TAIRFrame& f) {
    appendInt(out, f.Group);
    out += ", ";
    appendInt(out, f.Image);
    out += ", ";
    appendInt(out, f.X);
    out += ", ";
    appendInt(out, f.Y);
    out += ", ";
    appendInt(out, f.Time);
    out += ", ";
    out += cut(f.Flip);
    out += ", ";
    out += cut(f.Color);
    const std::optional<float>* fields[] = {&f.XScale, &f.YScale, &f.Angle};
    int last = -1;
    for (int i = 0; i < 3; ++i)
        if (fields[i]->has_value()) last = i;
    for (int i = 0; i <= last; ++i) {
        out += ", ";
        if (*fields[i]) appendFloat(out, **fields[i]);
    }
}

std::string_view interpolateLine(int bit) {
    static constexpr std::string_view lines[] = {"Interpolate Offset", "Interpolate Blend", "Interpolate Scale",
                                                 "Interpolate Angle"};
    return lines[bit];
}

bool sameContent(std::string_view read, std::string_view layout, bool commented) {
    std::size_t i = 0, j = 0;
    for (;;) {
        while (i < read.size() && blank(read[i])) ++i;
        while (j < layout.size() && blank(layout[j])) ++j;
        if (i == read.size() || j == layout.size()) break;
        if (lower(read[i]) != lower(layout[j])) break;
        ++i;
        ++j;
    }
    if (commented) return i == read.size() && j == layout.size();
    return onlyEmptyFields(read, i) && onlyEmptyFields(layout, j);
}

}  // namespace tessaron::air
