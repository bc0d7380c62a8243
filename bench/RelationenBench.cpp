// References between domain objects, as readers add them: many objects each
// naming one of a few hub objects through a single relation whose inverse is
// a set on the hub (roads naming their key-table entry), and one object
// gathering many references in a set or a list relation one by one. Beside
// them in the same run the peer: the same bookkeeping in a std::vector (the
// forward side) and a std::unordered_set per hub (the inverse side).
//
// The objects are made before the clock runs; counters give the references
// written per second.

#include "AnyType.h"
#include "Fachobjekt.h"
#include "support/KatalogPruefer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <unordered_set>
#include <vector>

using namespace Verdil;

namespace {

// Roads name their class; a class gathers its roads. A collection gathers
// members in a set and in a list, each member knowing its collection.
struct Katalog {
    KatalogPruefer katalog;
    Objektart* klasse = nullptr;
    Objektart* strasse = nullptr;
    Objektart* sammlung = nullptr;
    Objektart* mitglied = nullptr;
    Katalog()
    {
        klasse = katalog.ErzeugeArt("Klasse");
        strasse = katalog.ErzeugeArt("Strasse");
        KatalogPruefer::FuegeHinzu(strasse,
                                   {"hat_Klasse", typ_fachobjekt, agg_ohne, imp_schema, Text("von_Strasse"), klasse});
        KatalogPruefer::FuegeHinzu(klasse,
                                   {"von_Strasse", typ_fachobjekt, agg_menge, imp_schema, Text("hat_Klasse"), strasse});
        sammlung = katalog.ErzeugeArt("Sammlung");
        mitglied = katalog.ErzeugeArt("Mitglied");
        KatalogPruefer::FuegeHinzu(
            sammlung, {"hat_Mitglied", typ_fachobjekt, agg_menge, imp_schema, Text("in_Sammlung"), mitglied});
        KatalogPruefer::FuegeHinzu(
            sammlung, {"hat_Folge", typ_fachobjekt, agg_liste, imp_schema, Text("in_Folge"), mitglied});
        KatalogPruefer::FuegeHinzu(
            mitglied, {"in_Sammlung", typ_fachobjekt, agg_ohne, imp_schema, Text("hat_Mitglied"), sammlung});
        KatalogPruefer::FuegeHinzu(
            mitglied, {"in_Folge", typ_fachobjekt, agg_ohne, imp_schema, Text("hat_Folge"), sammlung});
    }
};

Katalog& GibKatalog()
{
    static Katalog* katalog = new Katalog;
    return *katalog;
}

std::vector<Fachobjekt*> Erzeuge(Objektart const* art, long anzahl)
{
    std::vector<Fachobjekt*> objekte;
    objekte.reserve(static_cast<std::size_t>(anzahl));
    for (long i = 0; i < anzahl; ++i)
        objekte.push_back(FachobjektZugriff::Erzeuge(art));
    return objekte;
}

void Vernichte(std::vector<Fachobjekt*>& objekte)
{
    for (Fachobjekt* o : objekte)
        o->Vernichte();
    objekte.clear();
}

// Each road names one of two classes with the public Setze; the class
// receives the road in its inverse set.
void Relation_EinzelNachHub(benchmark::State& state)
{
    long const anzahl = state.range(0);
    Katalog const& k = GibKatalog();
    Text const name("hat_Klasse");
    AnyType* wert = AnyType::Erzeuge();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Fachobjekt*> klassen = Erzeuge(k.klasse, 2);
        std::vector<Fachobjekt*> strassen = Erzeuge(k.strasse, anzahl);
        state.ResumeTiming();
        for (long i = 0; i < anzahl; ++i) {
            wert->Setze<Fachobjekt*>(klassen[static_cast<std::size_t>(i % 2)]);
            strassen[static_cast<std::size_t>(i)]->Setze(name, wert);
        }
        state.PauseTiming();
        wert->Loesche();
        Vernichte(strassen);
        Vernichte(klassen);
        state.ResumeTiming();
    }
    wert->Vernichte();
    state.SetItemsProcessed(state.iterations() * anzahl);
}
BENCHMARK(Relation_EinzelNachHub)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// One collection gathers every member with FuegeHinzu, in a set or a list
// relation; each member receives the collection as its single inverse.
void Relation_Sammeln(benchmark::State& state, char const* relation)
{
    long const anzahl = state.range(0);
    Katalog const& k = GibKatalog();
    Text const name(relation);
    AnyType* wert = AnyType::Erzeuge();
    for (auto _ : state) {
        state.PauseTiming();
        Fachobjekt* sammlung = FachobjektZugriff::Erzeuge(k.sammlung);
        std::vector<Fachobjekt*> mitglieder = Erzeuge(k.mitglied, anzahl);
        state.ResumeTiming();
        for (Fachobjekt* m : mitglieder) {
            wert->Setze<Fachobjekt*>(m);
            sammlung->FuegeHinzu(name, wert);
        }
        state.PauseTiming();
        wert->Loesche();
        Vernichte(mitglieder);
        sammlung->Vernichte();
        state.ResumeTiming();
    }
    wert->Vernichte();
    state.SetItemsProcessed(state.iterations() * anzahl);
}
void Relation_MengeFuegeHinzu(benchmark::State& state)
{
    Relation_Sammeln(state, "hat_Mitglied");
}
BENCHMARK(Relation_MengeFuegeHinzu)->Arg(16)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
void Relation_ListeFuegeHinzu(benchmark::State& state)
{
    Relation_Sammeln(state, "hat_Folge");
}
// A list relation checks each added member against the list: quadratic by its
// nature, so kept small.
BENCHMARK(Relation_ListeFuegeHinzu)->Arg(16)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The peer: forward references in a vector, the inverse side in a hash set
// per hub, the same number of references.
void Relation_Peer_VectorUnorderedSet(benchmark::State& state)
{
    long const anzahl = state.range(0);
    for (auto _ : state) {
        std::vector<uint64_t> vorwaerts;
        std::unordered_set<uint64_t> invers[2];
        for (long i = 0; i < anzahl; ++i) {
            vorwaerts.push_back(static_cast<uint64_t>(i % 2));
            invers[i % 2].insert(static_cast<uint64_t>(i) + 1);
        }
        benchmark::DoNotOptimize(vorwaerts.data());
        benchmark::DoNotOptimize(invers[0].size() + invers[1].size());
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
}
BENCHMARK(Relation_Peer_VectorUnorderedSet)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
