// "Salvar..." of a sprite file as the SFF tab runs it, from a list just
// opened: what saving as the version chosen would lose (the question before
// the save, which converts a copy of its own), then the save, which writes a
// converted copy and makes the document that version. Beside it the question
// alone and a save to the file's own version (which asks nothing). The
// corpus's 1.0 Kung Fu Man (SFF 2.00, 281 sprites) as 1.01 and as 2.00, and
// the SFF v1 Kung Fu Man (1.01) as 2.01.
#include "OffscreenMain.h"
#include "app/documents/SpriteDocument.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tessaron;
using namespace tessaron::app;

namespace {

struct Case {
    const char* file;
    SffVersion version;
};
constexpr Case kCases[] = {{"mugen10/kfm/kfm.sff", SffVersion::V101},
                           {"kfm/kfm.sff", SffVersion::V201},
                           {"mugen10/kfm/kfm.sff", SffVersion::V200}};

QString corpusFile(const char* rel) { return QString(TESSARON_SHARED_DIR "/corpus/") + rel; }

// Runs the part of a save that `losses` and `write` say, on a list opened
// afresh for every iteration (not timed).
void run(benchmark::State& state, bool losses, bool write) {
    const Case& c = kCases[state.range(0)];
    state.SetLabel(std::string(c.file) + " as " + sffVersionText(c.version));
    QTemporaryDir dir;
    SpriteDocument doc;
    try {
        doc.load(corpusFile(c.file));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        doc.load(corpusFile(c.file));
        state.ResumeTiming();
        if (losses) benchmark::DoNotOptimize(doc.lossesOf(c.version));
        if (write) doc.save(dir.filePath("out.sff"), {std::nullopt, c.version});
    }
}

void BM_SaveAsWithItsQuestion(benchmark::State& state) { run(state, true, true); }
void BM_LossQuestionAlone(benchmark::State& state) { run(state, true, false); }
void BM_SaveAsAlone(benchmark::State& state) { run(state, false, true); }

}  // namespace

BENCHMARK(BM_SaveAsWithItsQuestion)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LossQuestionAlone)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAsAlone)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

TESSARON_OFFSCREEN_BENCHMARK_MAIN()
