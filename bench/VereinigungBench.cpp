// Merging two datasets of the sample catalogue (1.015) of n objects each: a
// tenth are nodes ("Netzknoten") whose keys both datasets share, the rest zero
// points ("Nullpunkt") of their own, each naming one node of its dataset
// through "in_Netzknoten" (a relation without inverse). The merge fuses the
// shared nodes, turns the zero points of the other dataset to the nodes that
// stay and moves them over. Side by side with the floor: the same join over
// plain records, a std::unordered_map from key to the record that stays and
// one pass that re-points the references.
//
//   verdil_bench --benchmark_filter='Vereinigung'
//
// Counters: merged objects, and the peak resident memory of the run beyond
// what the process held before it (building the datasets included).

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
#include <unordered_map>
#include <vector>

using namespace Verdil;

namespace {

// Fills the dataset: n / 10 nodes "K<i>", then the zero points "<praefix><i>",
// zero point i in node i mod (n / 10).
void Fuelle(Datenbestand* bestand, Version const* version, long n, char const* praefix)
{
    Objektart const* knotenart = Objektart::Gib(Text("Netzknoten"), version);
    Objektart const* punktart = Objektart::Gib(Text("Nullpunkt"), version);
    long const knotenzahl = n / 10;
    std::vector<Fachobjekt*> knoten;
    knoten.reserve(knotenzahl);
    for (long i = 0; i < knotenzahl; ++i) {
        Fachobjekt* k = bestand->FuegeHinzu(knotenart);
        k->SetzeObjektId(Text(("K" + std::to_string(i)).c_str()));
        knoten.push_back(k);
    }
    Text const relation("in_Netzknoten");
    for (long i = 0; i < n - knotenzahl; ++i) {
        Fachobjekt* p = bestand->FuegeHinzu(punktart);
        FixMe halt(p);
        p->SetzeObjektId(Text((praefix + std::to_string(i)).c_str()));
        std::unique_ptr<AnyType, Vernichter> bezug(AnyType::Erzeuge<Fachobjekt*>(knoten[i % knotenzahl]));
        p->Setze(relation, bezug.get());
    }
}

void Vereinigung_Kern(benchmark::State& state)
{
    long const n = state.range(0);
    std::unique_ptr<Version, Vernichter> version(Version::Erzeuge(1, 15, 0));
    std::size_t anzahl = 0;
    double const vorher = VerdilBench::RssMiB();
    VerdilBench::SetzeSpitzeZurueck();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Datenbestand, Vernichter> hier(Datenbestand::Erzeuge(version.get()));
        std::unique_ptr<Datenbestand, Vernichter> dort(Datenbestand::Erzeuge(version.get()));
        Fuelle(hier.get(), version.get(), n, "PA");
        Fuelle(dort.get(), version.get(), n, "PB");
        state.ResumeTiming();
        hier->Vereinige(dort.get());
        state.PauseTiming();
        anzahl = hier->GibAnzahl();
        hier.reset();
        dort.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2 * n);
    state.counters["objekte"] = static_cast<double>(anzahl);
    state.counters["zusatz_MiB"] = VerdilBench::SpitzeMiB() - vorher;
}
BENCHMARK(Vereinigung_Kern)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

// The floor: records with a key and the index of the node they name.
void Vereinigung_UnorderedMapBoden(benchmark::State& state)
{
    long const n = state.range(0);
    struct Satz {
        std::string kennung;
        uint32_t knoten; // index of the node named, UINT32_MAX for none
    };
    auto fuelle = [n](char const* praefix) {
        std::vector<Satz> saetze;
        long const knotenzahl = n / 10;
        for (long i = 0; i < knotenzahl; ++i)
            saetze.push_back({"K" + std::to_string(i), UINT32_MAX});
        for (long i = 0; i < n - knotenzahl; ++i)
            saetze.push_back({praefix + std::to_string(i), static_cast<uint32_t>(i % knotenzahl)});
        return saetze;
    };
    std::size_t anzahl = 0;
    double const vorher = VerdilBench::RssMiB();
    VerdilBench::SetzeSpitzeZurueck();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Satz> hier = fuelle("PA");
        std::vector<Satz> dort = fuelle("PB");
        state.ResumeTiming();
        std::unordered_map<std::string, uint32_t> schluessel;
        schluessel.reserve(hier.size() + dort.size());
        for (uint32_t i = 0; i < hier.size(); ++i)
            schluessel.emplace(hier[i].kennung, i);
        // Each record of the other side either fuses into the one that stays
        // or moves over; ersatz maps its old index to its new one.
        std::vector<uint32_t> ersatz(dort.size());
        for (uint32_t i = 0; i < dort.size(); ++i) {
            auto const [stelle, neu] = schluessel.emplace(dort[i].kennung, static_cast<uint32_t>(hier.size()));
            if (neu)
                hier.push_back(std::move(dort[i]));
            ersatz[i] = stelle->second;
        }
        for (std::size_t i = static_cast<std::size_t>(n); i < hier.size(); ++i)
            if (hier[i].knoten != UINT32_MAX)
                hier[i].knoten = ersatz[hier[i].knoten];
        dort.clear();
        anzahl = hier.size();
        benchmark::DoNotOptimize(hier.data());
    }
    state.SetItemsProcessed(state.iterations() * 2 * n);
    state.counters["objekte"] = static_cast<double>(anzahl);
    state.counters["zusatz_MiB"] = VerdilBench::SpitzeMiB() - vorher;
}
BENCHMARK(Vereinigung_UnorderedMapBoden)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
