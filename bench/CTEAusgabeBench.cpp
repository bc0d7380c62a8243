// Writing a dataset to a CTE file, side by side with its floor: the same records
// written by a plain fprintf loop from an array. Each object has a name, a
// number, a length and a relation to the next object, so a record reads
// #n = MESSPUNKT('Messpunkt',i,l,#m); in both.
//
// Counters: MB/s of the file written, the file's size, the CPU time of the
// write alone (the machine may be shared: wall times vary, CPU times less), the
// process's peak resident memory after the run and the growth of the peak
// during the write (the dataset's filling is not timed); for the writer, also
// the time the dataset's destruction takes after it.

#include "support/KatalogPruefer.h"

#include "Kettenfuellung.h"
#include "Spitzenspeicher.h"

#include "AnyType.h"
#include "CTEAusgabeKonverter.h"
#include "DateiAusgabe.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Seitenpool.h"
#include "Umgebung.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace Verdil;

namespace {

using Uhr = std::chrono::steady_clock;

// CPU seconds of the calling thread.
double Rechenzeit()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Spitze()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return static_cast<double>(nutzung.ru_maxrss) * 1024.0;
}

std::string Zieldatei(char const* name)
{
    char const* tmp = std::getenv("TMPDIR");
    return std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/" + name;
}

// Seconds and CPU seconds are per iteration; zuwachs: MiB the peak grew by
// during the timed part, summed over the iterations.
void Berichte(benchmark::State& state, std::string const& pfad, double sekunden, double rechenzeit,
              double zuwachs)
{
    double const bytes = static_cast<double>(std::filesystem::file_size(pfad));
    double const n = static_cast<double>(state.iterations());
    state.counters["MB_s"] = bytes / 1e6 / sekunden;
    state.counters["cpu_ms"] = rechenzeit * 1e3;
    state.counters["MB_s_cpu"] = bytes / 1e6 / rechenzeit;
    state.counters["zuwachs_MiB"] = zuwachs / n;
    state.counters["datei_MB"] = bytes / 1e6;
    state.counters["spitze_MB"] = Spitze() / 1e6;
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove(pfad);
}

struct Katalog {
    KatalogPruefer katalog;
    Objektart* art = nullptr;
    Katalog()
    {
        art = katalog.ErzeugeArt("Messpunkt",
                                 {{"Name", typ_string}, {"Nummer", typ_integer}, {"Laenge", typ_double}});
        KatalogPruefer::FuegeHinzu(art, {"naechster", typ_fachobjekt, agg_ohne, imp_schema, Text(), art});
    }
};

Katalog& GibKatalog()
{
    static Katalog* katalog = new Katalog;
    return *katalog;
}

Datenbestand* Fuelle(long anzahl)
{
    Objektart const* art = GibKatalog().art;
    Datenbestand* bestand = Datenbestand::Erzeuge(art->GibVersion());
    FuelleKette(bestand, art, anzahl, "Messpunkt", 0.25);
    return bestand;
}

// With the page store's default pool a million objects do not all stay in
// memory: the write then reads swapped objects back (pool 0: unlimited).
void Schreibe(benchmark::State& state, bool unbegrenzt,
              eKodierung kodierung = Umgebung::m_ePlattformKodierung)
{
    long const anzahl = state.range(0);
    // Started first: its start reads the configured limit over one set before.
    Umgebung::Objekt();
    unsigned int const grenze = GibSeitenpoolgrenze();
    if (unbegrenzt)
        SetzeSeitenpoolgrenze(0);
    std::string const pfad = Zieldatei("verdil_bench.cte");
    double sekunden = 0, vernichten = 0, rechenzeit = 0, zuwachs = 0;
    for (auto _ : state) {
        Datenbestand* bestand = Fuelle(anzahl);
        DateiAusgabe* datei = DateiAusgabe::Erzeuge(Text(pfad));
        datei->SetzeKodierung(kodierung);
        CTEAusgabeKonverter* schreiber = CTEAusgabeKonverter::Erzeuge(datei);
        VerdilBench::SetzeSpitzeZurueck();
        double const vorher = VerdilBench::RssMiB();
        double const cpu = Rechenzeit();
        auto const start = Uhr::now();
        schreiber->Entlade(bestand);
        double const dauer = std::chrono::duration<double>(Uhr::now() - start).count();
        rechenzeit += Rechenzeit() - cpu;
        zuwachs += VerdilBench::SpitzeMiB() - vorher;
        sekunden += dauer;
        state.SetIterationTime(dauer);
        schreiber->Vernichte();
        datei->Vernichte();
        // Destroying the dataset reads every swapped-out object back once
        // more; counted apart, so that it is not taken for the write's.
        auto const zuvor = Uhr::now();
        bestand->Vernichte();
        vernichten += std::chrono::duration<double>(Uhr::now() - zuvor).count();
    }
    SetzeSeitenpoolgrenze(grenze);
    double const n = static_cast<double>(state.iterations());
    state.counters["vernichten_ms"] = vernichten * 1e3 / n;
    Berichte(state, pfad, sekunden / n, rechenzeit / n, zuwachs);
}

void CTE_Schreiben(benchmark::State& state)
{
    Schreibe(state, false);
}
BENCHMARK(CTE_Schreiben)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

void CTE_Schreiben_Poolgrenze0(benchmark::State& state)
{
    Schreibe(state, true);
}
BENCHMARK(CTE_Schreiben_Poolgrenze0)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// The same into a UTF-8 file, whose channel looks at every line for bytes to
// convert.
void CTE_Schreiben_Poolgrenze0_Utf8(benchmark::State& state)
{
    Schreibe(state, true, kod_utf8);
}
BENCHMARK(CTE_Schreiben_Poolgrenze0_Utf8)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// The floor: the same lines from plain records through fprintf.
struct Messpunkt {
    std::string name;
    int nummer;
    double laenge;
    long naechster;
};

void Fprintf_Schreiben(benchmark::State& state)
{
    long const anzahl = state.range(0);
    std::string const pfad = Zieldatei("verdil_bench_fprintf.cte");
    double sekunden = 0, rechenzeit = 0, zuwachs = 0;
    for (auto _ : state) {
        std::vector<Messpunkt> punkte(static_cast<std::size_t>(anzahl));
        for (long i = 0; i < anzahl; ++i)
            punkte[static_cast<std::size_t>(i)] = {"Messpunkt", static_cast<int>(i),
                                                   static_cast<double>(i) * 0.25, i + 1 < anzahl ? i + 2 : 0};
        VerdilBench::SetzeSpitzeZurueck();
        double const vorher = VerdilBench::RssMiB();
        double const cpu = Rechenzeit();
        auto const start = Uhr::now();
        std::FILE* f = std::fopen(pfad.c_str(), "w");
        for (long i = 0; i < anzahl; ++i) {
            Messpunkt const& p = punkte[static_cast<std::size_t>(i)];
            if (p.naechster != 0)
                std::fprintf(f, "#%ld = MESSPUNKT('%s',%d,%.9g,#%ld);\n", i + 1, p.name.c_str(), p.nummer,
                             p.laenge, p.naechster);
            else
                std::fprintf(f, "#%ld = MESSPUNKT('%s',%d,%.9g,$);\n", i + 1, p.name.c_str(), p.nummer,
                             p.laenge);
        }
        std::fclose(f);
        double const dauer = std::chrono::duration<double>(Uhr::now() - start).count();
        rechenzeit += Rechenzeit() - cpu;
        zuwachs += VerdilBench::SpitzeMiB() - vorher;
        sekunden += dauer;
        state.SetIterationTime(dauer);
    }
    double const n = static_cast<double>(state.iterations());
    Berichte(state, pfad, sekunden / n, rechenzeit / n, zuwachs);
}
BENCHMARK(Fprintf_Schreiben)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace
