// Cost of making and destroying kernel objects, alone and on several threads,
// and of a reference taken and given back.

#include "Text.h"
#include "VerdilObjekt.h"

#include <benchmark/benchmark.h>

namespace {

class BenchObjekt : public Verdil::VerdilObjekt {
public:
    static BenchObjekt* Erzeuge() { return new BenchObjekt; }
    Verdil::Text GibKlassenname() const override { return Verdil::Text("BenchObjekt"); }

protected:
    bool KannVernichten() const override { return true; }
};

void Objekt_ErzeugeVernichte(benchmark::State& state)
{
    for (auto _ : state) {
        BenchObjekt* o = BenchObjekt::Erzeuge();
        benchmark::DoNotOptimize(o);
        o->Vernichte();
    }
}
BENCHMARK(Objekt_ErzeugeVernichte)->ThreadRange(1, 8)->UseRealTime();

// Many live objects at once, as a dataset holds them.
void Objekt_TausendErzeugenDannVernichten(benchmark::State& state)
{
    BenchObjekt* objekte[1000];
    for (auto _ : state) {
        for (auto& o : objekte)
            o = BenchObjekt::Erzeuge();
        for (auto* o : objekte)
            o->Vernichte();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(Objekt_TausendErzeugenDannVernichten)->ThreadRange(1, 8)->UseRealTime();

void Objekt_ReferenziereDereferenziere(benchmark::State& state)
{
    BenchObjekt* o = BenchObjekt::Erzeuge();
    for (auto _ : state) {
        o->Referenziere();
        o->Dereferenziere();
    }
    o->Vernichte();
}
BENCHMARK(Objekt_ReferenziereDereferenziere);

} // namespace
