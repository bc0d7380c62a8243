// Writing a dataset of 100,000 objects with point and line geometry to a GML
// document, side by side with ogr2ogr writing the same features to GML from a
// CSV file of WKT geometry that the benchmark writes first (not timed).
//
// Counters: MB/s of the document written, its size, the ratio of the writer's
// speed to ogr2ogr's, and the peak resident memory of this process and of the
// ogr2ogr child.
//
// XML_Schreiben_Ladedokument_gegen_ogr2ogr writes back the generated document
// of the loading benchmarks (LadenDokument.h), loaded by Lade before the timed
// part, side by side with "ogr2ogr -f GML" of the same file. ogr2ogr's time
// holds its read of the document (with the schema-guessing pass of a file
// without .gfs); the load's own time is given beside it (Lade_s), so that
// both the write alone and load plus write can be set against it.
// VERDIL_BENCH_SCHREIBEN_MITGLIEDER sets the member count (default 20,000).

#include "AnyType.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "LadenDokument.h"
#include "Objektart.h"
#include "Spitzenspeicher.h"
#include "Umgebung.h"
#include "Version.h"
#include "XMLAusgabeKonverter.h"
#include "XMLEingabeKonverter.h"
#include "fuzz/Stumm.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace Verdil;

namespace {

using Uhr = std::chrono::steady_clock;

std::string Datei(char const* name)
{
    char const* tmp = std::getenv("TMPDIR");
    return std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/" + name;
}

double SpitzeMB()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return static_cast<double>(nutzung.ru_maxrss) * 1024.0 / 1e6;
}

// Half points, half lines of five points, in UTM zone 32; the same features as
// CSV rows "id,wkt" for ogr2ogr.
Datenbestand* Fuelle(long anzahl, Version const* version, std::string const& csv)
{
    eKoordRefSys const utm = static_cast<eKoordRefSys>(25832);
    Datenbestand* bestand = Datenbestand::Erzeuge(version);
    Objektart const* punktart = Objektart::Gib(Text("allgemeines_Punktobjekt"), version);
    Objektart const* linienart = Objektart::Gib(Text("allgemeines_Linienobjekt"), version);
    std::ofstream aus(csv);
    aus << "id,WKT\n";
    char zeile[256];
    for (long i = 0; i < anzahl; ++i) {
        double const x = 500000.0 + static_cast<double>(i % 1000) * 7.25;
        double const y = 5700000.0 + static_cast<double>(i / 1000) * 3.5;
        std::string const id = "O" + std::to_string(i);
        if (i % 2 == 0) {
            Fachobjekt* o = bestand->FuegeHinzu(punktart);
            o->SetzeObjektId(Text(id));
            AnyType* wert = AnyType::Erzeuge<Geometrie*>(GeoPunkt::Erzeuge(x, y, GeoPunkt::kOhneHoehe, utm,
                                                                          krs_undefiniert));
            o->Setze(Text("dargestellt_von_Punkt"), wert);
            wert->Vernichte();
            std::snprintf(zeile, sizeof zeile, "%s,\"POINT (%.3f %.3f)\"\n", id.c_str(), x, y);
        } else {
            Fachobjekt* o = bestand->FuegeHinzu(linienart);
            o->SetzeObjektId(Text(id));
            GeoPunkt* anfang = GeoPunkt::Erzeuge(x, y, GeoPunkt::kOhneHoehe, utm, krs_undefiniert);
            GeoLinie* linie = GeoLinie::Erzeuge(*anfang, false);
            anfang->Vernichte();
            std::string wkt = "LINESTRING (" + std::to_string(x) + " " + std::to_string(y);
            for (int k = 1; k < 5; ++k) {
                GeoPunkt* p = GeoPunkt::Erzeuge(x + k * 1.5, y + k * 0.75, GeoPunkt::kOhneHoehe, utm,
                                                krs_undefiniert);
                linie->FuegeHinzu(*p, true);
                p->Vernichte();
                wkt += "," + std::to_string(x + k * 1.5) + " " + std::to_string(y + k * 0.75);
            }
            AnyType* wert = AnyType::Erzeuge<Geometrie*>(linie);
            o->Setze(Text("dargestellt_von_Linie"), wert);
            wert->Vernichte();
            aus << id << ",\"" << wkt << ")\"\n";
            continue;
        }
        aus << zeile;
    }
    return bestand;
}

// One write of the dataset into the file; its seconds.
double Schreibe(Datenbestand* bestand, std::string const& pfad)
{
    DateiAusgabe* datei = DateiAusgabe::Erzeuge(Text(pfad));
    XMLAusgabeKonverter* schreiber = XMLAusgabeKonverter::Erzeuge(datei);
    auto const start = Uhr::now();
    schreiber->Entlade(bestand);
    double const dauer = std::chrono::duration<double>(Uhr::now() - start).count();
    schreiber->Vernichte();
    datei->Vernichte();
    return dauer;
}

void XML_Schreiben_gegen_ogr2ogr(benchmark::State& state)
{
    long const anzahl = state.range(0);
    Umgebung::Objekt();
    Version* version = Version::Erzeuge(2, 19, 0);
    std::string const xml = Datei("verdil_bench.xml");
    std::string const csv = Datei("verdil_bench.csv");
    std::string const gml = Datei("verdil_bench_ogr.gml");
    std::string const spitze = Datei("verdil_bench_ogr.spitze");
    double sekunden = 0, ogrSekunden = 0;
    for (auto _ : state) {
        Datenbestand* bestand = Fuelle(anzahl, version, csv);
        double const dauer = Schreibe(bestand, xml);
        sekunden += dauer;
        state.SetIterationTime(dauer);
        bestand->Vernichte();

        std::filesystem::remove(gml);
        // /usr/bin/time gives ogr2ogr's own peak: a child forked from this
        // process would count this process's memory as its own.
        std::string const befehl = "/usr/bin/time -f %M -o " + spitze + " ogr2ogr -f GML -a_srs EPSG:25832 -oo GEOM_POSSIBLE_NAMES=WKT -oo KEEP_GEOM_COLUMNS=NO " +
                                   gml + " " + csv + " > /dev/null 2>&1";
        auto const ogrStart = Uhr::now();
        int const rc = std::system(befehl.c_str());
        ogrSekunden += std::chrono::duration<double>(Uhr::now() - ogrStart).count();
        if (rc != 0)
            state.SkipWithError("ogr2ogr failed");
    }
    double const n = static_cast<double>(state.iterations());
    double const bytes = static_cast<double>(std::filesystem::file_size(xml));
    double const ogrBytes = std::filesystem::exists(gml) ? static_cast<double>(std::filesystem::file_size(gml)) : 0;
    double const mbs = bytes / 1e6 / (sekunden / n);
    double const ogrMbs = ogrBytes / 1e6 / (ogrSekunden / n);
    state.counters["MB_s"] = mbs;
    state.counters["datei_MB"] = bytes / 1e6;
    state.counters["ogr2ogr_MB_s"] = ogrMbs;
    state.counters["ogr2ogr_datei_MB"] = ogrBytes / 1e6;
    state.counters["objekte_s_Verhaeltnis"] = (ogrSekunden / n) / (sekunden / n);
    state.counters["spitze_MB"] = SpitzeMB();
    double kb = 0;
    std::ifstream(spitze) >> kb;
    state.counters["ogr2ogr_spitze_MB"] = kb * 1024.0 / 1e6;
    state.SetItemsProcessed(state.iterations() * anzahl);
    std::filesystem::remove(xml);
    std::filesystem::remove(csv);
    std::filesystem::remove(gml);
    std::filesystem::remove(spitze);
    version->Vernichte();
}
BENCHMARK(XML_Schreiben_gegen_ogr2ogr)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Members of the written-back document: VERDIL_BENCH_SCHREIBEN_MITGLIEDER, else 20,000.
int SchreibMitglieder()
{
    char const* wert = std::getenv("VERDIL_BENCH_SCHREIBEN_MITGLIEDER");
    int const n = wert ? std::atoi(wert) : 0;
    return n > 0 ? n : 20000;
}

void XML_Schreiben_Ladedokument_gegen_ogr2ogr(benchmark::State& state)
{
    VerdilFuzz::Stummschalten();
    Umgebung::Objekt();
    std::string const dokument = VerdilBench::LadenDokument(SchreibMitglieder());
    std::string const ogrDokument = VerdilBench::OgrFassung(dokument);
    std::string const xml = Datei("verdil_bench_zurueck.xml");
    std::string const gml = Datei("verdil_bench_zurueck_ogr.gml");
    std::string const spitzeDatei = Datei("verdil_bench_zurueck_ogr.spitze");
    double ladeSekunden = 0, sekunden = 0, ogrSekunden = 0, spitze = 0, ogrSpitze = 0;
    unsigned objekte = 0;
    for (auto _ : state) {
        auto const ladeStart = Uhr::now();
        DateiEingabe* eingabe = DateiEingabe::Erzeuge(Text(dokument));
        XMLEingabeKonverter* leser = XMLEingabeKonverter::Erzeuge(eingabe);
        leser->ValidiereSchema(false);
        Datenbestand* bestand = leser->Lade(nullptr, nullptr);
        ladeSekunden += std::chrono::duration<double>(Uhr::now() - ladeStart).count();
        objekte = bestand->GibAnzahl();

        VerdilBench::SetzeSpitzeZurueck();
        double const dauer = Schreibe(bestand, xml);
        sekunden += dauer;
        state.SetIterationTime(dauer);
        spitze = std::max(spitze, VerdilBench::SpitzeMiB());
        bestand->Vernichte();
        leser->Vernichte();
        eingabe->Vernichte();

        std::filesystem::remove(gml);
        // Every run reads the document as a user's first one does: the guessed
        // schema GDAL leaves beside it would spare it a pass.
        std::filesystem::remove(std::filesystem::path(ogrDokument).replace_extension(".gfs"));
        // /usr/bin/time gives ogr2ogr's own peak, as above.
        double kindSpitze = 0;
        auto const ogrStart = Uhr::now();
        int const rc = VerdilBench::StarteProgramm(
            {"/usr/bin/time", "-f", "%M", "-o", spitzeDatei, "ogr2ogr", "-f", "GML", gml, ogrDokument}, kindSpitze);
        ogrSekunden += std::chrono::duration<double>(Uhr::now() - ogrStart).count();
        double kb = 0;
        std::ifstream(spitzeDatei) >> kb;
        ogrSpitze = std::max(ogrSpitze, kb / 1024.0);
        if (rc != 0)
            state.SkipWithError("ogr2ogr failed");
    }
    double const n = static_cast<double>(state.iterations());
    double const bytes = static_cast<double>(std::filesystem::file_size(xml));
    double const ogrBytes = std::filesystem::exists(gml) ? static_cast<double>(std::filesystem::file_size(gml)) : 0;
    state.counters["Objekte"] = objekte;
    state.counters["Lade_s"] = ladeSekunden / n;
    state.counters["MB_s"] = bytes / 1e6 / (sekunden / n);
    state.counters["datei_MB"] = bytes / 1e6;
    state.counters["ogr2ogr_MB_s"] = ogrBytes / 1e6 / (ogrSekunden / n);
    state.counters["ogr2ogr_datei_MB"] = ogrBytes / 1e6;
    state.counters["Verhaeltnis"] = ogrSekunden / sekunden;
    state.counters["Verhaeltnis_mit_Lade"] = ogrSekunden / (sekunden + ladeSekunden);
    state.counters["spitze_MiB"] = spitze;
    state.counters["ogr2ogr_spitze_MiB"] = ogrSpitze;
    std::filesystem::remove(xml);
    std::filesystem::remove(gml);
    std::filesystem::remove(std::filesystem::path(gml).replace_extension(".xsd"));
    std::filesystem::remove(spitzeDatei);
    std::filesystem::remove(std::filesystem::path(ogrDokument).replace_extension(".gfs"));
}
BENCHMARK(XML_Schreiben_Ladedokument_gegen_ogr2ogr)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

} // namespace
