// The CTE reader loading a generated file of about 50 MB of the sample
// catalogue (2.019: key tables, roads referring to them, value-test objects
// with every simple value kind) into a dataset, beside two peers on the same
// file in the same run: the tokenizer alone cutting every record and attribute,
// and a plain block-wise line scan. Each reports the peak resident memory of
// the process after its run; run them one per process to compare peaks:
//   verdil_bench --benchmark_filter=CteLeser_Laden
//   verdil_bench --benchmark_filter=CteLeser_Tokenizer
//   verdil_bench --benchmark_filter=CteLeser_Zeilenscan
//
// The file is kept in $TMPDIR (or /tmp) as verdil-cte-leser-bench.cte and made
// again only when it is missing. The catalogue is found as the tests find it
// (VERDIL_HOME, or the library's own res/).

#include "CTEEingabeKonverter.h"
#include "CteScan.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Protokollant.h"
#include "Text.h"
#include "Umgebung.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

using namespace Verdil;

namespace {

constexpr unsigned kWertetests = 200000;
constexpr unsigned kStrassen = 100000;

std::string Pfad()
{
    char const* tmp = std::getenv("TMPDIR");
    return std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/verdil-cte-leser-bench.cte";
}

unsigned Saetze()
{
    return 2 + kStrassen + 2 * kWertetests;
}

std::string const& Datei()
{
    static std::string const pfad = [] {
        std::string const p = Pfad();
        if (std::filesystem::exists(p))
            return p;
        std::string const teil = p + ".teil";
        FILE* f = std::fopen(teil.c_str(), "w");
        std::fputs("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('Bench'),'1');\n"
                   "FILE_NAME('bench','2026-12-17T10:00:00',(),(),'VERDIL 1','Verdil','');\n"
                   "FILE_SCHEMA(('VIAKAT 2.019'));\nENDSEC;\nDATA;\n"
                   "#1 = STRASSENKLASSE('A','Bundesautobahn');\n#2 = STRASSENKLASSE('B','Bundesstrasse');\n",
                   f);
        unsigned n = 3;
        for (unsigned i = 0; i < kStrassen; ++i, ++n)
            std::fprintf(f, "#%u = STRASSE('01.01.2020',$,$,$,$,'DEBY%u','Hauptstra\\X\\DFe %u',#%u,$);\n", n,
                         i, i, 1 + i % 2);
        for (unsigned i = 0; i < kWertetests; ++i, n += 2) {
            std::fprintf(f,
                         "#%u = WERTETEST(%u,$,$,%u.125,$,0.5,$,$,.T.,'01.02.2020',$,$,$,\"00AFF1\",'abcd',"
                         "'M\\X\\FCnchen Nord ''%u''',$,$,\n  "
                         "(1,2,%u),(1.5,2.5,%u.75),(1,2),'Pflicht',$,(#%u),$,$,$,$);\n",
                         n, i, i, i, i, i, n + 1);
            std::fprintf(f, "#%u = WERTETEST_ZIEL('Ziel %u');\n", n + 1, i);
        }
        std::fputs("ENDSEC;\nEND-ISO-10303-21;\n", f);
        std::fclose(f);
        std::filesystem::rename(teil, p);
        return p;
    }();
    return pfad;
}

double SpitzeMB()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return static_cast<double>(nutzung.ru_maxrss) / 1024.0;
}

void Abschluss(benchmark::State& state, unsigned long saetze)
{
    if (saetze != Saetze())
        state.SkipWithError("Satzanzahl falsch");
    state.counters["Saetze"] = static_cast<double>(saetze);
    state.counters["SpitzeMB"] = SpitzeMB();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(Datei())));
}

// The load's findings would cost more than the load.
class Stumm : public Protokollant {
public:
    void Melde(int, Text const&, eMeldTyp) override {}
    Text GibKlassenname() const override { return Text("Stumm"); }
};

void CteLeser_Laden(benchmark::State& state)
{
    std::string const& pfad = Datei();
    Stumm* stumm = new Stumm;
    Stumm* status = new Stumm;
    Protokollant* vorher = Umgebung::Registriere(stumm, pt_meldungen);
    Protokollant* vorherStatus = Umgebung::Registriere(status, pt_statuszeilen);
    unsigned long saetze = 0;
    // Where the memory goes: the heap in use before the load, with the loaded
    // dataset, and once it is gone (what the load leaves behind).
    // mallinfo2 walks every free chunk, and after a dataset is gone there are
    // many: it is read outside the timed part.
    double anfang = static_cast<double>(mallinfo2().uordblks), geladen = 0, danach = 0;
    double naechsterAnfang = anfang;
    for (auto _ : state) {
        anfang = naechsterAnfang;
        DateiEingabe* eingabe = DateiEingabe::Erzeuge(Text(pfad.c_str()));
        CTEEingabeKonverter* leser = CTEEingabeKonverter::Erzeuge(eingabe);
        Datenbestand* bestand = leser->Lade(nullptr, nullptr);
        saetze = bestand->GibAnzahl();
        state.PauseTiming();
        geladen = static_cast<double>(mallinfo2().uordblks);
        bestand->Vernichte();
        danach = static_cast<double>(mallinfo2().uordblks);
        leser->Vernichte();
        eingabe->Vernichte();
        naechsterAnfang = static_cast<double>(mallinfo2().uordblks);
        state.ResumeTiming();
    }
    Umgebung::Registriere(vorher, pt_meldungen);
    Umgebung::Registriere(vorherStatus, pt_statuszeilen);
    stumm->Vernichte();
    status->Vernichte();
    Abschluss(state, saetze);
    state.counters["HeapMB"] = (geladen - anfang) / 1e6;
    state.counters["ProSatzB"] = saetze != 0 ? (geladen - anfang) / static_cast<double>(saetze) : 0.0;
    state.counters["RestMB"] = (danach - anfang) / 1e6;
}
BENCHMARK(CteLeser_Laden)->Unit(benchmark::kMillisecond)->Iterations(2);

// Peer: the tokenizer alone, every record and attribute cut as the load does.
void CteLeser_Tokenizer(benchmark::State& state)
{
    std::string const& pfad = Datei();
    unsigned long saetze = 0;
    for (auto _ : state)
        saetze = VerdilBench::TokenizerScan(pfad);
    Abschluss(state, saetze);
}
BENCHMARK(CteLeser_Tokenizer)->Unit(benchmark::kMillisecond)->Iterations(2);

// Peer: the same file read in blocks, counting the lines that begin with "#".
void CteLeser_Zeilenscan(benchmark::State& state)
{
    std::string const& pfad = Datei();
    unsigned long saetze = 0;
    for (auto _ : state)
        saetze = VerdilBench::Zeilenscan(pfad);
    Abschluss(state, saetze);
}
BENCHMARK(CteLeser_Zeilenscan)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
