#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

// The main() of a benchmark over the real windows: an offscreen application,
// then the registered benchmarks.
#define TESSARON_OFFSCREEN_BENCHMARK_MAIN()            \
    int main(int argc, char** argv) {                  \
        qputenv("QT_QPA_PLATFORM", "offscreen");       \
        QApplication app(argc, argv);                  \
        benchmark::Initialize(&argc, argv);            \
        benchmark::RunSpecifiedBenchmarks();           \
        benchmark::Shutdown();                         \
        return 0;                                      \
    }
