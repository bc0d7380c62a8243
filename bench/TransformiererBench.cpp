// A line of 100,000 points from UTM 32 (ETRS89) to latitude/longitude (WGS84):
// point by point through the kernel's GDAL transformer, and the same points in
// one call of GDAL's own transformation over plain arrays, the yardstick. GDAL
// called point by point shows the floor of any interface that takes one point.
// On several threads at once, each thread transforms a line of its own.

#include "Koordinate.h"
#include "Objekthalter.h"
#include "OGRTransformierer.h"

#include <benchmark/benchmark.h>

#include <ogr_spatialref.h>

#include <memory>
#include <vector>

namespace {

using namespace Verdil;

constexpr int kAnzahl = 100000;
constexpr eKoordRefSys kQuelle = krs_ETRS89_UTM32;
constexpr eKoordRefSys kZiel = krs_WGS84_LatLon;

// A road of 100 km with a bend every kilometre, through the middle of zone 32.
struct Linie {
    std::vector<double> x, y;
    Linie() : x(kAnzahl), y(kAnzahl)
    {
        for (int i = 0; i < kAnzahl; ++i) {
            x[i] = 500000.0 + i * 1.0 + (i / 1000 % 2 == 0 ? i % 1000 : 1000 - i % 1000) * 0.25;
            y[i] = 5700000.0 + i * 0.75;
        }
    }
};

Linie const& GibLinie()
{
    static Linie const linie;
    return linie;
}

// GDAL's transformation between the two systems, axes as the kernel hands them
// over (easting and longitude first).
std::unique_ptr<OGRCoordinateTransformation> GdalTransformation()
{
    OGRSpatialReference quelle, ziel;
    quelle.importFromEPSG(kQuelle);
    ziel.importFromEPSG(kZiel);
    quelle.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    ziel.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return std::unique_ptr<OGRCoordinateTransformation>(OGRCreateCoordinateTransformation(&quelle, &ziel));
}

void Transformation_Transformierer(benchmark::State& state)
{
    Linie const& linie = GibLinie();
    // The coordinates are made once: the loop measures the transformer alone.
    std::vector<Koordinate> vorlage, punkte;
    vorlage.reserve(kAnzahl);
    for (int i = 0; i < kAnzahl; ++i)
        vorlage.push_back(
            Koordinate::Gib(linie.x[i], linie.y[i], Koordinate::kOhneHoehe, kQuelle, krs_undefiniert));
    punkte = vorlage;
    std::unique_ptr<Transformierer, Vernichter> const transformierer(OGRTransformierer::Erzeuge());
    for (auto _ : state) {
        for (int i = 0; i < kAnzahl; ++i) {
            punkte[i] = vorlage[i];
            transformierer->Transformiere(punkte[i], kZiel, false);
        }
        benchmark::DoNotOptimize(punkte.data());
    }
    state.SetItemsProcessed(state.iterations() * kAnzahl);
}
BENCHMARK(Transformation_Transformierer)->Unit(benchmark::kMillisecond)->ThreadRange(1, 4)->UseRealTime();

void Transformation_GdalDirekt(benchmark::State& state)
{
    Linie const& linie = GibLinie();
    std::unique_ptr<OGRCoordinateTransformation> const ct = GdalTransformation();
    std::vector<double> x, y;
    for (auto _ : state) {
        x = linie.x;
        y = linie.y;
        ct->Transform(kAnzahl, x.data(), y.data(), nullptr);
        benchmark::DoNotOptimize(x.data());
    }
    state.SetItemsProcessed(state.iterations() * kAnzahl);
}
BENCHMARK(Transformation_GdalDirekt)->Unit(benchmark::kMillisecond);

void Transformation_GdalJePunkt(benchmark::State& state)
{
    Linie const& linie = GibLinie();
    std::unique_ptr<OGRCoordinateTransformation> const ct = GdalTransformation();
    std::vector<double> x(kAnzahl), y(kAnzahl);
    for (auto _ : state) {
        for (int i = 0; i < kAnzahl; ++i) {
            x[i] = linie.x[i];
            y[i] = linie.y[i];
            ct->Transform(1, &x[i], &y[i], nullptr);
        }
        benchmark::DoNotOptimize(x.data());
    }
    state.SetItemsProcessed(state.iterations() * kAnzahl);
}
BENCHMARK(Transformation_GdalJePunkt)->Unit(benchmark::kMillisecond)->ThreadRange(1, 4)->UseRealTime();

} // namespace
