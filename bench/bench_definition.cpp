// The DEF round trip: a file's text read into a definition, and the
// definition written back to text, as a save writes it. The input is the
// largest DEF of the shared corpus as it stands, and that file repeated up to
// the size asked for (in MB): comparing the 1 MB and 4 MB rows shows that the
// time grows with the size alone.
#include "core/definition/Definition.h"
#include "core/definition/IniFile.h"

#include <benchmark/benchmark.h>

#include "Corpus.h"

#include <string>

namespace {

const std::string kToday = "01/02/2003";

std::string input(std::int64_t megabytes) {
    const std::string one = tessaron::testing::largestCorpusText({"*.def"});
    if (megabytes == 0 || one.empty()) return one;
    std::string text;
    while (text.size() < (std::size_t(megabytes) << 20)) text += one;
    return text;
}

tessaron::TDefinition read(const std::string& text) {
    tessaron::TDefinition def;
    tessaron::readDefinition(def, tessaron::IniFile(text), kToday);
    return def;
}

// What a save writes: the values written into the lines read.
std::string written(const tessaron::TDefinition& def) { return tessaron::definitionText(def); }

void BM_DefRead(benchmark::State& state) {
    const std::string text = input(state.range(0));
    if (text.empty()) return state.SkipWithError("no corpus");
    for (auto _ : state) benchmark::DoNotOptimize(read(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void BM_DefSave(benchmark::State& state) {
    const std::string text = input(state.range(0));
    if (text.empty()) return state.SkipWithError("no corpus");
    const tessaron::TDefinition def = read(text);
    for (auto _ : state) benchmark::DoNotOptimize(written(def));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void BM_DefRoundTrip(benchmark::State& state) {
    const std::string text = input(state.range(0));
    if (text.empty()) return state.SkipWithError("no corpus");
    for (auto _ : state) benchmark::DoNotOptimize(written(read(text)));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

}  // namespace

// Arg 0: the largest corpus DEF as it is; 1 and 4: repeated to that many MB.
BENCHMARK(BM_DefRead)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DefSave)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DefRoundTrip)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
