// The merge of two loads at a page pool of eight pages beside the same merge
// unbounded, each a whole process of verdil_vereinigungslauf (netz: copies of
// the shipped 2.019 sample, whose roads and sections the merge fuses into one
// each), at some 10,000 and 50,000 objects a load, the two pools in turn for
// each round.
// Counters (medians over the rounds):
//   Vereinigen_s, Vereinigen_unbegrenzt_s   the merge alone at pool 8 and unbounded
//   Vereinigen_Verhaeltnis                  the one ÷ the other
//   Gesamt_Verhaeltnis                      the whole processes (loads, merge,
//                                           the walk over the result) ÷
//   Spitze_MiB, Spitze_unbegrenzt_MiB       the peak resident memory of each
//   Objektdatei_MB, Objektdatei_frei_MB     the object file after the merge, and
//                                           the part of it no record takes
//   Auslagerungen_je_Objekt                 objects swapped out in the merge ÷ objects loaded
// A check sum of the merged dataset must be the same at both pools; the run
// fails otherwise.
//
//   verdil_bench --benchmark_filter=Vereinigungsvergleich
//
// VERDIL_BENCH_RUNDEN sets the rounds (default 3). The tool is the one beside
// this program (bin/); the documents stay in the bench folder (LadenDokument.h).

#include "Prozessvergleich.h"
#include "Spitzenspeicher.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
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

// The figures of one run of the tool, with its wall seconds and peak memory;
// empty when it failed.
std::map<std::string, double> Lauf(std::vector<std::string> const& argumente, std::string const& ergebnis)
{
    fs::remove(ergebnis);
    double spitze = 0;
    auto const anfang = Uhr::now();
    if (VerdilBench::StarteProgramm(argumente, spitze) != 0)
        return {};
    std::map<std::string, double> werte = Ergebnis(ergebnis);
    werte["wand_s"] = std::chrono::duration<double>(Uhr::now() - anfang).count();
    werte["prozess_mib"] = spitze;
    return werte;
}

void Vereinigungsvergleich(benchmark::State& state)
{
    std::string const kopien = std::to_string(state.range(0));
    std::string const werkzeug = Nebenan("verdil_vereinigungslauf");
    std::string const ergebnis = Temporaer("verdil-vereinigungsvergleich-" + std::to_string(::getpid()));
    std::vector<double> klein, unbegrenzt, ganzKlein, ganzUnbegrenzt, spitze, spitzeUnbegrenzt, datei, frei,
        auslagerungen;
    bool fehler = false;
    bool verschieden = false;
    double objekte = 0;
    for (auto _ : state) {
        for (int runde = 0; runde < Runden() && !fehler; ++runde) {
            auto const a = Lauf({werkzeug, "netz", kopien, "8", ergebnis}, ergebnis);
            auto const b = Lauf({werkzeug, "netz", kopien, "0", ergebnis}, ergebnis);
            if (a.empty() || b.empty()) {
                fehler = true;
                break;
            }
            verschieden = verschieden || a.at("summe") != b.at("summe");
            klein.push_back(a.at("vereinigen_s"));
            unbegrenzt.push_back(b.at("vereinigen_s"));
            ganzKlein.push_back(a.at("wand_s"));
            ganzUnbegrenzt.push_back(b.at("wand_s"));
            spitze.push_back(a.at("prozess_mib"));
            spitzeUnbegrenzt.push_back(b.at("prozess_mib"));
            datei.push_back(a.at("objektdatei_mb"));
            frei.push_back(a.at("objektdatei_frei_mb"));
            objekte = a.at("geladen");
            auslagerungen.push_back(objekte > 0 ? a.at("auslagerungen") / (2 * objekte) : 0.0);
        }
    }
    fs::remove(ergebnis);
    if (fehler)
        state.SkipWithError("a run of verdil_vereinigungslauf failed");
    else if (verschieden)
        state.SkipWithError("the merged dataset differs between the pools");
    auto verhaeltnis = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    state.counters["Objekte_je_Laden"] = objekte;
    state.counters["Vereinigen_s"] = Median(klein);
    state.counters["Vereinigen_unbegrenzt_s"] = Median(unbegrenzt);
    state.counters["Vereinigen_Verhaeltnis"] = verhaeltnis(Median(klein), Median(unbegrenzt));
    state.counters["Gesamt_Verhaeltnis"] = verhaeltnis(Median(ganzKlein), Median(ganzUnbegrenzt));
    state.counters["Spitze_MiB"] = Median(spitze);
    state.counters["Spitze_unbegrenzt_MiB"] = Median(spitzeUnbegrenzt);
    state.counters["Objektdatei_MB"] = Median(datei);
    state.counters["Objektdatei_frei_MB"] = Median(frei);
    state.counters["Auslagerungen_je_Objekt"] = Median(auslagerungen);
}

// 770 and 3846 copies: 10,017 and 50,005 objects a load.
BENCHMARK(Vereinigungsvergleich)->Arg(770)->Arg(3846)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
