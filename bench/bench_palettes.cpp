// Opening a palette file in each form the palette tab reads: the whole
// LoadFromFile, from opening the file to the palette block.
#include "core/palettes/JascPalette.h"
#include "core/palettes/PaletteFile.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace {

using namespace tessaron;

void write(const QString& path, std::span<const std::uint8_t> bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) std::abort();
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

void write(const QString& path, const std::string& text) {
    write(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// One sample per form, keyed by the number the benchmark takes as its argument; the files last as
// long as this object, whose folder is temporary.
struct Files {
    QTemporaryDir dir;
    std::map<int, QString> byForm;

    Files() {
        PaletteBlock p{};
        for (std::size_t i = 0; i < p.size(); ++i) p[i] = std::uint8_t(i * 7);
        palette::SaveToFile(p, path(0, "kfm.act"));
        palette::SaveToFile(p, path(1, "text.pal"));
        write(path(2, "jasc.pal"), palette::WriteJascPalette(p));
        // The RIFF size stays zero here and is filled in once the total is known: 1048 bytes less
        // the first 8 gives 1040.
        Bytes riff = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'P', 'A', 'L', ' ', 'd', 'a', 't', 'a'};
        const std::uint32_t body = 4 + 256 * 4;
        for (int i = 0; i < 4; ++i) riff.push_back(std::uint8_t(body >> (8 * i)));
        // Version 0x0300 and the colour count 256, low byte first: the 4 bytes that the chunk size
        // of 1028 counts beside the 256 four-byte entries.
        for (std::uint8_t b : {0x00, 0x03, 0x00, 0x01}) riff.push_back(b);
        for (std::size_t i = 0; i < 256; ++i) riff.insert(riff.end(), {p[3 * i], p[3 * i + 1], p[3 * i + 2], 0});
        const std::uint32_t size = std::uint32_t(riff.size() - 8);
        for (int i = 0; i < 4; ++i) riff[4 + i] = std::uint8_t(size >> (8 * i));
        write(path(3, "riff.pal"), riff);
        Bytes pcx(300000, 0x55);  // a large picture: only its tail is read
        // The byte 12 marks a 256-colour palette at the end of a PCX, so it must stand directly
        // before the colours, with nothing after them.
        pcx.push_back(12);
        pcx.insert(pcx.end(), p.begin(), p.end());
        write(path(4, "big.pcx"), pcx);
    }

    QString path(int form, const char* name) { return byForm[form] = dir.filePath(name); }
};

Files& files() {
    static Files f;
    return f;
}

void BM_OpenPalette(benchmark::State& state) {
    const QString path = files().byForm.at(int(state.range(0)));
    state.SetLabel(path.section('/', -1).toStdString());
    PaletteBlock p{};
    for (auto _ : state) {
        palette::LoadFromFile(p, path);
        benchmark::DoNotOptimize(p.data());
    }
}

// The range must match the keys set in Files, as at() throws for a form that has no file.
BENCHMARK(BM_OpenPalette)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
