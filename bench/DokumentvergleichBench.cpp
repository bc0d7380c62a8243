// The load, the writers and the CTE read of two generated 2.019 documents,
// each step a whole process, side by side in one run with the programs they
// are measured by:
//   Punkte: the loading benchmarks' document (point objects and 8-vertex
//           lines by turns, about 450 bytes a member);
//   Beispiel: copies of the shipped sample's 13 members (roads, sections,
//           road points, point objects, districts, offices, value tests with
//           relations both ways, shared key values; about 260 bytes a member),
// at 100,000 and 400,000 members. Per document, in turn for each round:
//   SAX2Count (Xerces-C's sample, an empty SAX2 parse with counting);
//   verdil_dokumentlauf laden with threads off and with four threads;
//   verdil_dokumentlauf xml (load, threads off, and XML write) beside
//   "ogr2ogr -f GML" of the same members (the GDAL copy of LadenDokument.h,
//   its guessed schema removed before each run, so that GDAL reads as for a
//   user's first file);
//   verdil_dokumentlauf cte once (its file is the read's input), then
//   verdil_dokumentlauf ctelesen.
// Counters (medians over the rounds; wall seconds of the whole process):
//   Laden0_SAX, Laden4_SAX   the loads ÷ SAX2Count
//   Laden4_Laden0            four threads ÷ threads off
//   Schreiben_ogr            load and write ÷ ogr2ogr; NurSchreiben_ogr the
//                            write alone (the tool's own time) ÷ ogr2ogr
//   CTE_MB_s, CTE_MObj_s     the CTE read (the tool's own time) in MB and
//                            million objects per second
//   Spitze_Datei             the load's peak resident memory (the process's
//                            own VmHWM, threads off) ÷ the document's bytes
// and the seconds and sizes behind them.
//
//   verdil_bench --benchmark_filter=Dokumentvergleich
//
// VERDIL_BENCH_RUNDEN sets the rounds (default 3). The tool is the one beside
// this program (bin/); the documents stay in the bench folder (LadenDokument.h).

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

std::string Werkzeug()
{
    return VerdilBench::Nebenan("verdil_dokumentlauf");
}

// One run of the program; its wall seconds, or a negative number when it failed.
double Lauf(std::vector<std::string> const& argumente)
{
    double spitze = 0;
    auto const anfang = Uhr::now();
    int const rc = VerdilBench::StarteProgramm(argumente, spitze);
    double const sekunden = std::chrono::duration<double>(Uhr::now() - anfang).count();
    return rc == 0 ? sekunden : -1.0;
}

using VerdilBench::Ergebnis;
using VerdilBench::Median;
using VerdilBench::Runden;
using VerdilBench::Temporaer;

void Dokumentvergleich(benchmark::State& state)
{
    bool const beispiel = state.range(0) == 1;
    int const mitglieder = static_cast<int>(state.range(1));
    std::string const dokument =
        beispiel ? VerdilBench::BeispielDokument(mitglieder) : VerdilBench::LadenDokument(mitglieder);
    std::string const ogrDokument = VerdilBench::OgrFassung(dokument);
    std::string const gfs = fs::path(ogrDokument).replace_extension(".gfs").string();
    std::string const werkzeug = Werkzeug();
    std::string const kennung = std::to_string(::getpid());
    std::string const xml = Temporaer("verdil-dokumentvergleich-" + kennung + ".xml");
    std::string const gml = Temporaer("verdil-dokumentvergleich-" + kennung + ".gml");
    std::string const cte = Temporaer("verdil-dokumentvergleich-" + kennung + ".cte");
    std::string const ergebnis = Temporaer("verdil-dokumentvergleich-" + kennung + ".ergebnis");

    std::vector<double> sax, laden0, laden4, schreiben, nurSchreiben, ogr, lesen, spitze;
    double objekte = 0, cteObjekte = 0;
    bool fehler = false;
    auto tool = [&](std::vector<std::string> argumente) {
        argumente.insert(argumente.begin(), werkzeug);
        argumente.push_back(ergebnis);
        fs::remove(ergebnis);
        double const sekunden = Lauf(argumente);
        fehler = fehler || sekunden < 0;
        return std::make_pair(sekunden, Ergebnis(ergebnis));
    };
    for (auto _ : state) {
        tool({"cte", dokument, cte});
        for (int runde = 0; runde < Runden() && !fehler; ++runde) {
            double const s = Lauf({"SAX2Count", dokument});
            fehler = fehler || s < 0;
            sax.push_back(s);
            auto const [l0, w0] = tool({"laden", dokument, "0"});
            laden0.push_back(l0);
            spitze.push_back(w0.count("spitze_mib") ? w0.at("spitze_mib") : 0.0);
            objekte = w0.count("objekte") ? w0.at("objekte") : 0.0;
            laden4.push_back(tool({"laden", dokument, "4"}).first);
            auto const [x, wx] = tool({"xml", dokument, xml});
            schreiben.push_back(x);
            nurSchreiben.push_back(wx.count("schreiben_s") ? wx.at("schreiben_s") : 0.0);
            fs::remove(gml);
            fs::remove(gfs);
            double const o = Lauf({"ogr2ogr", "-f", "GML", gml, ogrDokument});
            fehler = fehler || o < 0;
            ogr.push_back(o);
            auto const [c, wc] = tool({"ctelesen", cte});
            (void)c;
            lesen.push_back(wc.count("lesen_s") ? wc.at("lesen_s") : 0.0);
            cteObjekte = wc.count("objekte") ? wc.at("objekte") : 0.0;
        }
    }
    if (fehler)
        state.SkipWithError("a run failed (SAX2Count and ogr2ogr must be installed: scripts/setup)");
    double const datei = static_cast<double>(fs::file_size(dokument));
    double const cteDatei = fs::exists(cte) ? static_cast<double>(fs::file_size(cte)) : 0.0;
    double const s = Median(sax), o = Median(ogr), l = Median(lesen);
    state.counters["Objekte"] = objekte;
    state.counters["Datei_MB"] = datei / 1e6;
    state.counters["SAX_s"] = s;
    state.counters["Laden0_s"] = Median(laden0);
    state.counters["Laden4_s"] = Median(laden4);
    state.counters["Laden0_SAX"] = Median(laden0) / s;
    state.counters["Laden4_SAX"] = Median(laden4) / s;
    state.counters["Laden4_Laden0"] = Median(laden4) / Median(laden0);
    state.counters["ogr_s"] = o;
    state.counters["Schreiben_ogr"] = Median(schreiben) / o;
    state.counters["NurSchreiben_ogr"] = Median(nurSchreiben) / o;
    state.counters["CTE_MB"] = cteDatei / 1e6;
    state.counters["CTE_MB_s"] = l > 0 ? cteDatei / 1e6 / l : 0.0;
    state.counters["CTE_MObj_s"] = l > 0 ? cteObjekte / 1e6 / l : 0.0;
    state.counters["Spitze_MiB"] = Median(spitze);
    state.counters["Spitze_Datei"] = Median(spitze) * 1048576.0 / datei;
    for (std::string const& rest : {xml, gml, cte, ergebnis, gfs, fs::path(gml).replace_extension(".xsd").string()})
        fs::remove(rest);
}
BENCHMARK(Dokumentvergleich)
    ->ArgNames({"beispiel", "mitglieder"})
    ->ArgsProduct({{0, 1}, {100000, 400000}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace
