#include "Json.h"

#include "core/common/Text8.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace tessaron::cli {

namespace {

void writeCodePoint(std::ostream& out, char32_t c) {
    if (c < 0x800) {
        out << char(0xC0 | (c >> 6)) << char(0x80 | (c & 0x3F));
    } else {
        out << char(0xE0 | (c >> 12)) << char(0x80 | ((c >> 6) & 0x3F)) << char(0x80 | (c & 0x3F));
    }
}

// Bytes of 8-bit file text are Windows-1252 characters; with utf8 they are
// already UTF-8 and pass unchanged.
void writeString(std::ostream& out, const std::string& s, bool utf8 = false) {
    static const char* hex = "0123456789abcdef";
    out << '"';
    for (unsigned char c : s) {
        switch (c) {
        case '"': out << "\\\""; break;
        case '\\': out << "\\\\"; break;
        case '\n': out << "\\n"; break;
        case '\r': out << "\\r"; break;
        case '\t': out << "\\t"; break;
        default:
            if (c < 0x20) {
                out << "\\u00" << hex[c >> 4] << hex[c & 15];
            } else if (c < 0x80 || utf8) {
                out << char(c);
            } else {
                writeCodePoint(out, text8::toUnicode(c));
            }
        }
    }
    out << '"';
}

void newline(std::ostream& out, int indent, int depth) {
    if (indent <= 0) return;
    out << '\n' << std::string(std::size_t(indent * depth), ' ');
}

}  // namespace

Json& Json::push(Json item) {
    std::get<Array>(v_).push_back(std::move(item));
    return *this;
}

Json& Json::set(const std::string& key, Json value) {
    auto& members = std::get<Object>(v_);
    for (auto& [k, v] : members)
        if (k == key) { v = std::move(value); return *this; }
    members.emplace_back(key, std::move(value));
    return *this;
}

void Json::write(std::ostream& out, int indent) const {
    write(out, indent, 0);
    if (indent > 0) out << '\n';
}

std::string Json::dump(int indent) const {
    std::ostringstream s;
    write(s, indent);
    return s.str();
}

void Json::write(std::ostream& out, int indent, int depth) const {
    if (std::holds_alternative<std::nullptr_t>(v_)) {
        out << "null";
    } else if (auto b = std::get_if<bool>(&v_)) {
        out << (*b ? "true" : "false");
    } else if (auto i = std::get_if<std::int64_t>(&v_)) {
        out << *i;
    } else if (auto d = std::get_if<double>(&v_)) {
        if (!std::isfinite(*d)) { out << "null"; return; }
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, *d);
        out.write(buf, r.ptr - buf);
    } else if (auto s = std::get_if<std::string>(&v_)) {
        writeString(out, *s);
    } else if (auto u = std::get_if<Utf8>(&v_)) {
        writeString(out, u->text, true);
    } else if (auto a = std::get_if<Array>(&v_)) {
        if (a->empty()) { out << "[]"; return; }
        // Arrays of plain numbers (boxes, pairs) stay on one line.
        bool flat = true;
        for (const auto& item : *a)
            flat = flat && (std::holds_alternative<std::int64_t>(item.v_) || std::holds_alternative<double>(item.v_));
        out << '[';
        for (std::size_t k = 0; k < a->size(); ++k) {
            if (k) out << (flat && indent > 0 ? ", " : ",");
            if (!flat) newline(out, indent, depth + 1);
            (*a)[k].write(out, indent, depth + 1);
        }
        if (!flat) newline(out, indent, depth);
        out << ']';
    } else if (auto st = std::get_if<Stream>(&v_)) {
        if (st->count == 0) { out << "[]"; return; }
        out << '[';
        for (std::size_t k = 0; k < st->count; ++k) {
            if (k) out << ',';
            newline(out, indent, depth + 1);
            st->item(k).write(out, indent, depth + 1);
        }
        newline(out, indent, depth);
        out << ']';
    } else {
        const auto& o = std::get<Object>(v_);
        if (o.empty()) { out << "{}"; return; }
        out << '{';
        for (std::size_t k = 0; k < o.size(); ++k) {
            if (k) out << ',';
            newline(out, indent, depth + 1);
            writeString(out, o[k].first);
            out << (indent > 0 ? ": " : ":");
            o[k].second.write(out, indent, depth + 1);
        }
        newline(out, indent, depth);
        out << '}';
    }
}

}  // namespace tessaron::cli
