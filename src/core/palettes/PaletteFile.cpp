#include "core/palettes/PaletteFile.h"

#include "core/common/FileIO.h"
#include "core/common/Messages.h"
#include "core/palettes/JascPalette.h"
#include "core/palettes/PaletteText.h"
#include "core/palettes/RiffPalette.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace tessaron::palette {

namespace {

// Long enough for any sensible text or RIFF palette; guards against reading
// a huge file whole only to refuse it.
constexpr qint64 kMaxWholePaletteSize = 1 << 20;
// Enough of the file's start to tell the JASC-PAL and RIFF forms.
constexpr qint64 kHeadSize = 12;

bool hasExtension(const QString& path, const char* ext) {
    return QFileInfo(path).suffix().compare(QLatin1String(ext), Qt::CaseInsensitive) == 0;
}

void requireBlock(std::size_t have) {
    if (have < kBlockSize)
        throw Error(Mensagens::tr("Uma paleta precisa de 768 bytes; há apenas %1.", "palettes.short").arg(have));
}

// A palette file opened once and read in the pieces its form needs: its head,
// its tail (a palette may be asked of any large picture) or, for the small
// forms, all of it.
class PaletteSource {
public:
    explicit PaletteSource(const QString& path) : file_(path), name_(path.toStdString()) {
        openForReading(file_, SizeClass::Picture);
        size_ = file_.size();
    }

    Bytes head() { return read(0, std::min(size_, kHeadSize)); }

    Bytes tail(std::size_t n) {
        if (size_ < qint64(n))
            throw Error(Mensagens::tr("O arquivo \"%1\" tem %2 bytes; uma paleta precisa de 768.", "palettes.size").arg(arg8(name_)).arg(size_));
        return read(size_ - qint64(n), qint64(n));
    }

    Bytes whole() {
        if (size_ > kMaxWholePaletteSize)
            throw Error(Mensagens::tr("O arquivo \"%1\" é grande demais para uma paleta.", "palettes.tooBig").arg(arg8(name_)));
        return read(0, size_);
    }

private:
    Bytes read(qint64 at, qint64 n) {
        Bytes out(std::size_t(std::max<qint64>(n, 0)));
        if (!file_.seek(at) || !readExact(file_, out.data(), out.size()))
            throw Error(Mensagens::tr("Erro ao ler o arquivo \"%1\".", "files.readError").arg(arg8(name_)));
        return out;
    }

    QFile file_;
    std::string name_;
    qint64 size_ = 0;
};

std::string_view asText(const Bytes& b) { return {reinterpret_cast<const char*>(b.data()), b.size()}; }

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
    PaletteText in(text);
    palette = readCountedEntries(in);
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
    PaletteSource file(path);
    const Bytes head = file.head();
    if (IsJascPalette(head)) {
        ReadJascPalette(palette, asText(file.whole()));
    } else if (IsRiffPalette(head)) {
        ReadRiffPalette(palette, file.whole());
    } else if (IsTextPaletteName(path)) {
        ReadTextPalette(palette, asText(file.whole()));
    } else if (hasExtension(path, "act")) {
        ReadAct(palette, file.tail(kBlockSize));
    } else {
        LoadFromStream(palette, file.tail(kBlockSize));
    }
}

bool IsTextPaletteName(const QString& path) { return hasExtension(path, "pal"); }

void SaveToFile(const PaletteBlock& palette, const QString& path, TextForm form) {
    if (!IsTextPaletteName(path))
        writeFileAtomic(path, WriteAct(palette));
    else if (form == TextForm::Jasc)
        writeFileAtomic(path, WriteJascPalette(palette));
    else
        writeFileAtomic(path, WriteTextPalette(palette));
}

}  // namespace tessaron::palette
