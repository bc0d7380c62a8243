// A dataset of 200,000 objects of the sample catalogue (2.019 "Wertetest", a
// number, a mandatory text, a list of two numbers and a point geometry in UTM
// 32) validated and
// transformed to latitude/longitude and back, side by side with the yardstick
// of the transformer benchmark: the same points in plain arrays, checked by a
// loop over plain records and transformed there and back by one call of GDAL's
// own transformation each way.
//
// Counters: seconds of validating and of transforming per run, and the
// process's peak resident memory (run one benchmark per process to compare
// peaks: --benchmark_filter=Bestand200k_Kern, then =Bestand200k_Gdal).

#include "AnyType.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "GeoPunkt.h"
#include "Objekthalter.h"
#include "OGRTransformierer.h"
#include "Protokollant.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"

#include <benchmark/benchmark.h>

#include <ogr_spatialref.h>

#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace Verdil;

namespace {

constexpr long kAnzahl = 200000;
constexpr eKoordRefSys kQuelle = krs_ETRS89_UTM32;
constexpr eKoordRefSys kZiel = krs_WGS84_LatLon;

using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::time_point von)
{
    return std::chrono::duration<double>(Uhr::now() - von).count();
}

double SpitzeMB()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return static_cast<double>(nutzung.ru_maxrss) * 1024.0 / 1e6;
}

// Takes every message and keeps none: the loop measures the checks, not the
// reports.
class Stumm : public Protokollant {
public:
    Text GibKlassenname() const override { return Text("Stumm"); }
    void Melde(int, Text const&, eMeldTyp) override {}
};

// The points of both sides: a grid of 500 m over the middle of zone 32.
double X(long i)
{
    return 400000.0 + static_cast<double>(i % 400) * 500.0;
}
double Y(long i)
{
    return 5300000.0 + static_cast<double>(i / 400) * 500.0;
}

// Each iteration reports its phases; the counters are per run.
void Berichte(benchmark::State& state, double pruefen, double transformieren)
{
    double const laeufe = static_cast<double>(state.iterations());
    state.counters["pruefen_s"] = pruefen / laeufe;
    state.counters["transformieren_s"] = transformieren / laeufe;
    state.counters["spitze_MB"] = SpitzeMB();
    state.SetItemsProcessed(state.iterations() * kAnzahl);
}

void Bestand200k_Kern(benchmark::State& state)
{
    std::unique_ptr<Version, Vernichter> version(Version::Erzeuge(2, 19, 0));
    Objektart const* art = Objektart::Gib(Text("Wertetest"), version.get());
    std::unique_ptr<Datenbestand, Vernichter> bestand(Datenbestand::Erzeuge(version.get()));
    if (!Umgebung::GibTransformierer())
        Umgebung::Registriere(OGRTransformierer::Erzeuge());
    {
        Text const ganz("Ganz"), pflicht("Pflicht"), kard("Kard"), form("Form");
        std::unique_ptr<AnyType, Vernichter> zahl(AnyType::Erzeuge<int>(5));
        std::unique_ptr<AnyType, Vernichter> liste(AnyType::Erzeuge(true));
        liste->FuegeHinzu<int>(1);
        liste->FuegeHinzu<int>(2);
        std::unique_ptr<AnyType, Vernichter> text(AnyType::Erzeuge<Text>(Text("da")));
        for (long i = 0; i < kAnzahl; ++i) {
            Fachobjekt* o = bestand->FuegeHinzu(art);
            FixMe halt(o);
            o->Setze(ganz, zahl.get());
            o->Setze(pflicht, text.get());
            o->Setze(kard, liste.get());
            // The record adopts the geometry.
            std::unique_ptr<AnyType, Vernichter> punkt(AnyType::Erzeuge<Geometrie*>(
                GeoPunkt::Erzeuge(X(i), Y(i), GeoPunkt::kOhneHoehe, kQuelle, krs_undefiniert)));
            o->Setze(form, punkt.get());
        }
    }
    std::unique_ptr<Stumm, Vernichter> stumm(new Stumm);
    Protokollant* vorher = Umgebung::Registriere(stumm.get(), pt_meldungen);
    double pruefen = 0, transformieren = 0;
    bool gueltig = true;
    for (auto _ : state) {
        auto start = Uhr::now();
        gueltig = bestand->IstGueltig(true, false) && gueltig;
        pruefen += Sekunden(start);
        start = Uhr::now();
        bestand->Transformiere(kZiel);
        bestand->Transformiere(kQuelle);
        transformieren += Sekunden(start);
    }
    Umgebung::Registriere(vorher, pt_meldungen);
    if (!gueltig)
        state.SkipWithError("Datenbestand ungültig");
    Berichte(state, pruefen, transformieren);
}
BENCHMARK(Bestand200k_Kern)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: plain records checked field by field, and the points through
// GDAL's own transformation over arrays, there and back.
void Bestand200k_Gdal(benchmark::State& state)
{
    struct Satz {
        int ganz;
        std::string pflicht;
        std::vector<int> kard;
    };
    std::vector<Satz> saetze(kAnzahl, Satz{5, "da", {1, 2}});
    std::vector<double> x(kAnzahl), y(kAnzahl);
    for (long i = 0; i < kAnzahl; ++i) {
        x[i] = X(i);
        y[i] = Y(i);
    }
    OGRSpatialReference quelle, ziel;
    quelle.importFromEPSG(kQuelle);
    ziel.importFromEPSG(kZiel);
    quelle.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    ziel.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> hin(OGRCreateCoordinateTransformation(&quelle, &ziel));
    std::unique_ptr<OGRCoordinateTransformation> zurueck(OGRCreateCoordinateTransformation(&ziel, &quelle));
    double pruefen = 0, transformieren = 0;
    for (auto _ : state) {
        auto start = Uhr::now();
        long gueltig = 0;
        for (Satz const& s : saetze)
            gueltig +=
                s.ganz >= 0 && s.ganz <= 10 && !s.pflicht.empty() && s.kard.size() >= 2 && s.kard.size() <= 5;
        benchmark::DoNotOptimize(gueltig);
        pruefen += Sekunden(start);
        start = Uhr::now();
        hin->Transform(kAnzahl, x.data(), y.data(), nullptr);
        zurueck->Transform(kAnzahl, x.data(), y.data(), nullptr);
        benchmark::DoNotOptimize(x.data());
        transformieren += Sekunden(start);
    }
    Berichte(state, pruefen, transformieren);
}
BENCHMARK(Bestand200k_Gdal)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
