#pragma once

#include "core/common/Error.h"
#include "core/common/Messages.h"
#include "core/palettes/Palette.h"

#include <charconv>
#include <string>
#include <string_view>

namespace tessaron::palette {

// The words and numbers of the text palettes, read the way a Pascal text file
// reads them: blanks and line ends before a word are skipped, the word runs to
// the next blank, and after each entry the rest of its line is passed over.
class PaletteText {
public:
    explicit PaletteText(std::string_view text) : text_(text) {}

    // The next word; empty at the end of the text.
    std::string_view word() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) advance();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !isBlank(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    long long number(const QString& missingText) {
        std::string_view w = word();
        if (w.empty()) throw Error(missingText);
        if (w.front() == '+') w.remove_prefix(1);
        long long v = 0;
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (ec != std::errc() || end != w.data() + w.size() || w.empty())
            throw Error(Mensagens::tr("A paleta de texto tem um número ilegível na linha %1.", "palettes.textNumber").arg(line_));
        return v;
    }

    void skipRestOfLine() {
        while (pos_ < text_.size() && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
        if (pos_ < text_.size()) advance();
    }

    int line() const { return line_; }

private:
    static bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

    // Steps over one character, counting CR LF, LF and a lone CR as one line end.
    void advance() {
        const char c = text_[pos_++];
        if (c == '\r') {
            if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
            ++line_;
        } else if (c == '\n') {
            ++line_;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

// The body both text forms share: a count of 0 to 256 on its own line, then
// one line of red, green and blue (0 to 255) per entry. Entries the text does
// not list are black.
PaletteBlock readCountedEntries(PaletteText& in);

}  // namespace tessaron::palette
