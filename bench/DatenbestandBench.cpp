// A dataset of many domain objects, each with three values and one relation
// (whose inverse the partner receives): made, walked and destroyed, side by
// side with a plain hash map of records doing the same. Once with an
// unlimited page pool, once with the pool held at 8 frames so that the page
// store swaps objects out and reads them back.
//
// Counters: seconds of each phase, bytes per object (resident memory grown by
// the filling, per object) and the process's peak resident memory.

#include "support/KatalogPruefer.h"

#include "Kettenfuellung.h"

#include "AnyType.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Seitenpool.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unistd.h>

using namespace Verdil;

namespace {

using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::time_point von)
{
    return std::chrono::duration<double>(Uhr::now() - von).count();
}

// Resident bytes now.
double Resident()
{
    long seiten = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &seiten, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double Spitze()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return static_cast<double>(nutzung.ru_maxrss) * 1024.0;
}

// Seconds of each phase per run, bytes per object, peak resident memory.
void Berichte(benchmark::State& state, long anzahl, double fuellen, double laufen, double ende,
              double proObjekt)
{
    double const laeufe = static_cast<double>(state.iterations());
    state.counters["fuellen_s"] = fuellen / laeufe;
    state.counters["laufen_s"] = laufen / laeufe;
    state.counters["vernichten_s"] = ende / laeufe;
    state.counters["bytes_je_objekt"] = proObjekt;
    state.counters["spitze_MB"] = Spitze() / 1e6;
    state.SetItemsProcessed(state.iterations() * anzahl);
}

// One type: a name, a number, a length, and a single relation to the next
// object whose inverse is the previous one.
struct Katalog {
    KatalogPruefer katalog;
    Objektart* knoten = nullptr;
    Katalog()
    {
        knoten = katalog.ErzeugeArt("Knoten",
                                    {{"Name", typ_string}, {"Nummer", typ_integer}, {"Laenge", typ_double}});
        KatalogPruefer::FuegeHinzu(
            knoten, {"naechster", typ_fachobjekt, agg_ohne, imp_schema, Text("vorheriger"), knoten});
        KatalogPruefer::FuegeHinzu(
            knoten, {"vorheriger", typ_fachobjekt, agg_ohne, imp_schema, Text("naechster"), knoten});
    }
};

Katalog& GibKatalog()
{
    static Katalog* katalog = new Katalog;
    return *katalog;
}

void Bestand(benchmark::State& state, unsigned int pool)
{
    long const anzahl = state.range(0);
    Objektart const* art = GibKatalog().knoten;
    Text const nummer("Nummer");
    double fuellen = 0, laufen = 0, ende = 0, proObjekt = 0;
    for (auto _ : state) {
        SetzeSeitenpoolgrenze(pool);
        double const vorher = Resident();
        auto start = Uhr::now();
        Datenbestand* bestand = Datenbestand::Erzeuge(art->GibVersion());
        FuelleKette(bestand, art, anzahl, "Knoten", 0.5);
        fuellen += Sekunden(start);
        proObjekt = (Resident() - vorher) / static_cast<double>(anzahl);

        start = Uhr::now();
        long long summe = 0;
        Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
            FixMe halt(o);
            summe += o->Gib(nummer)->Gib<int>();
        }
        e->Vernichte();
        benchmark::DoNotOptimize(summe);
        laufen += Sekunden(start);

        start = Uhr::now();
        bestand->Vernichte();
        ende += Sekunden(start);
        SetzeSeitenpoolgrenze(0);
    }
    Berichte(state, anzahl, fuellen, laufen, ende, proObjekt);
}

void Datenbestand_Fuellen_Laufen_Vernichten(benchmark::State& state)
{
    Bestand(state, 0);
}
BENCHMARK(Datenbestand_Fuellen_Laufen_Vernichten)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void Datenbestand_Fuellen_Laufen_Vernichten_Pool8(benchmark::State& state)
{
    Bestand(state, 8);
}
BENCHMARK(Datenbestand_Fuellen_Laufen_Vernichten_Pool8)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The peer: the same records in a hash map by number.
struct Satz {
    std::string name;
    int nummer = 0;
    double laenge = 0;
    uint64_t naechster = 0;
    uint64_t vorheriger = 0;
};

void Hashmap_Fuellen_Laufen_Vernichten(benchmark::State& state)
{
    long const anzahl = state.range(0);
    double fuellen = 0, laufen = 0, ende = 0, proObjekt = 0;
    for (auto _ : state) {
        double const vorher = Resident();
        auto start = Uhr::now();
        auto* karte = new std::unordered_map<uint64_t, Satz>;
        for (long i = 0; i < anzahl; ++i) {
            Satz& s = (*karte)[static_cast<uint64_t>(i) + 1];
            s.name = "Knoten";
            s.nummer = static_cast<int>(i);
            s.laenge = static_cast<double>(i) * 0.5;
            if (i > 0) {
                (*karte)[static_cast<uint64_t>(i)].naechster = static_cast<uint64_t>(i) + 1;
                s.vorheriger = static_cast<uint64_t>(i);
            }
        }
        fuellen += Sekunden(start);
        proObjekt = (Resident() - vorher) / static_cast<double>(anzahl);
        start = Uhr::now();
        long long summe = 0;
        for (auto const& [id, s] : *karte)
            summe += s.nummer;
        benchmark::DoNotOptimize(summe);
        laufen += Sekunden(start);
        start = Uhr::now();
        delete karte;
        ende += Sekunden(start);
    }
    Berichte(state, anzahl, fuellen, laufen, ende, proObjekt);
}
BENCHMARK(Hashmap_Fuellen_Laufen_Vernichten)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
