// The benchmark program's entry: Google Benchmark's own, except that a call it
// cannot run (an unknown flag or a stray argument) is answered as every bench
// tool answers it, with the usage and exit code 2.

#include "Aufruf.h"

#include <benchmark/benchmark.h>

#include <cstdio>

constexpr char kAufruf[] = "  verdil_bench [--benchmark_filter=<Muster>] [--benchmark_...]\n"
                           "  (verdil_bench --help nennt alle Schalter)\n";

int main(int argc, char** argv)
{
    // Takes the flags it knows out of argv; --help prints them and ends.
    benchmark::Initialize(&argc, argv);
    if (argc > 1) {
        int const rc = VerdilBench::Aufruf(kAufruf);
        for (int i = 1; i < argc; ++i)
            std::fprintf(stderr, "Unbekannt: %s\n", argv[i]);
        return rc;
    }
    return VerdilBench::Fuehre(kAufruf, [] {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    });
}
