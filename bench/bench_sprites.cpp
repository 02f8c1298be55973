// Sprite file load and save against one plain read or write of the same
// bytes, the peak memory of a load, and PCX decoding and encoding speed.
#include "core/common/FileIO.h"
#include "core/sprites/Image.h"
#include "core/sprites/PCX.h"
#include "core/sprites/PCXEncoder.h"
#include "core/sprites/PCXFile.h"
#include "core/sprites/SFF.h"
#include "core/sprites/SpriteDisplay.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <string>

using namespace tessaron;

namespace {

constexpr int kSprites = 5000;
constexpr std::size_t kDataBytes = 10000;  // about 50 MB in all

struct SampleFile {
    QTemporaryDir dir;
    QString path;
    std::size_t size = 0;

    SampleFile() {
        std::mt19937 rng(1);
        TSFF sff;
        for (int i = 0; i < kSprites; ++i) {
            auto s = std::make_unique<TSFFSprite>();
            s->Group = std::uint16_t(i / 10);
            s->ImageNo = std::uint16_t(i % 10);
            s->SamePalette = i % 2;
            s->PcxData.emplace(kDataBytes + std::size_t(i % 7) * 100);
            for (auto& b : *s->PcxData) b = std::uint8_t(rng());
            sff.Sprites.push_back(std::move(s));
        }
        sff.setPaletteType(PaletteType::Global);
        path = dir.filePath("big.sff");
        sff.Save(path);
        size = std::size_t(QFile(path).size());
    }
};

SampleFile& sample() {
    static SampleFile file;
    return file;
}

void setBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(std::int64_t(bytes) * std::int64_t(state.iterations()));
}

ssize_t readOnce(const QString& path, Bytes& into) {
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY);
    const ssize_t n = ::read(fd, into.data(), into.size());
    ::close(fd);
    return n;
}

// With the buffer made beforehand: the strictest baseline.
void BM_ReadWholeFileOnce(benchmark::State& state) {
    const SampleFile& f = sample();
    Bytes all(f.size);
    for (auto _ : state) benchmark::DoNotOptimize(readOnce(f.path, all));
    setBytes(state, f.size);
}
BENCHMARK(BM_ReadWholeFileOnce)->Unit(benchmark::kMillisecond);

// The same, allocating the buffer for each read as a load must.
void BM_ReadWholeFileOnceNewBuffer(benchmark::State& state) {
    const SampleFile& f = sample();
    for (auto _ : state) {
        Bytes all(f.size);
        benchmark::DoNotOptimize(readOnce(f.path, all));
    }
    setBytes(state, f.size);
}
BENCHMARK(BM_ReadWholeFileOnceNewBuffer)->Unit(benchmark::kMillisecond);

void BM_SffLoad(benchmark::State& state) {
    const SampleFile& f = sample();
    for (auto _ : state) {
        TSFF sff;
        sff.Load(f.path);
        benchmark::DoNotOptimize(sff.Sprites.data());
    }
    setBytes(state, f.size);
}
BENCHMARK(BM_SffLoad)->Unit(benchmark::kMillisecond);

void BM_WriteWholeFileOnce(benchmark::State& state) {
    const SampleFile& f = sample();
    const Bytes all = readWholeFile(f.path);
    const QByteArray out = (f.dir.path() + "/plain.bin").toLocal8Bit();
    for (auto _ : state) {
        const int fd = ::open(out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const ssize_t n = ::write(fd, all.data(), all.size());
        ::close(fd);
        benchmark::DoNotOptimize(n);
    }
    setBytes(state, f.size);
}
BENCHMARK(BM_WriteWholeFileOnce)->Unit(benchmark::kMillisecond);

// The same single write through the atomic save that Save uses.
void BM_WriteWholeFileOnceAtomic(benchmark::State& state) {
    const SampleFile& f = sample();
    const Bytes all = readWholeFile(f.path);
    const QString out = f.dir.filePath("atomic.bin");
    for (auto _ : state) writeFileAtomic(out, all);
    setBytes(state, f.size);
}
BENCHMARK(BM_WriteWholeFileOnceAtomic)->Unit(benchmark::kMillisecond);

void BM_SffSave(benchmark::State& state) {
    const SampleFile& f = sample();
    TSFF sff;
    sff.Load(f.path);
    const QString out = f.dir.filePath("saved.sff");
    for (auto _ : state) sff.Save(out);
    setBytes(state, f.size);
}
BENCHMARK(BM_SffSave)->Unit(benchmark::kMillisecond);

long statusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::string(key).size()));
    return -1;
}

// Peak resident memory of one load above what the process held before it:
// free heap memory is given back first, so that the load cannot hide in it,
// and the kernel's high-water mark is reset just before loading.
void BM_SffLoadPeakMemory(benchmark::State& state) {
    const SampleFile& f = sample();
    double ratio = 0, peakMb = 0;
    for (auto _ : state) {
        malloc_trim(0);
        {
            std::ofstream("/proc/self/clear_refs") << "5";
        }
        const long before = statusKb("VmRSS:");
        TSFF sff;
        sff.Load(f.path);
        const long peak = statusKb("VmHWM:");
        peakMb = double(peak - before) / 1024.0;
        ratio = double(peak - before) * 1024.0 / double(f.size);
    }
    state.counters["file_MB"] = double(f.size) / (1024.0 * 1024.0);
    state.counters["peak_above_baseline_MB"] = peakMb;
    state.counters["peak_per_file_size"] = ratio;
}
BENCHMARK(BM_SffLoadPeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

// A sprite of w x h (640 x 480 unless told): blobs of colour over a
// transparent background, with some noise, as a character sprite has.
TImage spritePicture(int w = 640, int h = 480) {
    TImage img;
    img.allocate(w, h, 8);
    for (int i = 0; i < 256; ++i) img.setColor(i, std::uint8_t(i), std::uint8_t(i / 2), std::uint8_t(255 - i));
    std::mt19937 rng(2);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = img.line(y);
        for (int x = 0; x < w; ++x) {
            const int dx = x - w / 2, dy = y - h / 2, r = std::min(w / 2, h) * 5 / 12;
            if (dx * dx / 4 + dy * dy > r * r) continue;
            row[x] = std::uint8_t(((x / 6) + (y / 9)) % 200 + 1 + ((rng() & 15) == 0 ? rng() % 50 : 0));
        }
    }
    return img;
}

void pixelRate(benchmark::State& state) {
    state.counters["MP/s"] =
        benchmark::Counter(640.0 * 480.0 * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

void BM_PcxDecode640x480(benchmark::State& state) {
    TPCXEncoder e;
    e.Encode(spritePicture());
    for (auto _ : state) {
        TPCX pcx;
        pcx.LoadFromBytes(e.Output);
        benchmark::DoNotOptimize(pcx.Bits.data());
    }
    state.counters["data_KB"] = double(e.Output.size()) / 1024.0;
    pixelRate(state);
}
BENCHMARK(BM_PcxDecode640x480)->Unit(benchmark::kMicrosecond);

void BM_PcxEncode640x480(benchmark::State& state) {
    const TImage img = spritePicture();
    for (auto _ : state) {
        TPCXEncoder e;
        e.Encode(img);
        benchmark::DoNotOptimize(e.Output.data());
    }
    pixelRate(state);
}
BENCHMARK(BM_PcxEncode640x480)->Unit(benchmark::kMicrosecond);

void BM_PcxFileRead640x480(benchmark::State& state) {
    TPCXEncoder e;
    e.Encode(spritePicture());
    for (auto _ : state) {
        TPCXFile f;
        f.LoadFromBytes(e.Output);
        benchmark::DoNotOptimize(f.Bitmap.constBits());
    }
    pixelRate(state);
}
BENCHMARK(BM_PcxFileRead640x480)->Unit(benchmark::kMicrosecond);

// ShowSprite's work for a sprite sharing the palette of sprite 0: the data
// with the display palette fetched and appended, decoded to the view's image.
void BM_ShowSprite(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    TSFF sff;
    TPCXEncoder e;
    e.Encode(spritePicture(8, 8));
    sff.Sprites.push_back(std::make_unique<TSFFSprite>());
    sff.Sprites[0]->PcxData = e.Output;
    e.Encode(spritePicture(w, h));
    sff.Sprites.push_back(std::make_unique<TSFFSprite>());
    sff.Sprites[1]->PcxData = Bytes(e.Output.begin(), e.Output.end() - kPaletteBytes);
    sff.Sprites[1]->SamePalette = 1;
    TSpriteDisplayState display;
    display.HoldDisplayPalette = false;
    for (auto _ : state) {
        const QImage shown = ShownSpritePicture(sff, 1, display);
        benchmark::DoNotOptimize(shown.constBits());
    }
}
BENCHMARK(BM_ShowSprite)->Args({100, 120})->Args({640, 480})->Unit(benchmark::kMicrosecond);

// 2,000 files of 3 KB through one batch, into an empty folder (nothing is
// flushed) or over the files of the run before (each one's data is).
void BM_BatchFlush(benchmark::State& state) {
    const bool replacing = state.range(0) == 1;
    const Bytes data(3000, 7);
    QTemporaryDir dir(QDir::currentPath() + "/bench-XXXXXX");  // on the disk, not a tmpfs
    auto writeInto = [&](const QString& folder) {
        QDir().mkpath(folder);
        AtomicFileBatch batch;
        for (int i = 0; i < 2000; ++i) batch.add(folder + QString("/f%1.pcx").arg(i), data);
        batch.commit();
    };
    if (replacing) writeInto(dir.path());
    int run = 0;
    for (auto _ : state) writeInto(replacing ? dir.path() : dir.filePath(QString::number(run++)));
    state.SetLabel(replacing ? "replacing: fdatasync each at commit" : "new files: no flush");
}
BENCHMARK(BM_BatchFlush)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// PNG encoding of a 100 x 120 sprite at Qt's compression levels (quality
// -1 is Qt's default).
void BM_PngEncode100x120(benchmark::State& state) {
    TPCXEncoder e;
    e.Encode(spritePicture(100, 120));
    TPCX pcx;
    pcx.LoadFromBytes(e.Output);
    const QImage img = pcx.toQImage();
    std::size_t size = 0;
    for (auto _ : state) {
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG", int(state.range(0)));
        size = std::size_t(buf.size());
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_PngEncode100x120)->Arg(-1)->Arg(50)->Arg(70)->Arg(80)->Arg(90)->Unit(benchmark::kMicrosecond);

}  // namespace
