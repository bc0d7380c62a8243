// A million property values of double and of Text against a heap-allocated
// std::variant of the same element types: made, filled, read back and destroyed,
// with the heap bytes each value holds while it lives (the object, its
// bookkeeping and, for a text, its string). Each pair differs only in the value
// type.

#include "AnyType.h"
#include "Text.h"
#include "variant/AnyTypeVorrat.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <variant>
#include <vector>

using Verdil::AnyType;
using Verdil::Text;

namespace {

constexpr int kAnzahl = 1000000;

// The peer: one heap object per value, tagged by the variant.
using Variante = std::variant<std::monostate, int, double, float, bool, unsigned long long, Text>;

// Heap bytes in use, including the blocks that malloc maps on their own.
std::size_t Heapbelegung()
{
    struct mallinfo2 const info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The same for values, whose blocks come from slabs of their own store: the
// slabs count by the blocks in use, not as heap.
std::size_t Wertbelegung()
{
    return Heapbelegung() - Verdil::GibWertvorratReserviert() + Verdil::GibWertvorratBelegt();
}

template <class W, class Erzeuge, class Fuelle, class Lies, class Vernichte>
void MillionWerte(benchmark::State& state, Erzeuge erzeuge, Fuelle fuelle, Lies lies, Vernichte vernichte,
                  std::size_t (*belegung)())
{
    std::vector<W*> werte;
    werte.reserve(kAnzahl);
    // One round before the clock runs, so that neither side pays for the pages the
    // heap first takes from the system, nor profits from those another benchmark
    // of this run left behind.
    for (int i = 0; i < kAnzahl; ++i)
        werte.push_back(erzeuge());
    for (W* wert : werte)
        vernichte(wert);
    werte.clear();
    double bytes = 0;
    for (auto _ : state) {
        // The heap count walks malloc's bins, so it stays outside the time.
        state.PauseTiming();
        std::size_t const vorher = belegung();
        state.ResumeTiming();
        for (int i = 0; i < kAnzahl; ++i) {
            W* wert = erzeuge();
            fuelle(*wert, i);
            werte.push_back(wert);
        }
        state.PauseTiming();
        bytes = static_cast<double>(belegung() - vorher) / kAnzahl;
        state.ResumeTiming();
        std::size_t summe = 0;
        for (W const* wert : werte)
            summe += lies(*wert);
        benchmark::DoNotOptimize(summe);
        for (W* wert : werte)
            vernichte(wert);
        werte.clear();
    }
    state.counters["BytesJeWert"] = bytes;
    state.SetItemsProcessed(state.iterations() * kAnzahl);
}

template <class Fuelle, class Lies>
void MillionAnyType(benchmark::State& state, Fuelle fuelle, Lies lies)
{
    MillionWerte<AnyType>(
        state, [] { return AnyType::Erzeuge(); }, fuelle, lies, [](AnyType* w) { w->Vernichte(); },
        Wertbelegung);
}

template <class Fuelle, class Lies>
void MillionVariante(benchmark::State& state, Fuelle fuelle, Lies lies)
{
    MillionWerte<Variante>(
        state, [] { return new Variante(); }, fuelle, lies, [](Variante* w) { delete w; }, Heapbelegung);
}

Text Textwert(int i)
{
    char puffer[24];
    std::snprintf(puffer, sizeof puffer, "Wert %d", i);
    return Text(puffer);
}

void AnyType_MillionDouble(benchmark::State& state)
{
    MillionAnyType(
        state, [](AnyType& w, int i) { w.Setze<double>(i * 0.5); },
        [](AnyType const& w) { return static_cast<std::size_t>(w.Gib<double>()); });
}
BENCHMARK(AnyType_MillionDouble)->Unit(benchmark::kMillisecond)->Iterations(3);

void Variante_MillionDouble(benchmark::State& state)
{
    MillionVariante(
        state, [](Variante& w, int i) { w = i * 0.5; },
        [](Variante const& w) { return static_cast<std::size_t>(std::get<double>(w)); });
}
BENCHMARK(Variante_MillionDouble)->Unit(benchmark::kMillisecond)->Iterations(3);

// Both read the text as a copy, as Gib<Text> gives it.
void AnyType_MillionText(benchmark::State& state)
{
    MillionAnyType(
        state, [](AnyType& w, int i) { w.Setze<Text>(Textwert(i)); },
        [](AnyType const& w) { return static_cast<std::size_t>(w.Gib<Text>().size()); });
}
BENCHMARK(AnyType_MillionText)->Unit(benchmark::kMillisecond)->Iterations(3);

void Variante_MillionText(benchmark::State& state)
{
    MillionVariante(
        state, [](Variante& w, int i) { w = Textwert(i); },
        [](Variante const& w) { return static_cast<std::size_t>(Text(std::get<Text>(w)).size()); });
}
BENCHMARK(Variante_MillionText)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
