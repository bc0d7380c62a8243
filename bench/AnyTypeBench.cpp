// A million property values of double and of Text: made, filled, read back and
// destroyed, with the heap bytes each value holds while it lives (the object, its
// bookkeeping and, for a text, its string).

#include "AnyType.h"
#include "Text.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kAnzahl = 1000000;

std::size_t Heapbelegung()
{
    return mallinfo2().uordblks;
}

template <class Fuelle, class Lies>
void MillionWerte(benchmark::State& state, Fuelle fuelle, Lies lies)
{
    std::vector<Verdil::AnyType*> werte;
    werte.reserve(kAnzahl);
    double bytes = 0;
    for (auto _ : state) {
        std::size_t const vorher = Heapbelegung();
        for (int i = 0; i < kAnzahl; ++i) {
            Verdil::AnyType* wert = Verdil::AnyType::Erzeuge();
            fuelle(*wert, i);
            werte.push_back(wert);
        }
        bytes = static_cast<double>(Heapbelegung() - vorher) / kAnzahl;
        std::size_t summe = 0;
        for (Verdil::AnyType const* wert : werte)
            summe += lies(*wert);
        benchmark::DoNotOptimize(summe);
        for (Verdil::AnyType* wert : werte)
            wert->Vernichte();
        werte.clear();
    }
    state.counters["BytesJeWert"] = bytes;
    state.SetItemsProcessed(state.iterations() * kAnzahl);
}

void AnyType_MillionDouble(benchmark::State& state)
{
    MillionWerte(
        state, [](Verdil::AnyType& w, int i) { w.Setze<double>(i * 0.5); },
        [](Verdil::AnyType const& w) { return static_cast<std::size_t>(w.Gib<double>()); });
}
BENCHMARK(AnyType_MillionDouble)->Unit(benchmark::kMillisecond)->Iterations(3);

void AnyType_MillionText(benchmark::State& state)
{
    MillionWerte(
        state,
        [](Verdil::AnyType& w, int i) {
            char puffer[24];
            std::snprintf(puffer, sizeof puffer, "Wert %d", i);
            w.Setze<Verdil::Text>(Verdil::Text(puffer));
        },
        [](Verdil::AnyType const& w) { return static_cast<std::size_t>(w.Gib<Verdil::Text>().size()); });
}
BENCHMARK(AnyType_MillionText)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
