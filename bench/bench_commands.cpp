// Reading and writing large constants and command files. The inputs are
// real-looking blocks repeated up to the size asked for (in MB); comparing
// the 1 MB and 5 MB rows shows that the time grows with the size alone.
#include "core/commands/TCMD.h"
#include "core/commands/TCNS.h"

#include <benchmark/benchmark.h>

#include "Corpus.h"

#include <string>

namespace {

const char* const kConstants =
    "; constants\r\n[Data]\r\nlife = 1000\r\nattack = 100\r\ndefence = 100\r\nfall.defence_up = 50\r\n"
    "[Size]\r\nxscale = 1\r\nhead.pos = -5, -90 ;head\r\n[Velocity]\r\nwalk.fwd  = 2.4\r\n"
    "run.back = -4.5,-3.8\r\n[Movement]\r\nyaccel = .44\r\n\r\n";

const char* const kStatedef =
    ";---------------------------------------------------------------------------\r\n"
    "; Stand light punch\r\n[Statedef 200]\r\ntype    = S\r\nmovetype= A\r\nphysics = S\r\n"
    "juggle  = 1\r\nvelset = 0,0\r\nctrl = 0\r\nanim = 200\r\npoweradd = 10\r\nsprpriority = 2\r\n\r\n"
    "[State 200, 1]\r\ntype = PlaySnd\r\ntrigger1 = Time = 1\r\nvalue = 0, 0\r\n\r\n"
    "[State 200, 2] ;Hit\r\ntype = HitDef\r\ntrigger1 = Time = 0\r\nattr = S, NA\r\n"
    "damage = 23, 0\r\nanimtype = Light\r\nguardflag = MA\r\nhitflag = MAF\r\npriority = 3, Hit\r\n"
    "pausetime = 8, 8\r\nsparkno = 0\r\nsparkxy = -10, -76\r\nhitsound = 5, 0\r\nguardsound = 6, 0\r\n"
    "ground.type = High\r\nground.slidetime = 5\r\nground.hittime  = 11\r\nground.velocity = -4\r\n"
    "air.velocity = -2,-3\r\n\r\n; back to standing\r\n[State 200, 3]\r\ntype = ChangeState\r\n"
    "trigger1 = AnimTime = 0\r\nvalue = 0\r\nctrl = 1\r\n\r\n";

const char* const kCommands =
    ";-| Special Motions |------------------------------------------------------\r\n"
    "[Command]\r\nname = \"QCF_x\"\r\ncommand = ~D, DF, F, x\r\ntime = 20\r\n\r\n"
    "[Command]\r\nname = \"upper_xy\"   ;both\r\ncommand = ~F, D, DF, x+y\r\n\r\n"
    "[Statedef -1]\r\n\r\n;Run Fwd\r\n[State -1, Run Fwd]\r\ntype = ChangeState\r\nvalue = 100\r\n"
    "trigger1 = command = \"FF\"\r\ntrigger1 = statetype = S\r\ntrigger1 = ctrl ;allowed\r\n\r\n";

std::string repeated(const char* head, const char* block, std::size_t megabytes) {
    const std::size_t size = megabytes << 20;
    std::string text = head;
    while (text.size() < size) text += block;
    return text;
}

template <class Doc>
void BM_Read(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        Doc doc;
        doc.LoadFromText(text);
        benchmark::DoNotOptimize(doc.StateDefs.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

template <class Doc>
void BM_Write(benchmark::State& state, const std::string& text) {
    Doc doc;
    doc.LoadFromText(text);
    std::size_t written = 0;
    for (auto _ : state) {
        const std::string out = doc.SaveToText();
        written = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(written));
}

void BM_CnsRead(benchmark::State& s) { BM_Read<tessaron::TCNS>(s, repeated(kConstants, kStatedef, s.range(0))); }
void BM_CnsWrite(benchmark::State& s) { BM_Write<tessaron::TCNS>(s, repeated(kConstants, kStatedef, s.range(0))); }
void BM_CmdRead(benchmark::State& s) { BM_Read<tessaron::TCMD>(s, repeated("", kCommands, s.range(0))); }
void BM_CmdWrite(benchmark::State& s) { BM_Write<tessaron::TCMD>(s, repeated("", kCommands, s.range(0))); }

// What a save from the editor costs on a real file: read it, write it again.
template <class Doc>
void BM_RoundTrip(benchmark::State& state, const QStringList& patterns) {
    const std::string text = tessaron::testing::largestCorpusText(patterns);
    if (text.empty()) {
        state.SkipWithError("the shared corpus is not there");
        return;
    }
    for (auto _ : state) {
        Doc doc;
        doc.LoadFromText(text);
        const std::string out = doc.SaveToText();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void BM_CnsRoundTripCorpus(benchmark::State& s) { BM_RoundTrip<tessaron::TCNS>(s, {"*.cns", "*.st"}); }
void BM_CmdRoundTripCorpus(benchmark::State& s) { BM_RoundTrip<tessaron::TCMD>(s, {"*.cmd"}); }

}  // namespace

BENCHMARK(BM_CnsRoundTripCorpus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CmdRoundTripCorpus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CnsRead)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CnsWrite)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CmdRead)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CmdWrite)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
