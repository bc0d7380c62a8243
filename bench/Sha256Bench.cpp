// SHA-256 throughput over one 64 MiB piece and over line-sized pieces, as the
// file output feeds its lines.
#include "sha256.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string const& Daten()
{
    static std::string const daten = [] {
        std::string s(64u << 20, '\0');
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = static_cast<char>('A' + i % 53); // no zero byte: one C string
        return s;
    }();
    return daten;
}

void Sha256_64MiB(benchmark::State& state)
{
    std::string const& daten = Daten();
    for (auto _ : state) {
        Verdil::sha256::Hash h;
        h.accumulate(daten.c_str());
        benchmark::DoNotOptimize(h.asHexString());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(daten.size()));
}
BENCHMARK(Sha256_64MiB)->Unit(benchmark::kMillisecond);

void Sha256_Lines80(benchmark::State& state)
{
    std::string const zeile(80, 'x');
    for (auto _ : state) {
        Verdil::sha256::Hash h;
        for (int i = 0; i < 10000; ++i)
            h.accumulate(zeile.c_str());
        benchmark::DoNotOptimize(h.asHexString());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 10000 * 80);
}
BENCHMARK(Sha256_Lines80)->Unit(benchmark::kMillisecond);

} // namespace
