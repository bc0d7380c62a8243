// Liste<int> and Menge<int> against the standard containers on the same data:
// filling, and walking once. The walks use one pair of containers per size, built
// once and side by side (each kernel element made right after its standard twin),
// so both containers' nodes lie alike in memory and the walks differ only in the
// container. Sizes: one that fits the caches and a million, where the set walk
// waits on memory.

#include "Liste.h"
#include "Menge.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

using Verdil::Liste;
using Verdil::Menge;

namespace {

constexpr int kAnzahl = 1'000'000;
constexpr int kKlein = 1000;

// The same pseudo-random values for every set (a fixed linear congruential walk).
std::vector<int> Zufallswerte(int anzahl)
{
    std::vector<int> werte(anzahl);
    uint32_t x = 12345;
    for (int& w : werte) {
        x = x * 1664525u + 1013904223u;
        w = static_cast<int>(x >> 1);
    }
    return werte;
}

struct Listenpaar {
    Liste<int> kern;
    std::list<int> standard;
};

struct Mengenpaar {
    Menge<int> kern;
    std::set<int> standard;
};

// The pair of one size, built on first use and kept for the process.
Listenpaar const& Listen(int anzahl)
{
    static std::map<int, std::unique_ptr<Listenpaar>> s_Paare;
    std::unique_ptr<Listenpaar>& paar = s_Paare[anzahl];
    if (!paar) {
        paar = std::make_unique<Listenpaar>();
        for (int i = 0; i < anzahl; ++i) {
            paar->kern.push_back(i);
            paar->standard.push_back(i);
        }
    }
    return *paar;
}

Mengenpaar const& Mengen(int anzahl)
{
    static std::map<int, std::unique_ptr<Mengenpaar>> s_Paare;
    std::unique_ptr<Mengenpaar>& paar = s_Paare[anzahl];
    if (!paar) {
        paar = std::make_unique<Mengenpaar>();
        for (int wert : Zufallswerte(anzahl)) {
            paar->kern.insert(wert);
            paar->standard.insert(wert);
        }
    }
    return *paar;
}

void BM_Fuellen_Liste(benchmark::State& state)
{
    for (auto _ : state) {
        Liste<int> liste;
        for (int i = 0; i < kAnzahl; ++i)
            liste.push_back(i);
        benchmark::DoNotOptimize(liste);
    }
    state.SetItemsProcessed(state.iterations() * kAnzahl);
}
BENCHMARK(BM_Fuellen_Liste)->Unit(benchmark::kMillisecond);

void BM_Fuellen_StdList(benchmark::State& state)
{
    for (auto _ : state) {
        std::list<int> liste;
        for (int i = 0; i < kAnzahl; ++i)
            liste.push_back(i);
        benchmark::DoNotOptimize(liste);
    }
    state.SetItemsProcessed(state.iterations() * kAnzahl);
}
BENCHMARK(BM_Fuellen_StdList)->Unit(benchmark::kMillisecond);

void BM_Fuellen_Menge(benchmark::State& state)
{
    std::vector<int> const werte = Zufallswerte(kAnzahl);
    for (auto _ : state) {
        Menge<int> menge;
        for (int wert : werte)
            menge.insert(wert);
        benchmark::DoNotOptimize(menge);
    }
    state.SetItemsProcessed(state.iterations() * kAnzahl);
}
BENCHMARK(BM_Fuellen_Menge)->Unit(benchmark::kMillisecond);

void BM_Fuellen_StdSet(benchmark::State& state)
{
    std::vector<int> const werte = Zufallswerte(kAnzahl);
    for (auto _ : state) {
        std::set<int> menge;
        for (int wert : werte)
            menge.insert(wert);
        benchmark::DoNotOptimize(menge);
    }
    state.SetItemsProcessed(state.iterations() * kAnzahl);
}
BENCHMARK(BM_Fuellen_StdSet)->Unit(benchmark::kMillisecond);

void BM_Durchlaufen_Liste(benchmark::State& state)
{
    Liste<int> const& liste = Listen(static_cast<int>(state.range(0))).kern;
    for (auto _ : state) {
        int64_t summe = 0;
        Liste<int>::const_iterator const ende = liste.end();
        for (Liste<int>::const_iterator it = liste.begin(); it != ende; ++it)
            summe += *it;
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Durchlaufen_Liste)->Arg(kKlein)->Arg(kAnzahl);

void BM_Durchlaufen_StdList(benchmark::State& state)
{
    std::list<int> const& liste = Listen(static_cast<int>(state.range(0))).standard;
    for (auto _ : state) {
        int64_t summe = 0;
        for (int wert : liste)
            summe += wert;
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Durchlaufen_StdList)->Arg(kKlein)->Arg(kAnzahl);

void BM_Durchlaufen_Menge(benchmark::State& state)
{
    Menge<int> const& menge = Mengen(static_cast<int>(state.range(0))).kern;
    for (auto _ : state) {
        int64_t summe = 0;
        Menge<int>::const_iterator const ende = menge.end();
        for (Menge<int>::const_iterator it = menge.begin(); it != ende; ++it)
            summe += *it;
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * menge.size());
}
BENCHMARK(BM_Durchlaufen_Menge)->Arg(kKlein)->Arg(kAnzahl);

void BM_Durchlaufen_StdSet(benchmark::State& state)
{
    std::set<int> const& menge = Mengen(static_cast<int>(state.range(0))).standard;
    for (auto _ : state) {
        int64_t summe = 0;
        for (int wert : menge)
            summe += wert;
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * menge.size());
}
BENCHMARK(BM_Durchlaufen_StdSet)->Arg(kKlein)->Arg(kAnzahl);

} // namespace
