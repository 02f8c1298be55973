#include "core/animations/AirLayout.h"

#include <charconv>
#include <cstring>

namespace tessaron::air {

namespace {

// A line of the layout built in place, and added to its string in one piece
// when done. Its length has a bound: a number takes at most 20 characters,
// texts are cut to TAIRFrame::kTextMax, and a line has at most ten fields.
class LineText {
public:
    explicit LineText(std::string& out) : out_(out) {}
    ~LineText() { out_.append(buf_, size_); }
    LineText(const LineText&) = delete;
    LineText& operator=(const LineText&) = delete;

    LineText& operator<<(std::string_view s) {
        if (s.size() <= sizeof buf_ - size_) {
            std::memcpy(buf_ + size_, s.data(), s.size());
            size_ += s.size();
        }
        return *this;
    }
    LineText& operator<<(const char* s) { return *this << std::string_view(s); }
    LineText& operator<<(char c) { return *this << std::string_view(&c, 1); }
    LineText& operator<<(std::int32_t v) { return number(v); }
    // The shortest text that reads back as the same float.
    LineText& operator<<(float v) { return number(v); }

private:
    template <class Number>
    LineText& number(Number v) {
        const auto r = std::to_chars(buf_ + size_, buf_ + sizeof buf_, v);
        if (r.ec == std::errc()) size_ = std::size_t(r.ptr - buf_);
        return *this;
    }

    std::string& out_;
    char buf_[256];
    std::size_t size_ = 0;
};

std::string_view cut(const std::string& s) { return std::string_view(s).substr(0, TAIRFrame::kTextMax); }

bool blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// What is left after the common part may only be empty fields.
bool onlyEmptyFields(std::string_view s) {
    for (char c : s)
        if (!blank(c) && c != ',') return false;
    return true;
}

}  // namespace

void appendHeaderLine(std::string& out, std::int32_t number) { LineText(out) << "[Begin Action " << number << ']'; }

void appendBoxHeaderLine(std::string& out, int kind, bool isDefault, int count) {
    LineText(out) << (kind == 1 ? "Clsn1" : "Clsn2") << (isDefault ? "Default: " : ": ") << count;
}

void appendBoxLine(std::string& out, int kind, int index, const Rect& box) {
    LineText(out) << (kind == 1 ? " Clsn1[" : " Clsn2[") << index << "] = " << box.left << ", " << box.top << ", "
                  << box.right << ", " << box.bottom;
}

void appendFrameLine(std::string& out, const TAIRFrame& f) {
    LineText line(out);
    line << f.Group << ", " << f.Image << ", " << std::int32_t(f.X) << ", " << std::int32_t(f.Y) << ", " << f.Time
         << ", " << cut(f.Flip) << ", " << cut(f.Color);
    const std::optional<float>* fields[] = {&f.XScale, &f.YScale, &f.Angle};
    int last = -1;
    for (int i = 0; i < 3; ++i)
        if (fields[i]->has_value()) last = i;
    for (int i = 0; i <= last; ++i) {
        line << ", ";
        if (*fields[i]) line << **fields[i];
    }
}

std::string_view interpolateLine(int bit) {
    static constexpr std::string_view lines[] = {"Interpolate Offset", "Interpolate Blend", "Interpolate Scale",
                                                 "Interpolate Angle"};
    return lines[bit];
}

bool sameContent(std::string_view read, std::string_view layout, bool commented) {
    const char* r = read.data();
    const char* const rEnd = r + read.size();
    const char* l = layout.data();
    const char* const lEnd = l + layout.size();
    for (;;) {
        // Runs written the same byte for byte first: the usual case.
        while (r != rEnd && l != lEnd && *r == *l) {
            ++r;
            ++l;
        }
        while (r != rEnd && blank(*r)) ++r;
        while (l != lEnd && blank(*l)) ++l;
        if (r == rEnd || l == lEnd || lower(*r) != lower(*l)) break;
        ++r;
        ++l;
    }
    if (commented) return r == rEnd && l == lEnd;
    return onlyEmptyFields(std::string_view(r, std::size_t(rEnd - r))) &&
           onlyEmptyFields(std::string_view(l, std::size_t(lEnd - l)));
}

}  // namespace tessaron::air
