#include "palettes/PaletteFile.h"

#include "common/FileIO.h"

#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cstdio>

namespace tessaron::palette {

namespace {

std::string local(const QString& s) { return s.toStdString(); }

// Long enough for any sensible layout of 256 lines; guards against reading a
// huge file whole only to refuse it.
constexpr qint64 kMaxTextPaletteSize = 1 << 20;

bool hasExtension(const QString& path, const char* ext) {
    return QFileInfo(path).suffix().compare(QLatin1String(ext), Qt::CaseInsensitive) == 0;
}

void requireBlock(std::size_t have) {
    if (have < kBlockSize)
        throw Error("Uma paleta precisa de 768 bytes; há apenas " + std::to_string(have) + ".");
}

// Reads the tail of a file without loading the rest (a palette may be asked of
// any large picture).
Bytes readTail(const QString& path, std::size_t tail) {
    QFile f(path);
    openForReading(f);
    const qint64 size = f.size();
    if (size < qint64(tail))
        throw Error("O arquivo \"" + local(path) + "\" tem " + std::to_string(size) +
                    " bytes; uma paleta precisa de 768.");
    Bytes out(tail);
    if (!f.seek(size - qint64(tail)) ||
        !readExact(f, out.data(), tail))
        throw Error("Erro ao ler o arquivo \"" + local(path) + "\".");
    return out;
}

std::string readTextPaletteFile(const QString& path) {
    QFile f(path);
    openForReading(f);
    if (f.size() > kMaxTextPaletteSize)
        throw Error("O arquivo \"" + local(path) + "\" é grande demais para uma paleta de texto.");
    f.close();
    return readWholeTextFile(path);
}

// Numbers are read the way a Pascal text file reads them: blanks and line ends
// before a number are skipped, the number runs to the next blank, and after
// each entry the rest of its line is passed over.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : text_(text) {}

    long long number(const char* missingText) {
        while (pos_ < text_.size() && isBlank(text_[pos_])) advance();
        if (pos_ >= text_.size()) throw Error(missingText);
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !isBlank(text_[pos_])) ++pos_;
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        if (first != last && *first == '+') ++first;
        long long v = 0;
        auto [end, ec] = std::from_chars(first, last, v);
        if (ec != std::errc() || end != last || first == last)
            throw Error("A paleta de texto tem um número ilegível na linha " + std::to_string(line_) + ".");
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

}  // namespace

void LoadFromStream(PaletteBlock& palette, std::span<const std::uint8_t> streamBytes) {
    requireBlock(streamBytes.size());
    auto tail = streamBytes.last(kBlockSize);
    std::copy(tail.begin(), tail.end(), palette.begin());
}

void SaveToStream(const PaletteBlock& palette, Bytes& out) {
    out.insert(out.end(), palette.begin(), palette.end());
}

void ReadAct(PaletteBlock& palette, std::span<const std::uint8_t> fileBytes) {
    requireBlock(fileBytes.size());
    auto tail = fileBytes.last(kBlockSize);
    for (std::size_t k = 0; k < 256; ++k)
        for (std::size_t c = 0; c < 3; ++c) palette[3 * (255 - k) + c] = tail[3 * k + c];
}

Bytes WriteAct(const PaletteBlock& palette) {
    Bytes out(kBlockSize);
    for (std::size_t k = 0; k < 256; ++k)
        for (std::size_t c = 0; c < 3; ++c) out[3 * k + c] = palette[3 * (255 - k) + c];
    return out;
}

void ReadTextPalette(PaletteBlock& palette, std::string_view text) {
    NumberReader in(text);
    const long long count = in.number("A paleta de texto está vazia.");
    if (count < 0 || count > 256)
        throw Error("A paleta de texto diz ter " + std::to_string(count) +
                    " cores; uma paleta tem de 0 a 256.");
    in.skipRestOfLine();

    PaletteBlock read{};
    const std::string missing =
        "A paleta de texto termina antes das " + std::to_string(count) + " cores que anuncia.";
    for (long long i = 0; i < count; ++i) {
        for (int c = 0; c < 3; ++c) {
            const long long v = in.number(missing.c_str());
            if (v < 0 || v > 255)
                throw Error("A paleta de texto tem uma cor fora de 0 a 255 na linha " +
                            std::to_string(in.line()) + ".");
            read[std::size_t(3 * i + c)] = std::uint8_t(v);
        }
        in.skipRestOfLine();
    }
    palette = read;
}

std::string WriteTextPalette(const PaletteBlock& palette) {
    std::string out = "256\r\n";
    out.reserve(5 + 256 * 20);
    char line[32];
    for (std::size_t i = 0; i < 256; ++i) {
        std::snprintf(line, sizeof line, "%6u%6u%6u\r\n", unsigned(palette[3 * i]), unsigned(palette[3 * i + 1]),
                      unsigned(palette[3 * i + 2]));
        out += line;
    }
    return out;
}

void LoadFromFile(PaletteBlock& palette, const QString& path) {
    if (hasExtension(path, "pal")) {
        ReadTextPalette(palette, readTextPaletteFile(path));
        return;
    }
    const Bytes tail = readTail(path, kBlockSize);
    if (hasExtension(path, "act"))
        ReadAct(palette, tail);
    else
        LoadFromStream(palette, tail);
}

void SaveToFile(const PaletteBlock& palette, const QString& path) {
    if (hasExtension(path, "pal"))
        writeFileAtomic(path, WriteTextPalette(palette));
    else
        writeFileAtomic(path, WriteAct(palette));
}

}  // namespace tessaron::palette
