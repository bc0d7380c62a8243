// What the COM method frame costs a call: the same kernel call made directly and
// through the frame with its handle check (live set and class), the armed
// translator, the cleared exception handle and the written result; and, to see
// where the time goes, through the frame without the check and with the live
// check alone.

#include "Methodenrahmen.h"
#include "Typabbildung.h"

#include <Binaerdaten.h>

#include <benchmark/benchmark.h>

namespace {

using namespace Verdil;

template <class Aufruf>
void Miss(benchmark::State& state, Aufruf aufruf)
{
    Binaerdaten* daten = Binaerdaten::Erzeuge();
    intptr_t handle = COM::AlsHandle(daten);
    for (auto _ : state) {
        benchmark::DoNotOptimize(handle);
        int32_t ergebnis = aufruf(handle);
        benchmark::DoNotOptimize(ergebnis);
    }
    daten->Vernichte();
}

// The frame around a body; the result and the code, so that neither is dropped.
template <class Rumpf>
int32_t ImRahmen(intptr_t handle, Rumpf rumpf)
{
    intptr_t pExc = 0;
    int32_t anteile = 0;
    HRESULT hr = COM::Rahmen(&pExc, handle, &anteile, rumpf);
    return hr + anteile;
}

void BM_Methodenrahmen_Direkt(benchmark::State& state)
{
    Miss(state,
         [](intptr_t h) { return static_cast<int32_t>(reinterpret_cast<Binaerdaten*>(h)->GibAnteile()); });
}
BENCHMARK(BM_Methodenrahmen_Direkt);

void BM_Methodenrahmen_Methode(benchmark::State& state)
{
    Miss(state, [](intptr_t h) {
        return ImRahmen(
            h, [h] { return static_cast<int32_t>(COM::GibObjekt<Binaerdaten const>(h)->GibAnteile()); });
    });
}
BENCHMARK(BM_Methodenrahmen_Methode);

void BM_Methodenrahmen_OhnePruefung(benchmark::State& state)
{
    Miss(state, [](intptr_t h) {
        return ImRahmen(
            h, [h] { return static_cast<int32_t>(reinterpret_cast<Binaerdaten*>(h)->GibAnteile()); });
    });
}
BENCHMARK(BM_Methodenrahmen_OhnePruefung);

void BM_Methodenrahmen_NurLebend(benchmark::State& state)
{
    Miss(state, [](intptr_t h) {
        return ImRahmen(h, [h] {
            return static_cast<int32_t>(static_cast<Binaerdaten*>(COM::PruefeHandle(h))->GibAnteile());
        });
    });
}
BENCHMARK(BM_Methodenrahmen_NurLebend);

} // namespace
