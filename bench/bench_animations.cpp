// Reading and writing a large animation file, made of blocks like those of a
// real character: boxes, flips, colour effects, loop marks and comments.
#include "animations/Air.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string airOfSize(std::size_t bytes) {
    std::string text = "; Animation data\r\n\r\n";
    for (int n = 0; text.size() < bytes; ++n) {
        const std::string num = std::to_string(n);
        text += ";---------------------------------------------------------------\r\n; Action " + num +
                "\r\n[Begin Action " + num + "]\r\nClsn2Default: 2\r\n Clsn2[0] = -13,  0, 16,-79\r\n"
                " Clsn2[1] =   5,-79, -7,-93\r\n";
        for (int f = 0; f < 8; ++f) {
            const std::string frame = num + "," + std::to_string(f) + ", 0,0, ";
            if (f == 2) text += "Clsn1: 1\r\n Clsn1[0] =  16,-80, 61,-71\r\nClsn2: 3\r\n"
                                " Clsn2[0] =  19,  0,-10,-80\r\n Clsn2[1] =   6,-94, 18,-78\r\n"
                                " Clsn2[2] =  19,-80, 61,-71\r\n";
            if (f == 4) text += "Loopstart\r\n";
            text += frame + (f % 3 == 0 ? "4, H\r\n" : f % 3 == 1 ? "7\r\n" : "2, ,A ; spark\r\n");
        }
        text += "\r\n";
    }
    return text;
}

void BM_ReadAir(benchmark::State& state) {
    const std::string text = airOfSize(std::size_t(state.range(0)) << 20);
    for (auto _ : state) {
        tessaron::TAIR air;
        air.LoadFromText(text);
        benchmark::DoNotOptimize(air.Actions.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void BM_WriteAir(benchmark::State& state) {
    tessaron::TAIR air;
    air.LoadFromText(airOfSize(std::size_t(state.range(0)) << 20));
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string out = air.SaveToText();
        size = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(size));
}

}  // namespace

// 5 MB is the measure; 1 and 20 MB show that the time grows with the size alone.
BENCHMARK(BM_ReadAir)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteAir)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
