// Many small tasks through the worker pool against plain threads in one run:
// a batch of small tasks through TaskControl (4 workers), the same batch with one
// std::async per task, and split into 4 std::threads per batch (the floor that
// has no per-task bookkeeping at all).
#include "TaskControl.h"
#include "TaskRequest.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>

namespace {

constexpr int kThreads = 4;

// About a microsecond of arithmetic, so that the bookkeeping shows.
uint64_t KleineArbeit(uint64_t start)
{
    uint64_t x = start;
    for (int i = 0; i < 300; ++i)
        x = x * 6364136223846793005ull + 1442695040888963407ull;
    return x;
}

std::atomic<uint64_t> g_Summe{0};

class RechenRequest : public Verdil::TaskRequest {
public:
    explicit RechenRequest(uint64_t start) : m_nStart(start) {}
    int execute() override
    {
        g_Summe += KleineArbeit(m_nStart);
        finished();
        return 0;
    }
    void destroy() override { delete this; }
    void check() override {}
    int cycles() const override { return 10000; }

private:
    uint64_t m_nStart;
};

void Tasks_Pool(benchmark::State& state)
{
    int const anzahl = static_cast<int>(state.range(0));
    Verdil::TaskControl* control = Verdil::TaskControl::Erzeuge(20, kThreads, kThreads, 0, true);
    for (auto _ : state) {
        for (int i = 0; i < anzahl; ++i)
            control->Verarbeite(new RechenRequest(i));
        while (control->GibAnzahl() != 0)
            std::this_thread::yield();
    }
    control->Vernichte();
    state.SetItemsProcessed(state.iterations() * anzahl);
}
BENCHMARK(Tasks_Pool)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void Tasks_AsyncProTask(benchmark::State& state)
{
    int const anzahl = static_cast<int>(state.range(0));
    std::vector<std::future<void>> zukuenfte;
    zukuenfte.reserve(anzahl);
    for (auto _ : state) {
        for (int i = 0; i < anzahl; ++i)
            zukuenfte.push_back(std::async(std::launch::async, [i] { g_Summe += KleineArbeit(i); }));
        for (auto& z : zukuenfte)
            z.get();
        zukuenfte.clear();
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
}
BENCHMARK(Tasks_AsyncProTask)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void Tasks_ThreadsProStapel(benchmark::State& state)
{
    int const anzahl = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<std::thread> faeden;
        for (int t = 0; t < kThreads; ++t)
            faeden.emplace_back([t, anzahl] {
                for (int i = t; i < anzahl; i += kThreads)
                    g_Summe += KleineArbeit(i);
            });
        for (auto& f : faeden)
            f.join();
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
}
BENCHMARK(Tasks_ThreadsProStapel)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
