// The CTE reader loading a generated file of about 50 MB of the sample
// catalogue (2.019: key tables, roads referring to them, value-test objects
// with every simple value kind) into a dataset, beside two peers on the same
// file in the same run: the tokenizer alone cutting every record and attribute,
// and a plain block-wise line scan. Each reports the peak resident memory of
// the process after its run; run them one per process to compare peaks:
//   verdil_bench --benchmark_filter=CteLeser_Laden
//   verdil_bench --benchmark_filter=CteLeser_Tokenizer
//   verdil_bench --benchmark_filter=CteLeser_Zeilenscan
// Beside them the round trip of 200,000 objects of the same mix, written by the
// writer and read back by the reader:
//   verdil_bench --benchmark_filter=CteRundreise
//
// The files are kept in $TMPDIR (or /tmp) as verdil-cte-leser-bench.cte and
// verdil-cte-rundreise-bench.cte and made again only when they are missing. The catalogue is found as the tests find it
// (VERDIL_HOME, or the library's own res/).

#include "CTEAusgabeKonverter.h"
#include "CTEEingabeKonverter.h"
#include "CteScan.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Protokollant.h"
#include "Text.h"
#include "Umgebung.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

using namespace Verdil;

namespace {

// A file's shape: STRASSE records and pairs of WERTETEST and its target, after
// the two key table records.
struct Form {
    char const* name;
    unsigned strassen;
    unsigned wertetests;
    constexpr unsigned Saetze() const { return 2 + strassen + 2 * wertetests; }
};

// The load's file of about 50 MB.
constexpr Form kLaden{"verdil-cte-leser-bench.cte", 100000, 200000};
// The round trip's: 200,000 objects of the same mix.
constexpr Form kRundreise{"verdil-cte-rundreise-bench.cte", 39998, 80000};
static_assert(kRundreise.Saetze() == 200000);

std::string Pfad(char const* name)
{
    char const* tmp = std::getenv("TMPDIR");
    return std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/" + name;
}

std::string Erzeuge(Form const& form)
{
    std::string const p = Pfad(form.name);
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
    for (unsigned i = 0; i < form.strassen; ++i, ++n)
        std::fprintf(f, "#%u = STRASSE('01.01.2020',$,$,$,$,'DEBY%u','Hauptstra\\X\\DFe %u',#%u,$);\n", n, i, i,
                     1 + i % 2);
    for (unsigned i = 0; i < form.wertetests; ++i, n += 2) {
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
}

unsigned Saetze()
{
    return kLaden.Saetze();
}

std::string const& Datei()
{
    static std::string const pfad = Erzeuge(kLaden);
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

// Seconds and CPU seconds of the calling thread, read together.
struct Uhrzeit {
    double wand;
    double rechnen;
    static Uhrzeit Jetzt()
    {
        timespec w{}, r{};
        clock_gettime(CLOCK_MONOTONIC, &w);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &r);
        return {static_cast<double>(w.tv_sec) + static_cast<double>(w.tv_nsec) * 1e-9,
                static_cast<double>(r.tv_sec) + static_cast<double>(r.tv_nsec) * 1e-9};
    }
};

// The round trip the writer and the reader are measured by: 200,000 objects of
// the mix above, loaded from the generated file (not timed), written by the
// writer, and the writer's own file read back by the reader. The source dataset
// is gone before the read-back, so that the peak is the reader's. MB_s counters
// use wall time, MB_s_cpu the thread's CPU time; both iterations count, the
// first one into fresh memory.
void CteRundreise(benchmark::State& state)
{
    std::string const quelle = Erzeuge(kRundreise);
    std::string const ziel = Pfad("verdil-cte-rundreise-geschrieben.cte");
    Stumm* stumm = new Stumm;
    Stumm* status = new Stumm;
    Protokollant* vorher = Umgebung::Registriere(stumm, pt_meldungen);
    Protokollant* vorherStatus = Umgebung::Registriere(status, pt_statuszeilen);
    double schreiben = 0, schreibenCpu = 0, lesen = 0, lesenCpu = 0;
    unsigned long saetze = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DateiEingabe* eingabe = DateiEingabe::Erzeuge(Text(quelle.c_str()));
        CTEEingabeKonverter* leser = CTEEingabeKonverter::Erzeuge(eingabe);
        Datenbestand* bestand = leser->Lade(nullptr, nullptr);
        leser->Vernichte();
        eingabe->Vernichte();
        state.ResumeTiming();

        DateiAusgabe* ausgabe = DateiAusgabe::Erzeuge(Text(ziel.c_str()));
        CTEAusgabeKonverter* schreiber = CTEAusgabeKonverter::Erzeuge(ausgabe);
        Uhrzeit const a = Uhrzeit::Jetzt();
        schreiber->Entlade(bestand);
        Uhrzeit const b = Uhrzeit::Jetzt();
        schreiber->Vernichte();
        ausgabe->Vernichte();
        state.PauseTiming();
        bestand->Vernichte();
        state.ResumeTiming();

        DateiEingabe* zurueck = DateiEingabe::Erzeuge(Text(ziel.c_str()));
        CTEEingabeKonverter* wiederleser = CTEEingabeKonverter::Erzeuge(zurueck);
        Uhrzeit const c = Uhrzeit::Jetzt();
        Datenbestand* gelesen = wiederleser->Lade(nullptr, nullptr);
        Uhrzeit const d = Uhrzeit::Jetzt();
        saetze = gelesen->GibAnzahl();
        state.PauseTiming();
        gelesen->Vernichte();
        wiederleser->Vernichte();
        zurueck->Vernichte();
        state.ResumeTiming();
        schreiben += b.wand - a.wand;
        schreibenCpu += b.rechnen - a.rechnen;
        lesen += d.wand - c.wand;
        lesenCpu += d.rechnen - c.rechnen;
    }
    Umgebung::Registriere(vorher, pt_meldungen);
    Umgebung::Registriere(vorherStatus, pt_statuszeilen);
    stumm->Vernichte();
    status->Vernichte();
    if (saetze != kRundreise.Saetze())
        state.SkipWithError("Satzanzahl falsch");
    double const mb = static_cast<double>(std::filesystem::file_size(ziel)) / 1e6;
    double const n = static_cast<double>(state.iterations());
    state.counters["Objekte"] = static_cast<double>(saetze);
    state.counters["datei_MB"] = mb;
    state.counters["Schreiben_MB_s"] = mb * n / schreiben;
    state.counters["Schreiben_MB_s_cpu"] = mb * n / schreibenCpu;
    state.counters["Lesen_MB_s"] = mb * n / lesen;
    state.counters["Lesen_MB_s_cpu"] = mb * n / lesenCpu;
    state.counters["SpitzeMB"] = SpitzeMB();
    std::filesystem::remove(ziel);
}
BENCHMARK(CteRundreise)->Unit(benchmark::kMillisecond)->Iterations(2);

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
