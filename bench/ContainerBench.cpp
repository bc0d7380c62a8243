// Liste<int> and Menge<int> against the standard containers on the same data:
// filling with 1,000,000 elements and walking them once. Each kernel container
// goes through its operation table for every element (an accessor call and a
// virtual call per step), the standard ones inline; the pairs show what that costs.

#include "Liste.h"
#include "Menge.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <list>
#include <set>
#include <vector>

using Verdil::Liste;
using Verdil::Menge;

namespace {

constexpr int kAnzahl = 1'000'000;

// The same pseudo-random values for every set (a fixed linear congruential walk).
std::vector<int> const& Zufallswerte()
{
    static std::vector<int> const s_Werte = [] {
        std::vector<int> werte(kAnzahl);
        uint32_t x = 12345;
        for (int& w : werte) {
            x = x * 1664525u + 1013904223u;
            w = static_cast<int>(x >> 1);
        }
        return werte;
    }();
    return s_Werte;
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

void BM_Fuellen_StdVector(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<int> vektor;
        for (int i = 0; i < kAnzahl; ++i)
            vektor.push_back(i);
        benchmark::DoNotOptimize(vektor.data());
    }
    state.SetItemsProcessed(state.iterations() * kAnzahl);
}
BENCHMARK(BM_Fuellen_StdVector)->Unit(benchmark::kMillisecond);

void BM_Durchlaufen_Liste(benchmark::State& state)
{
    Liste<int> liste;
    for (int i = 0; i < kAnzahl; ++i)
        liste.push_back(i);
    Liste<int> const& konstant = liste;
    for (auto _ : state) {
        int64_t summe = 0;
        Liste<int>::const_iterator const ende = konstant.end();
        for (Liste<int>::const_iterator it = konstant.begin(); it != ende; ++it)
            summe += *it;
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * kAnzahl);
}
BENCHMARK(BM_Durchlaufen_Liste)->Unit(benchmark::kMillisecond);

void BM_Durchlaufen_StdList(benchmark::State& state)
{
    std::list<int> liste;
    for (int i = 0; i < kAnzahl; ++i)
        liste.push_back(i);
    for (auto _ : state) {
        int64_t summe = 0;
        for (int wert : liste)
            summe += wert;
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * kAnzahl);
}
BENCHMARK(BM_Durchlaufen_StdList)->Unit(benchmark::kMillisecond);

void BM_Durchlaufen_StdVector(benchmark::State& state)
{
    std::vector<int> vektor;
    for (int i = 0; i < kAnzahl; ++i)
        vektor.push_back(i);
    for (auto _ : state) {
        int64_t summe = 0;
        for (int wert : vektor)
            summe += wert;
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * kAnzahl);
}
BENCHMARK(BM_Durchlaufen_StdVector)->Unit(benchmark::kMillisecond);

void BM_Fuellen_Menge(benchmark::State& state)
{
    std::vector<int> const& werte = Zufallswerte();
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
    std::vector<int> const& werte = Zufallswerte();
    for (auto _ : state) {
        std::set<int> menge;
        for (int wert : werte)
            menge.insert(wert);
        benchmark::DoNotOptimize(menge);
    }
    state.SetItemsProcessed(state.iterations() * kAnzahl);
}
BENCHMARK(BM_Fuellen_StdSet)->Unit(benchmark::kMillisecond);

void BM_Durchlaufen_Menge(benchmark::State& state)
{
    Menge<int> menge;
    for (int wert : Zufallswerte())
        menge.insert(wert);
    for (auto _ : state) {
        int64_t summe = 0;
        Menge<int>::iterator const ende = menge.end();
        for (Menge<int>::iterator it = menge.begin(); it != ende; ++it)
            summe += *it;
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * menge.size());
}
BENCHMARK(BM_Durchlaufen_Menge)->Unit(benchmark::kMillisecond);

void BM_Durchlaufen_StdSet(benchmark::State& state)
{
    std::set<int> menge(Zufallswerte().begin(), Zufallswerte().end());
    for (auto _ : state) {
        int64_t summe = 0;
        for (int wert : menge)
            summe += wert;
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * menge.size());
}
BENCHMARK(BM_Durchlaufen_StdSet)->Unit(benchmark::kMillisecond);

} // namespace
