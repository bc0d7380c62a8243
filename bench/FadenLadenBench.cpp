// The load with threads off, two, four and all processors' worth of worker
// threads, side by side on two generated 2.019 documents:
//   Punkte: the loading benchmarks' document (LadenDokument: point objects
//           and 8-vertex lines by turns, 200,000 members);
//   Beispiel: copies of the shipped sample's members with identifiers of
//           their own (roads, sections, road points, point objects as the
//           writer puts them, key values, relations both ways), 15,000
//           copies of 13 members.
// Each reports the process's CPU seconds per load beside the wall time (the
// workers' CPU included, which the benchmark's own CPU column leaves out) and
// the peak resident memory of one load in a child process of its own.
//
//   verdil_bench --benchmark_filter='FadenLaden'
//
// VERDIL_BENCH_MITGLIEDER and VERDIL_BENCH_KOPIEN set other sizes;
// VERDIL_BENCH_OHNE_KIND=1 leaves the child process out, for timing the
// benchmark's process from outside (its own peak is then the load's).

#include "GmlBeispiel.h"
#include "LadenDokument.h"
#include "Spitzenspeicher.h"
#include "Umgebung.h"
#include "fuzz/Stumm.h"
#include "support/Beispielvervielfachung.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

int Zahl(char const* variable, int vorgabe)
{
    char const* wert = std::getenv(variable);
    int const n = wert ? std::atoi(wert) : 0;
    return n > 0 ? n : vorgabe;
}

std::string const& Punktdokument()
{
    static std::string const pfad = VerdilBench::LadenDokument(Zahl("VERDIL_BENCH_MITGLIEDER", 200000));
    return pfad;
}

std::string const& Beispieldokument()
{
    static std::string const pfad = [] {
        int const kopien = Zahl("VERDIL_BENCH_KOPIEN", 15000);
        std::string const name = "verdil-bench-faden-beispiel-b-" + std::to_string(kopien) + ".xml";
        std::string const datei = (std::filesystem::temp_directory_path() / name).string();
        if (!std::filesystem::exists(datei)) {
            std::ofstream(datei + ".neu", std::ios::binary) << VerdilTest::VervielfachtesBeispiel(kopien);
            std::filesystem::rename(datei + ".neu", datei);
        }
        return datei;
    }();
    return pfad;
}

double ProzessCpu()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

unsigned Lade(std::string const& dokument, unsigned threads)
{
    unsigned const vorher = Verdil::Umgebung::m_nNumThreads;
    Verdil::Umgebung::m_nNumThreads = threads;
    unsigned const anzahl = VerdilBench::LadeXml(dokument);
    Verdil::Umgebung::m_nNumThreads = vorher;
    return anzahl;
}

void FadenLaden(benchmark::State& state, std::string const& (*dokument)())
{
    VerdilFuzz::Stummschalten();
    unsigned const threads = static_cast<unsigned>(state.range(0));
    std::string const& pfad = dokument();
    double const spitze =
        std::getenv("VERDIL_BENCH_OHNE_KIND") ? 0.0 : VerdilBench::SpitzeImKind([&] { Lade(pfad, threads); });
    unsigned anzahl = 0;
    double cpu = 0;
    for (auto _ : state) {
        double const anfang = ProzessCpu();
        anzahl = Lade(pfad, threads);
        cpu += ProzessCpu() - anfang;
    }
    state.counters["Objekte"] = anzahl;
    state.counters["CpuS"] = cpu / static_cast<double>(state.iterations());
    state.counters["SpitzeMB"] = spitze;
    state.counters["DateiMB"] = static_cast<double>(std::filesystem::file_size(pfad)) / 1e6;
}

void FadenLaden_Punkte(benchmark::State& state) { FadenLaden(state, Punktdokument); }
void FadenLaden_Beispiel(benchmark::State& state) { FadenLaden(state, Beispieldokument); }

void Threadzahlen(benchmark::internal::Benchmark* b)
{
    unsigned const alle = std::max(1u, std::thread::hardware_concurrency());
    b->ArgName("threads")->Arg(0)->Arg(2)->Arg(4);
    if (alle != 2 && alle != 4)
        b->Arg(alle);
    b->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
}

BENCHMARK(FadenLaden_Punkte)->Apply(Threadzahlen);
BENCHMARK(FadenLaden_Beispiel)->Apply(Threadzahlen);

} // namespace
