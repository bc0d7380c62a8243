// Migrating a dataset of the sample catalogue one version step, side by side
// with copying the same dataset within its version (the copy runs the same
// per-object frame, without a target version to look names up in), and the
// same dataset across five steps (1.014 to 2.020, four intermediate versions
// on the way). Each object of "Migrationstest" holds an integer, a double, a
// text and a relation to the next object, whose inverse the partner holds.
//
//   verdil_bench --benchmark_filter='Migration'
//
// Counters: objects per second; bestand_MiB, the resident memory one dataset
// of them takes; spitze_MiB, the peak resident memory of the run beyond what
// the process held before it (the source dataset held throughout), and
// spitze_je_bestand, that peak in datasets.

#include "AnyType.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "Version.h"

#include "Spitzenspeicher.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Verdil;

namespace {

template <class T>
using Halter = std::unique_ptr<T, Vernichter>;

constexpr long kObjekte = 200000;

// The source dataset and the memory it took.
struct Quelle {
    Halter<Version> version;
    Halter<Datenbestand> bestand;
    double bestandMiB = 0;

    Quelle(int haupt, int unter, long n) : version(Version::Erzeuge(haupt, unter, 0))
    {
        double const vorher = VerdilBench::RssMiB();
        bestand.reset(Datenbestand::Erzeuge(version.get()));
        Objektart const* art = Objektart::Gib(Text("Migrationstest"), version.get());
        Text const ganz("Ganz"), reell("Reell"), text("Text"), r("r");
        Fachobjekt* vorgaenger = nullptr;
        for (long i = 0; i < n; ++i) {
            Fachobjekt* o = bestand->FuegeHinzu(art);
            FixMe halt(o);
            o->SetzeObjektId(Text(("M" + std::to_string(i)).c_str()));
            Halter<AnyType> w(AnyType::Erzeuge<int>(static_cast<int>(i)));
            o->Setze(ganz, w.get());
            w.reset(AnyType::Erzeuge<double>(static_cast<double>(i) / 4.0));
            o->Setze(reell, w.get());
            w.reset(AnyType::Erzeuge<Text>(Text(("Objekt " + std::to_string(i)).c_str())));
            o->Setze(text, w.get());
            if (vorgaenger) {
                w.reset(AnyType::Erzeuge<Fachobjekt*>(o, false));
                vorgaenger->Setze(r, w.get());
            }
            vorgaenger = o;
        }
        bestandMiB = VerdilBench::RssMiB() - vorher;
    }
};

// Runs the work on the source, each time into a fresh target dataset that is
// destroyed untimed; reports the memory counters.
template <class Arbeit>
void Miss(benchmark::State& state, Quelle& quelle, Arbeit&& arbeit)
{
    double const vorher = VerdilBench::RssMiB();
    VerdilBench::SetzeSpitzeZurueck();
    std::size_t anzahl = 0;
    for (auto _ : state) {
        Halter<Datenbestand> ergebnis(arbeit());
        state.PauseTiming();
        anzahl = ergebnis->GibAnzahl();
        ergebnis.reset();
        state.ResumeTiming();
    }
    double const spitze = VerdilBench::SpitzeMiB() - vorher;
    state.SetItemsProcessed(state.iterations() * kObjekte);
    state.counters["objekte"] = static_cast<double>(anzahl);
    state.counters["bestand_MiB"] = quelle.bestandMiB;
    state.counters["spitze_MiB"] = spitze;
    state.counters["spitze_je_bestand"] = spitze / quelle.bestandMiB;
}

// The dataset migrated to the version, each time into a new dataset.
void MissMigration(benchmark::State& state, Quelle& quelle, Version const* ziel)
{
    Miss(state, quelle, [&] {
        Datenbestand* bestand = Datenbestand::Erzeuge(ziel);
        Datenbestand::Migriere(quelle.bestand.get(), ziel, bestand);
        return bestand;
    });
}

// The yardstick: the copy within 2.016.
void Migration_Kopie(benchmark::State& state)
{
    Quelle quelle(2, 16, kObjekte);
    Miss(state, quelle, [&] { return quelle.bestand->Kopiere(); });
}
BENCHMARK(Migration_Kopie)->Unit(benchmark::kMillisecond)->Iterations(2);

// One step, 2.016 to 2.017.
void Migration_Schritt(benchmark::State& state)
{
    Quelle quelle(2, 16, kObjekte);
    Halter<Version> ziel(Version::Erzeuge(2, 17, 0));
    MissMigration(state, quelle, ziel.get());
}
BENCHMARK(Migration_Schritt)->Unit(benchmark::kMillisecond)->Iterations(2);

// Each of the five links alone, for the sum the five steps are compared with:
// 1.014 -> 1.015, 1.015 -> 2.016, 2.016 -> 2.017, 2.017 -> 2.019, 2.019 -> 2.020.
void Migration_Glied(benchmark::State& state)
{
    static int const glieder[][4] = {{1, 14, 1, 15}, {1, 15, 2, 16}, {2, 16, 2, 17}, {2, 17, 2, 19}, {2, 19, 2, 20}};
    int const* g = glieder[state.range(0)];
    Quelle quelle(g[0], g[1], kObjekte);
    Halter<Version> ziel(Version::Erzeuge(g[2], g[3], 0));
    MissMigration(state, quelle, ziel.get());
}
BENCHMARK(Migration_Glied)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

// Five steps, 1.014 to 2.020: 1.015, 2.016, 2.017 and 2.019 between them.
void Migration_FuenfSchritte(benchmark::State& state)
{
    Quelle quelle(1, 14, kObjekte);
    Halter<Version> ziel(Version::Erzeuge(2, 20, 0));
    MissMigration(state, quelle, ziel.get());
}
BENCHMARK(Migration_FuenfSchritte)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
