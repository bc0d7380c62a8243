// Loading one generated 2.019 document of the sample catalogue (200,000
// members, by turns an allgemeines_Punktobjekt with its point and a
// Strassenelement with its length and an 8-vertex line, about 90 MB) side by
// side, in one run:
//   (a) Xerces-C's plain SAX2 parse with an empty handler, the yardstick;
//   (b) XMLEingabeKonverter::Lade with threads off;
//   (c) the same with four threads;
//   (d) ogr2ogr reading the file through GDAL's GML driver into a GeoPackage
//       (the members without the header's metadata element, see OgrDokument);
//   (e) (b) with the page store's pool limited to a quarter of the frames the
//       dataset fills, so that objects are swapped out while the load runs.
// Each reports the peak resident memory of one run in a process of its own
// (SpitzeMB) and the document's size (DateiMB).
//
//   verdil_bench --benchmark_filter='LadenVergleich'
//
// VERDIL_BENCH_MITGLIEDER sets another member count (for measuring how the
// cost grows with the document); each count gets a file of its own.
// VERDIL_BENCH_KOMPAKT=1 loads with the compact geometry setting on, which
// keeps positions as coordinates instead of position objects.
// VERDIL_BENCH_OBJEKTWEG=1 reads every geometry through its objects, also
// the values that are otherwise derived straight from their elements.
// VERDIL_BENCH_THREADFAKTOR sets the thread factor of the loads with threads
// (default 0: the identifier scan stays on the loading thread).

#include "GmlBeispiel.h"
#include "LadenDokument.h"
#include "Seitenpool.h"
#include "Spitzenspeicher.h"
#include "Umgebung.h"
#include "fuzz/Stumm.h"
#include "support/UmgebungZugriff.h"
#include "support/XMLAdapterZugriff.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The member count: VERDIL_BENCH_MITGLIEDER, else 200,000.
int Mitglieder()
{
    static int const anzahl = [] {
        char const* wert = std::getenv("VERDIL_BENCH_MITGLIEDER");
        int const n = wert ? std::atoi(wert) : 0;
        return n > 0 ? n : 200000;
    }();
    return anzahl;
}
// Objects per page-table frame of the page store.
constexpr unsigned kObjekteProRahmen = 339;

// The document, written once into the temporary directory.
std::string const& Dokument()
{
    static std::string const pfad = VerdilBench::LadenDokument(Mitglieder());
    return pfad;
}

void Kennzahlen(benchmark::State& state, double spitze)
{
    double const groesse = static_cast<double>(std::filesystem::file_size(Dokument()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(groesse));
    state.counters["SpitzeMB"] = spitze;
    state.counters["DateiMB"] = groesse / 1e6;
}

// One load; the number of objects of the dataset.
unsigned Lade(unsigned threads, unsigned poolgrenze)
{
    unsigned const vorherThreads = Verdil::Umgebung::m_nNumThreads;
    unsigned const vorherGrenze = Verdil::GibSeitenpoolgrenze();
    Verdil::Umgebung::m_nNumThreads = threads;
    unsigned const vorherFaktor = Verdil::Umgebung::m_nThreadFaktor;
    if (char const* faktor = std::getenv("VERDIL_BENCH_THREADFAKTOR"))
        Verdil::Umgebung::m_nThreadFaktor = static_cast<unsigned>(std::max(0, std::atoi(faktor)));
    Verdil::SetzeSeitenpoolgrenze(poolgrenze);
    char const* kompakt = std::getenv("VERDIL_BENCH_KOMPAKT");
    if (kompakt != nullptr && *kompakt == '1')
        Verdil::UmgebungZugriff::SpeichereKompakteGeometrie(true);
    char const* objektweg = std::getenv("VERDIL_BENCH_OBJEKTWEG");
    Verdil::XMLAdapterZugriff::DirektAbleiten(objektweg == nullptr || *objektweg != '1');
    unsigned const anzahl = VerdilBench::LadeXml(Dokument());
    Verdil::XMLAdapterZugriff::DirektAbleiten(true);
    Verdil::UmgebungZugriff::SpeichereKompakteGeometrie(false);
    Verdil::SetzeSeitenpoolgrenze(vorherGrenze);
    Verdil::Umgebung::m_nThreadFaktor = vorherFaktor;
    Verdil::Umgebung::m_nNumThreads = vorherThreads;
    return anzahl;
}

void LadenVergleich_XercesSax2(benchmark::State& state)
{
    VerdilBench::Toolkit toolkit;
    double const spitze = VerdilBench::SpitzeImKind([] { VerdilBench::XercesSax2Lauf(Dokument()); });
    for (auto _ : state)
        VerdilBench::XercesSax2Lauf(Dokument());
    Kennzahlen(state, spitze);
}
BENCHMARK(LadenVergleich_XercesSax2)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void LadenVergleich_Lade(benchmark::State& state)
{
    VerdilFuzz::Stummschalten();
    unsigned const threads = static_cast<unsigned>(state.range(0));
    double const spitze = VerdilBench::SpitzeImKind([threads] { Lade(threads, 0); });
    unsigned anzahl = 0;
    for (auto _ : state)
        anzahl = Lade(threads, 0);
    state.counters["Objekte"] = anzahl;
    Kennzahlen(state, spitze);
}
BENCHMARK(LadenVergleich_Lade)->Arg(0)->Arg(4)->ArgName("threads")->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The document for GDAL: the same members without the header's metadata
// element (see OgrFassung).
std::string const& OgrDokument()
{
    static std::string const pfad = VerdilBench::OgrFassung(Dokument());
    return pfad;
}

void LadenVergleich_Ogr2ogrGpkg(benchmark::State& state)
{
    std::string const ziel = (std::filesystem::temp_directory_path() / "verdil-bench-laden-vergleich.gpkg").string();
    OgrDokument();
    double spitze = 0;
    for (auto _ : state) {
        std::filesystem::remove(ziel);
        if (VerdilBench::StarteProgramm({"ogr2ogr", "-f", "GPKG", ziel, OgrDokument()}, spitze) != 0)
            state.SkipWithError("ogr2ogr failed");
    }
    std::filesystem::remove(ziel);
    // GDAL's GML driver leaves the schema it guessed beside the document.
    std::filesystem::remove(std::filesystem::path(OgrDokument()).replace_extension(".gfs"));
    Kennzahlen(state, spitze);
}
BENCHMARK(LadenVergleich_Ogr2ogrGpkg)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Threads off, the pool held to a quarter of the frames the dataset fills (one
// object per member). The load runs once, in a fresh process of its own, which
// gives its time and its peak memory alike. Not in a forked child: that starts
// with the pages of the loads run before in this process, and its heap,
// scattered over their freed memory, touches far more pages than the same
// load needs. The variable names the file into which that process writes its
// peak (its own VmHWM: the peak a spawner sees also counts the spawner's).
constexpr char kNurViertelPool[] = "VERDIL_BENCH_NUR_VIERTELPOOL";

void LadenVergleich_LadeViertelPool(benchmark::State& state)
{
    VerdilFuzz::Stummschalten();
    Dokument();
    unsigned const rahmen = (static_cast<unsigned>(Mitglieder()) + kObjekteProRahmen - 1) / kObjekteProRahmen;
    unsigned const grenze = std::max(8u, rahmen / 4);
    if (char const* ergebnis = std::getenv(kNurViertelPool)) {
        unsigned anzahl = 0;
        for (auto _ : state)
            anzahl = Lade(0, grenze);
        std::ofstream(ergebnis) << VerdilBench::SpitzeMiB() << ' ' << anzahl;
        return;
    }
    std::string const ergebnis =
        (std::filesystem::temp_directory_path() / "verdil-bench-viertelpool.spitze").string();
    double spitze = 0;
    unsigned anzahl = 0;
    for (auto _ : state) {
        std::filesystem::remove(ergebnis);
        ::setenv(kNurViertelPool, ergebnis.c_str(), 1);
        double gesamt = 0;
        if (VerdilBench::StarteProgramm({"/proc/self/exe", "--benchmark_filter=^LadenVergleich_LadeViertelPool/"},
                                        gesamt) != 0 ||
            !(std::ifstream(ergebnis) >> spitze >> anzahl))
            state.SkipWithError("the run in its own process failed");
        // A sound load holds one object per member, as without a limit.
        else if (anzahl != static_cast<unsigned>(Mitglieder()))
            state.SkipWithError("the load with a quarter pool lost objects");
        ::unsetenv(kNurViertelPool);
    }
    state.counters["Objekte"] = anzahl;
    std::filesystem::remove(ergebnis);
    state.counters["Rahmen"] = rahmen;
    state.counters["Grenze"] = grenze;
    Kennzahlen(state, spitze);
}
BENCHMARK(LadenVergleich_LadeViertelPool)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
