// The represented point of 100,000 point objects, each represented by one
// point object that holds its position, derived through the built-in rule
// (ErzeugeDargestelltenPunkt: the relation read, the point's geometry copied
// into a new point geometry), side by side with a plain loop over OGR doing the
// same geometry work (a new point from a stored position, a copy of it).
//
//   verdil_bench --benchmark_filter='Dargestellt|OGR_Punktkopie'
//
// Counters: seconds per run, and the process's peak resident memory.

#include "support/KatalogPruefer.h"
#include "support/WertProbe.h"

#include "AnyType.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "GeoPunkt.h"
#include "profile/Geometrieregeln.h"

#include <benchmark/benchmark.h>
#include <ogr_geometry.h>

#include <sys/resource.h>

#include <memory>
#include <vector>

using namespace Verdil;

namespace {

constexpr long kObjekte = 100000;

double SpitzeMB()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return static_cast<double>(nutzung.ru_maxrss) * 1024.0 / 1e6;
}

// A point type holding its position as a stored point geometry, and a model
// type represented by it.
struct Punktbestand {
    KatalogPruefer katalog;
    std::vector<Fachobjekt*> objekte;
    std::vector<Fachobjekt*> punkte;
    Punktbestand()
    {
        Objektart* punkt = katalog.ErzeugeArt(Text("Punkt"), {{"GeoPunkt", typ_geometrie, agg_ohne, imp_geopunkt}});
        Objektart* modell = katalog.ErzeugeArt(Text("Punktobjekt_Modell"));
        KatalogPruefer::FuegeHinzu(modell, {"dargestellt_von_Punkt", typ_fachobjekt, agg_menge, imp_schema,
                                            Text("stellt_Punktobjekt_dar"), punkt});
        KatalogPruefer::FuegeHinzu(
            punkt, {"stellt_Punktobjekt_dar", typ_fachobjekt, agg_menge, imp_schema, Text("dargestellt_von_Punkt"), modell});
        objekte.reserve(kObjekte);
        punkte.reserve(kObjekte);
        AnyType* bezug = AnyType::Erzeuge(false);
        for (long i = 0; i < kObjekte; ++i) {
            Fachobjekt* p = FachobjektZugriff::Erzeuge(punkt);
            AnyType& wert = FachobjektZugriff::GibSatz(p, Text("GeoPunkt")).m_Wert;
            wert.Setze<Geometrie*>(GeoPunkt::Erzeuge(3500000.0 + static_cast<double>(i), 5600000.0 + 0.5 * i,
                                                    GeoPunkt::kOhneHoehe, krs_ETRS89_UTM32, krs_undefiniert));
            AnyTypeZugriff::UebernimmInhalt(wert, true);
            Fachobjekt* o = FachobjektZugriff::Erzeuge(modell);
            bezug->Loesche();
            bezug->FuegeHinzu<Fachobjekt*>(p);
            o->Setze(Text("dargestellt_von_Punkt"), bezug);
            objekte.push_back(o);
            punkte.push_back(p);
        }
        bezug->Vernichte();
    }
};

Punktbestand& Bestand()
{
    static Punktbestand* bestand = new Punktbestand;
    return *bestand;
}

void Regel_DargestellterPunkt(benchmark::State& state)
{
    Punktbestand& bestand = Bestand();
    Datum const datum;
    for (auto _ : state) {
        for (Fachobjekt* o : bestand.objekte) {
            GeoPunkt* p = ErzeugeDargestelltenPunkt(o, datum, nullptr);
            benchmark::DoNotOptimize(p);
            p->Vernichte();
        }
    }
    state.SetItemsProcessed(state.iterations() * kObjekte);
    state.counters["spitze_MB"] = SpitzeMB();
}
BENCHMARK(Regel_DargestellterPunkt)->Unit(benchmark::kMillisecond);

void OGR_Punktkopie(benchmark::State& state)
{
    struct Satz {
        double x, y;
    };
    std::vector<Satz> saetze;
    saetze.reserve(kObjekte);
    for (long i = 0; i < kObjekte; ++i)
        saetze.push_back({3500000.0 + static_cast<double>(i), 5600000.0 + 0.5 * i});
    std::vector<std::unique_ptr<OGRPoint>> gespeichert;
    for (Satz const& s : saetze)
        gespeichert.push_back(std::make_unique<OGRPoint>(s.x, s.y));
    for (auto _ : state) {
        for (auto const& p : gespeichert) {
            OGRMultiPoint ergebnis;
            ergebnis.addGeometry(p.get());
            benchmark::DoNotOptimize(ergebnis);
        }
    }
    state.SetItemsProcessed(state.iterations() * kObjekte);
    state.counters["spitze_MB"] = SpitzeMB();
}
BENCHMARK(OGR_Punktkopie)->Unit(benchmark::kMillisecond);

} // namespace
