// The storage road of two generated 2.019 documents, each step a whole
// process, side by side in one run with the programs it is measured by:
//   Punkte and Beispiel as in DokumentvergleichBench (LadenDokument.h), at
// 100,000 and 400,000 members. Per document, in turn for each round:
//   verdil_speichern speichern (load, threads off, and store through the
//   writer) beside "ogr2ogr -f SQLite -dsco SPATIALITE=YES" of the same
//   members (the GDAL copy of the document, its guessed schema removed before
//   each run, as for a user's first file);
//   verdil_speichern roh: the same load and the rows of the writer's database
//   inserted with prepared INSERTs into the writer's tables, with SpatiaLite's
//   time-stamp triggers; verdil_speichern rohfrei: the same without them, as
//   the writer writes (it rests them and sets the time stamps once);
//   verdil_speicherlesen lies (the writer's database read back into a
//   dataset) beside verdil_speicherlesen roh (an sqlite3_step walk of every
//   column of every table the reader reads) and beside "ogr2ogr -f Memory"
//   of the same database with LIST_ALL_TABLES=YES.
// Counters (medians over the rounds; wall seconds of the whole process):
//   Lesen_roh, Lesen_ogr        the read-back ÷ the walk, ÷ ogr2ogr
//   Speichern_roh               load and store ÷ load and raw INSERTs;
//                               NurSpeichern_roh the store alone ÷ the
//                               INSERTs alone (the tools' own times)
//   Speichern_rohfrei,          the same against the INSERTs without the
//   NurSpeichern_rohfrei        time-stamp triggers: the floor on equal terms
//   LadenSpeichern_ogr          load and store ÷ ogr2ogr to SpatiaLite
//   Spitze_Lesen_MiB, Spitze_ogrLesen_MiB, Spitze_Speichern_MiB,
//   Spitze_ogrSpeichern_MiB     the peak resident memory of each process
// and the seconds behind them.
//
//   verdil_bench --benchmark_filter=Speichervergleich
//
// VERDIL_BENCH_RUNDEN sets the rounds (default 3). The tools are the ones
// beside this program (bin/); the documents stay in the bench folder (LadenDokument.h),
// the databases are removed.

#include "LadenDokument.h"
#include "Prozessvergleich.h"
#include "Spitzenspeicher.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

using VerdilBench::Ergebnis;
using VerdilBench::Median;
using VerdilBench::Nebenan;
using VerdilBench::Runden;
using VerdilBench::Temporaer;

// One run: its wall seconds (negative when it failed) and its peak memory.
struct Lauf {
    double sekunden = -1;
    double spitze = 0;
};

Lauf Starte(std::vector<std::string> const& argumente)
{
    Lauf lauf;
    auto const anfang = Uhr::now();
    int const rc = VerdilBench::StarteProgramm(argumente, lauf.spitze);
    double const sekunden = std::chrono::duration<double>(Uhr::now() - anfang).count();
    lauf.sekunden = rc == 0 ? sekunden : -1.0;
    return lauf;
}

void Speichervergleich(benchmark::State& state)
{
    bool const beispiel = state.range(0) == 1;
    int const mitglieder = static_cast<int>(state.range(1));
    std::string const dokument =
        beispiel ? VerdilBench::BeispielDokument(mitglieder) : VerdilBench::LadenDokument(mitglieder);
    std::string const ogrDokument = VerdilBench::OgrFassung(dokument);
    std::string const gfs = fs::path(ogrDokument).replace_extension(".gfs").string();
    std::string const speichern = Nebenan("verdil_speichern");
    std::string const lesen = Nebenan("verdil_speicherlesen");
    std::string const kennung = std::to_string(::getpid());
    std::string const db = Temporaer("verdil-speichervergleich-" + kennung + ".db");
    std::string const roh = Temporaer("verdil-speichervergleich-" + kennung + "-roh.db");
    std::string const ogr = Temporaer("verdil-speichervergleich-" + kennung + "-ogr.db");
    std::string const ergebnis = Temporaer("verdil-speichervergleich-" + kennung + ".ergebnis");

    std::vector<double> gespeichert, nurGespeichert, ogrGespeichert, rohGespeichert, nurRoh, freiGespeichert,
        nurFrei, gelesen, rohGelesen, ogrGelesen;
    std::vector<double> spitzeSpeichern, spitzeOgrSpeichern, spitzeLesen, spitzeOgrLesen;
    bool fehler = false;
    auto pruefe = [&](Lauf const& lauf) {
        fehler = fehler || lauf.sekunden < 0;
        return lauf;
    };
    // A tool run with its figures file.
    auto werkzeug = [&](std::vector<std::string> argumente) {
        argumente.push_back(ergebnis);
        fs::remove(ergebnis);
        Lauf const lauf = pruefe(Starte(argumente));
        return std::make_pair(lauf, Ergebnis(ergebnis));
    };
    auto wert = [](std::map<std::string, double> const& werte, char const* name) {
        return werte.count(name) ? werte.at(name) : 0.0;
    };
    for (auto _ : state) {
        for (int runde = 0; runde < Runden() && !fehler; ++runde) {
            auto const [s, ws] = werkzeug({speichern, "speichern", dokument, db});
            gespeichert.push_back(s.sekunden);
            nurGespeichert.push_back(wert(ws, "speichern_s"));
            spitzeSpeichern.push_back(s.spitze);
            fs::remove(ogr);
            fs::remove(gfs);
            Lauf const o = pruefe(Starte({"ogr2ogr", "-f", "SQLite", "-dsco", "SPATIALITE=YES", ogr, ogrDokument}));
            ogrGespeichert.push_back(o.sekunden);
            spitzeOgrSpeichern.push_back(o.spitze);
            auto const [r, wr] = werkzeug({speichern, "roh", dokument, roh, db});
            rohGespeichert.push_back(r.sekunden);
            nurRoh.push_back(wert(wr, "roh_s"));
            auto const [f, wf] = werkzeug({speichern, "rohfrei", dokument, roh, db});
            freiGespeichert.push_back(f.sekunden);
            nurFrei.push_back(wert(wf, "roh_s"));
            auto const [l, wl] = werkzeug({lesen, "lies", db});
            gelesen.push_back(l.sekunden);
            spitzeLesen.push_back(l.spitze);
            rohGelesen.push_back(pruefe(Starte({lesen, "roh", db})).sekunden);
            Lauf const m = pruefe(Starte({"ogr2ogr", "-f", "Memory", "/vsimem/speichervergleich", db, "-oo",
                                          "LIST_ALL_TABLES=YES"}));
            ogrGelesen.push_back(m.sekunden);
            spitzeOgrLesen.push_back(m.spitze);
        }
    }
    if (fehler)
        state.SkipWithError("a run failed (ogr2ogr must be installed: scripts/setup)");
    auto verhaeltnis = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    state.counters["Lesen_s"] = Median(gelesen);
    state.counters["Lesen_roh"] = verhaeltnis(Median(gelesen), Median(rohGelesen));
    state.counters["Lesen_ogr"] = verhaeltnis(Median(gelesen), Median(ogrGelesen));
    state.counters["Speichern_s"] = Median(gespeichert);
    state.counters["Speichern_roh"] = verhaeltnis(Median(gespeichert), Median(rohGespeichert));
    state.counters["NurSpeichern_roh"] = verhaeltnis(Median(nurGespeichert), Median(nurRoh));
    state.counters["Speichern_rohfrei"] = verhaeltnis(Median(gespeichert), Median(freiGespeichert));
    state.counters["NurSpeichern_rohfrei"] = verhaeltnis(Median(nurGespeichert), Median(nurFrei));
    state.counters["LadenSpeichern_ogr"] = verhaeltnis(Median(gespeichert), Median(ogrGespeichert));
    state.counters["ogrSpeichern_s"] = Median(ogrGespeichert);
    state.counters["ogrLesen_s"] = Median(ogrGelesen);
    state.counters["Spitze_Lesen_MiB"] = Median(spitzeLesen);
    state.counters["Spitze_ogrLesen_MiB"] = Median(spitzeOgrLesen);
    state.counters["Spitze_Speichern_MiB"] = Median(spitzeSpeichern);
    state.counters["Spitze_ogrSpeichern_MiB"] = Median(spitzeOgrSpeichern);
    for (std::string const& rest : {db, roh, ogr, ergebnis, gfs})
        fs::remove(rest);
}
BENCHMARK(Speichervergleich)
    ->ArgNames({"beispiel", "mitglieder"})
    ->ArgsProduct({{0, 1}, {100000, 400000}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace
