// Joining 100,000 line pieces by their end points: the domain objects' join
// (LinienZusammenfassen over their "GeoLinie", enumerated in shuffled order,
// every third piece reversed) side by side with the floor, a plain join of the
// same pieces through a std::unordered_map from end point to pieces that walks
// each chain and copies its points into one vector.
//
//   verdil_bench --benchmark_filter='Linien'
//
// Counters: pieces per second, and the peak resident memory of the run beyond
// the pieces and objects built before it.

#include "support/KatalogPruefer.h"
#include "support/WertProbe.h"

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "AufzaehlungenUmgebung.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "GeoLinie.h"
#include "Umgebung.h"

#include "Spitzenspeicher.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

using namespace Verdil;

namespace {

constexpr long kStuecke = 100000;

// One piece of a meandering chain: from point i to point i + 1, with a middle
// point, reversed for every third piece; the order is shuffled.
struct Stueck {
    double x[3];
    double y[3];
};

double PunktX(long i)
{
    return 3500000.0 + 10.0 * static_cast<double>(i);
}
double PunktY(long i)
{
    return 5600000.0 + ((i / 100) % 2 == 0 ? 1.0 : -1.0) * static_cast<double>(i % 100);
}

std::vector<Stueck> const& Stuecke()
{
    static std::vector<Stueck> const stuecke = [] {
        std::vector<Stueck> s;
        s.reserve(kStuecke);
        for (long i = 0; i < kStuecke; ++i) {
            Stueck t{{PunktX(i), (PunktX(i) + PunktX(i + 1)) / 2.0, PunktX(i + 1)},
                     {PunktY(i), PunktY(i) + 0.5, PunktY(i + 1)}};
            if (i % 3 == 2) {
                std::swap(t.x[0], t.x[2]);
                std::swap(t.y[0], t.y[2]);
            }
            s.push_back(t);
        }
        std::shuffle(s.begin(), s.end(), std::mt19937(20261217));
        return s;
    }();
    return stuecke;
}

Text WKT(Stueck const& s)
{
    char puffer[160];
    std::snprintf(puffer, sizeof puffer, "LINESTRING (%.3f %.3f,%.3f %.3f,%.3f %.3f)", s.x[0], s.y[0], s.x[1],
                  s.y[1], s.x[2], s.y[2]);
    return Text(puffer);
}

// The pieces as free objects of a type with a stored line, in one list.
struct Linienbestand {
    KatalogPruefer katalog;
    std::vector<Fachobjekt*> objekte;
    AnyType* liste = nullptr;
    Linienbestand()
    {
        Objektart* art =
            katalog.ErzeugeArt(Text("Linie"), {{"GeoLinie", typ_geometrie, agg_ohne, imp_geolinie}});
        objekte.reserve(kStuecke);
        for (Stueck const& s : Stuecke()) {
            Fachobjekt* o = FachobjektZugriff::Erzeuge(art);
            AnyType& wert = FachobjektZugriff::GibSatz(o, Text("GeoLinie")).m_Wert;
            wert.Setze<Geometrie*>(Geometrie::Erzeuge(geo_linie, krs_ETRS89_UTM32, krs_undefiniert, WKT(s)));
            AnyTypeZugriff::UebernimmInhalt(wert, true);
            objekte.push_back(o);
            if (liste == nullptr)
                liste = AnyType::Erzeuge<Fachobjekt*>(o, true);
            else
                liste->FuegeHinzu<Fachobjekt*>(o);
        }
    }
};

Linienbestand& Bestand()
{
    static Linienbestand* bestand = new Linienbestand;
    return *bestand;
}

void Linien_Zusammenfassen(benchmark::State& state)
{
    Linienbestand& bestand = Bestand();
    Umgebung::SetzeEinstellung<bool>(es_DoppelpunkteVermeiden, true);
    Datum const datum;
    unsigned int punkte = 0;
    double const vorher = VerdilBench::RssMiB();
    VerdilBench::SetzeSpitzeZurueck();
    for (auto _ : state) {
        AnyType::AnyEnumerator<Fachobjekt*>* e = bestand.liste->GibEnumerator<Fachobjekt*>();
        Geometrie* linie = GeoLinie::Erzeuge();
        Fachobjekt::LinienZusammenfassen(datum, e, linie);
        punkte = linie->GibAnzahlPunkte();
        linie->Vernichte();
        e->Vernichte();
    }
    state.SetItemsProcessed(state.iterations() * kStuecke);
    state.counters["punkte"] = punkte;
    state.counters["zusatz_MiB"] = VerdilBench::SpitzeMiB() - vorher;
}
BENCHMARK(Linien_Zusammenfassen)->Unit(benchmark::kMillisecond);

// The floor: end points rounded to millimetres as keys.
void Linien_UnorderedMapBoden(benchmark::State& state)
{
    std::vector<Stueck> const& stuecke = Stuecke();
    struct Schluessel {
        int64_t x, y;
        bool operator==(Schluessel const& o) const { return x == o.x && y == o.y; }
    };
    struct Streuung {
        std::size_t operator()(Schluessel const& s) const
        {
            return std::hash<int64_t>()(s.x) * 31u + std::hash<int64_t>()(s.y);
        }
    };
    auto schluessel = [](double x, double y) {
        return Schluessel{static_cast<int64_t>(std::llround(x * 1000.0)),
                          static_cast<int64_t>(std::llround(y * 1000.0))};
    };
    std::size_t punkte = 0;
    double const vorher = VerdilBench::RssMiB();
    VerdilBench::SetzeSpitzeZurueck();
    for (auto _ : state) {
        std::unordered_map<Schluessel, std::vector<uint32_t>, Streuung> enden;
        enden.reserve(2 * stuecke.size());
        for (uint32_t i = 0; i < stuecke.size(); ++i) {
            enden[schluessel(stuecke[i].x[0], stuecke[i].y[0])].push_back(i);
            enden[schluessel(stuecke[i].x[2], stuecke[i].y[2])].push_back(i);
        }
        std::vector<char> genommen(stuecke.size(), 0);
        std::vector<double> xs, ys;
        xs.reserve(2 * stuecke.size() + 2);
        ys.reserve(2 * stuecke.size() + 2);
        // Chains start at an end point with one piece; each piece is taken once.
        for (auto const& [start, liste] : enden) {
            if (liste.size() != 1 || genommen[liste.front()])
                continue;
            Schluessel punkt = start;
            for (;;) {
                std::vector<uint32_t> const& hier = enden.find(punkt)->second;
                uint32_t naechstes = UINT32_MAX;
                for (uint32_t s : hier)
                    if (!genommen[s]) {
                        naechstes = s;
                        break;
                    }
                if (naechstes == UINT32_MAX)
                    break;
                genommen[naechstes] = 1;
                Stueck const& s = stuecke[naechstes];
                bool const vorwaerts = schluessel(s.x[0], s.y[0]) == punkt;
                for (int k = 0; k < 3; ++k) {
                    int const j = vorwaerts ? k : 2 - k;
                    if (k > 0 || xs.empty()) {
                        xs.push_back(s.x[j]);
                        ys.push_back(s.y[j]);
                    }
                }
                punkt = vorwaerts ? schluessel(s.x[2], s.y[2]) : schluessel(s.x[0], s.y[0]);
            }
        }
        punkte = xs.size();
        benchmark::DoNotOptimize(xs.data());
    }
    state.SetItemsProcessed(state.iterations() * kStuecke);
    state.counters["punkte"] = static_cast<double>(punkte);
    state.counters["zusatz_MiB"] = VerdilBench::SpitzeMiB() - vorher;
}
BENCHMARK(Linien_UnorderedMapBoden)->Unit(benchmark::kMillisecond);

} // namespace
