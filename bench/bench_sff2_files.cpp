// SFF v2 files of the corpus kept as stored: opening one against opening its
// SFF v1 conversion (in process, from memory), the memory an opened one
// holds, and saving one unchanged against copying its bytes, in memory and
// into a file.
#include "AllocatedBytes.h"
#include "Corpus.h"

#include "core/sprites/SFF.h"
#include "core/sprites/SffVersions.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void load(TSFF& sff, QByteArray& bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    sff.Load(buffer);
}

QByteArray saved(TSFF& sff) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    sff.Save(out);
    return out.data();
}

QByteArray v1Of(QByteArray bytes) {
    TSFF sff;
    load(sff, bytes);
    ConvertSprites(sff, SffVersion::V101, {});
    return saved(sff);
}

void open(benchmark::State& state, const char* file, bool asV1) {
    if (!haveCorpus()) return state.SkipWithError("no corpus");
    QByteArray bytes = fileBytes(corpusFile(file));
    if (asV1) bytes = v1Of(bytes);
    for (auto _ : state) {
        TSFF sff;
        load(sff, bytes);
        benchmark::DoNotOptimize(sff.count());
    }
    state.counters["file_KB"] = double(bytes.size()) / 1024.0;
}

// The heap an opened file holds against its size, and per record.
void openedMemory(benchmark::State& state, const char* file) {
    if (!haveCorpus()) return state.SkipWithError("no corpus");
    QByteArray bytes = fileBytes(corpusFile(file));
    std::ptrdiff_t held = 0;
    int records = 0;
    for (auto _ : state) {
        const std::size_t before = allocatedBytes();
        TSFF sff;
        load(sff, bytes);
        held = allocatedSince(before);
        records = sff.count();
    }
    state.counters["file_KB"] = double(bytes.size()) / 1024.0;
    state.counters["held_KB"] = double(held) / 1024.0;
    state.counters["times_file"] = double(held) / double(bytes.size());
    state.counters["bytes_per_record"] = records > 0 ? double(held) / records : 0.0;
    state.counters["record_struct"] = double(sizeof(TSFFSprite));
}

void saveUnchanged(benchmark::State& state, const char* file) {
    if (!haveCorpus()) return state.SkipWithError("no corpus");
    QByteArray bytes = fileBytes(corpusFile(file));
    TSFF sff;
    load(sff, bytes);
    for (auto _ : state) benchmark::DoNotOptimize(saved(sff).size());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
}

// The copy a save is set against: the file's bytes into a buffer of the same kind.
void copyBytes(benchmark::State& state, const char* file) {
    if (!haveCorpus()) return state.SkipWithError("no corpus");
    const QByteArray bytes = fileBytes(corpusFile(file));
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        benchmark::DoNotOptimize(out.data().size());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
}

// The same into a file beside another, against copying the file there: what
// an author's save costs beside a copy of the file. QFile::copy writes an
// unnamed file in the target's folder, flushes its data to the disk and
// links it in under the name, the old one removed first; the save writes a
// named temporary, flushes its data, renames it over the old file. Neither
// waits for the folder. Wall-clock time, which the flushes take.
void saveUnchangedToFile(benchmark::State& state, const char* file) {
    if (!haveCorpus()) return state.SkipWithError("no corpus");
    QTemporaryDir dir;
    TSFF sff;
    sff.Load(corpusFile(file));
    const QString out = dir.filePath("saved.sff");
    for (auto _ : state) sff.Save(out);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * QFileInfo(out).size());
}

void copyFile(benchmark::State& state, const char* file) {
    if (!haveCorpus()) return state.SkipWithError("no corpus");
    QTemporaryDir dir;
    const QString out = dir.filePath("copied.sff");
    for (auto _ : state) {
        QFile::remove(out);
        benchmark::DoNotOptimize(QFile::copy(corpusFile(file), out));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * QFileInfo(out).size());
}

constexpr const char* kKfm = "mugen10/kfm/kfm.sff";
constexpr const char* kStage = "mugen10/stages/kfm.sff";
constexpr const char* kPng = "sffv2/stage1.sff";
constexpr const char* kTiny = "sffv2/default-3x5.sff";

}  // namespace

BENCHMARK_CAPTURE(open, kfm10_v2, kKfm, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(open, kfm10_as_v1, kKfm, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(open, stage_kfm10_v2, kStage, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(open, stage_kfm10_as_v1, kStage, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(open, png_stage_v2, kPng, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(open, png_stage_as_v1, kPng, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(openedMemory, kfm10, kKfm)->Iterations(1);
BENCHMARK_CAPTURE(openedMemory, stage_kfm10, kStage)->Iterations(1);
BENCHMARK_CAPTURE(openedMemory, png_stage, kPng)->Iterations(1);
BENCHMARK_CAPTURE(openedMemory, tiny_records, kTiny)->Iterations(1);
BENCHMARK_CAPTURE(saveUnchanged, kfm10, kKfm)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(copyBytes, kfm10, kKfm)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(saveUnchanged, stage_kfm10, kStage)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(copyBytes, stage_kfm10, kStage)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(saveUnchangedToFile, kfm10, kKfm)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(copyFile, kfm10, kKfm)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(saveUnchangedToFile, stage_kfm10, kStage)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(copyFile, stage_kfm10, kStage)->Unit(benchmark::kMicrosecond)->UseRealTime();
