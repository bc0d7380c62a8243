// Page file throughput: pages written and read back through a pool of 2,000
// frames, in page order and in random order. The argument is the amount in MiB
// (64 for a quick run, 1024 for the full one):
//   verdil_bench --benchmark_filter='PageBench.*/64'
// Counters: write_MBps and read_MBps (MB = 10^6 bytes of whole 4096-byte pages),
// peak_MiB (peak resident memory of the process during the run) and pool_MiB
// (what the 2,000 frames alone take).
#include "paging/PageFile.h"

#include "Spitzenspeicher.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Verdil;
using Uhr = std::chrono::steady_clock;

constexpr uint32_t kPoolRahmen = 2000;

using VerdilBench::SetzeSpitzeZurueck;
using VerdilBench::SpitzeMiB;

void Fuelle(void* data, int32_t seite, uint32_t runde)
{
    uint64_t muster = (uint64_t(uint32_t(seite)) << 32) | runde;
    auto* d = static_cast<unsigned char*>(data);
    for (uint32_t i = 0; i + 8 <= PAS_DATA_SIZE; i += 8)
        std::memcpy(d + i, &muster, 8);
}

void Pruefe(const void* data, int32_t seite, uint32_t runde)
{
    uint64_t muster = (uint64_t(uint32_t(seite)) << 32) | runde;
    uint64_t erstes, letztes;
    std::memcpy(&erstes, data, 8);
    std::memcpy(&letztes, static_cast<const unsigned char*>(data) + PAS_DATA_SIZE - 12, 8);
    if (erstes != muster || letztes != muster)
        throw std::runtime_error("page " + std::to_string(seite) + " came back changed");
}

double MBps(size_t seiten, Uhr::duration dauer)
{
    return double(seiten) * PAS_PAGE_SIZE / 1e6 / std::chrono::duration<double>(dauer).count();
}

void Lauf(benchmark::State& state, bool zufaellig)
{
    const size_t anzahl = size_t(state.range(0)) * 1024 * 1024 / PAS_PAGE_SIZE;
    std::mt19937 zufall(2024);
    for (auto _ : state) {
        SetzeSpitzeZurueck();
        PageFile datei("Pas.tmp", kPoolRahmen);
        std::vector<int32_t> seiten(anzahl);

        auto beginn = Uhr::now();
        for (int32_t& seite : seiten) {
            PageRef ref;
            void* data = ref.NewPage(datei);
            seite = ref.PageNumber();
            Fuelle(data, seite, 0);
            ref.Release(datei, data);
        }
        uint32_t runde = 0;
        if (zufaellig) {
            // Allocation hands out numbers in order; the timed writes are rewrites in random order.
            std::shuffle(seiten.begin(), seiten.end(), zufall);
            runde = 1;
            beginn = Uhr::now();
            for (int32_t seite : seiten) {
                PageRef ref(seite);
                void* data = ref.Access(datei);
                Fuelle(data, seite, runde);
                PageRef::MarkDirty(datei, data);
                ref.Release(datei, data);
            }
            std::shuffle(seiten.begin(), seiten.end(), zufall);
        }
        auto geschrieben = Uhr::now();
        for (int32_t seite : seiten) {
            PageRef ref(seite);
            void* data = ref.Access(datei);
            Pruefe(data, seite, runde);
            ref.Release(datei, data);
        }
        auto gelesen = Uhr::now();

        state.SetIterationTime(std::chrono::duration<double>(gelesen - beginn).count());
        state.counters["write_MBps"] = MBps(anzahl, geschrieben - beginn);
        state.counters["read_MBps"] = MBps(anzahl, gelesen - geschrieben);
        state.counters["peak_MiB"] = SpitzeMiB();
        state.counters["pool_MiB"] = double(kPoolRahmen) * PAS_PAGE_SIZE / (1024.0 * 1024.0);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(anzahl) * 2 * PAS_PAGE_SIZE);
}

void PageBench_Sequential(benchmark::State& state)
{
    Lauf(state, false);
}
void PageBench_Random(benchmark::State& state)
{
    Lauf(state, true);
}

BENCHMARK(PageBench_Sequential)
    ->Arg(64)
    ->Arg(1024)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PageBench_Random)
    ->Arg(64)
    ->Arg(1024)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
