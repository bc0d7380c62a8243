// Looking up property definitions by name, as every reader does for each value
// it meets: the object type's own lookup and the public lookup, against a hash
// map of the same names as the yardstick. The sample catalogue is the schema
// database (found beside the library, as a host finds it).

#include "Eigenschaft.h"
#include "Objektart.h"
#include "Version.h"
#include "support/ObjektartZugriff.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace Verdil;

// The type with its property names, made once for all runs.
struct Bestand {
    Version* version = Version::Erzeuge(2, 19, 0, nullptr);
    Objektart const* art = Objektart::Gib(Text("Wertetest"), version);
    std::vector<Text> namen;
    std::vector<std::string> schluessel;
    std::unordered_map<std::string, Eigenschaft const*> tabelle;

    Bestand()
    {
        for (Eigenschaft const* e : art->GibEigenschaften(true)) {
            namen.push_back(e->GibName());
            schluessel.push_back(e->GibName().AlsString());
            tabelle.emplace(schluessel.back(), e);
        }
    }
    static Bestand& Objekt()
    {
        static Bestand* bestand = new Bestand;
        return *bestand;
    }
};

void Schema_FindeEigenschaft(benchmark::State& state)
{
    Bestand& b = Bestand::Objekt();
    unsigned int index = 0;
    for (auto _ : state)
        for (Text const& name : b.namen)
            benchmark::DoNotOptimize(ObjektartZugriff::Finde(b.art, name, index));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(b.namen.size()));
    state.counters["Eigenschaften"] = static_cast<double>(b.namen.size());
}
BENCHMARK(Schema_FindeEigenschaft);

void Schema_EigenschaftGib(benchmark::State& state)
{
    Bestand& b = Bestand::Objekt();
    for (auto _ : state)
        for (Text const& name : b.namen)
            benchmark::DoNotOptimize(Eigenschaft::Gib(name, b.art));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(b.namen.size()));
}
BENCHMARK(Schema_EigenschaftGib);

// The yardstick: a hash map from the same names.
void Schema_UnorderedMap(benchmark::State& state)
{
    Bestand& b = Bestand::Objekt();
    for (auto _ : state)
        for (std::string const& name : b.schluessel)
            benchmark::DoNotOptimize(b.tabelle.find(name)->second);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(b.schluessel.size()));
}
BENCHMARK(Schema_UnorderedMap);

} // namespace
