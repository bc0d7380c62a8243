// The transformation benchmark's tool, to be compared with ogr2ogr on the same
// points, each timed as a whole process (/usr/bin/time -v):
//   verdil_transformation schreibe <csv> <anzahl>   writes points in 31467 (x,y)
//   verdil_transformation transformiere <csv> <aus> reads them into point
//       objects of a dataset, transforms the dataset into 25832 and writes the
//       positions as CSV; a fourth argument sets the page pool's limit in
//       frames (0 unlimited) instead of the configuration's
// It runs with the sample catalogue, as the tests do.

#include "support/UmgebungTestbasis.h"
#include "../Aufruf.h"

#include "AufzaehlungenKoordRefSys.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "Seitenpool.h"
#include "Version.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Verdil;

namespace {

int Schreibe(char const* datei, long anzahl)
{
    std::FILE* f = std::fopen(datei, "w");
    if (f == nullptr)
        return 1;
    std::fprintf(f, "x,y\n");
    // A regular grid over the zone's middle, 1000 points a row.
    for (long i = 0; i < anzahl; ++i)
        std::fprintf(f, "%.3f,%.3f\n", 3400000.0 + (i % 1000) * 200.0, 5500000.0 + (i / 1000) * 0.2);
    return std::fclose(f) == 0 ? 0 : 1;
}

int Transformiere(char const* ein, char const* aus, char const* pool)
{
    Testhilfe::Testinstallation::MitBeispielkatalog();
    if (pool != nullptr)
        SetzeSeitenpoolgrenze(static_cast<unsigned int>(std::atoi(pool)));
    Objekthalter<Version> version(Version::Erzeuge(1, 14, 0));
    Objekthalter<Datenbestand> bestand(Datenbestand::Erzeuge(version.get()));
    Objektart const* punkt = Objektart::Gib(Text("Punkt"), version.get());
    std::FILE* f = std::fopen(ein, "r");
    if (f == nullptr)
        return 1;
    char zeile[128];
    std::fgets(zeile, sizeof zeile, f);
    double x = 0, y = 0;
    while (std::fscanf(f, "%lf,%lf", &x, &y) == 2) {
        Fachobjekt* p = bestand->FuegeHinzu(punkt);
        Fachobjekt::SetzeKoordinate(
            p, Koordinate::Gib(x, y, Koordinate::kOhneHoehe, krs_DHDN_3GK3, krs_undefiniert));
    }
    std::fclose(f);
    // The phases' seconds go to standard error.
    auto const start = std::chrono::steady_clock::now();
    bestand->Transformiere(krs_ETRS89_UTM32);
    std::fprintf(stderr, "transformiere: %.3f s\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    std::FILE* o = std::fopen(aus, "w");
    if (o == nullptr)
        return 1;
    std::fprintf(o, "x,y\n");
    // Through the enumerator: the page store may have swapped objects out.
    Objekthalter<Datenbestand::FachobjektEnumerator> e(bestand->GibEnumerator(nullptr));
    for (; !e->IstBeendet(); e->Weiter()) {
        FixMe p(e->GibObjekt<Fachobjekt*>());
        Koordinate const k = p->Gib(Text("hat_Lage"))->Gib<Koordinate>();
        std::fprintf(o, "%.3f,%.3f\n", k.X(), k.Y());
    }
    std::fclose(o);
    return 0;
}

} // namespace

constexpr char kAufruf[] = "  verdil_transformation schreibe <csv> <anzahl>\n"
                           "  verdil_transformation transformiere <csv> <aus> [rahmen]\n";

int main(int argc, char** argv)
{
    int anzahl = 0;
    if (argc == 4 && std::strcmp(argv[1], "schreibe") == 0 && VerdilBench::Anzahl(argv[3], anzahl))
        return VerdilBench::Fuehre(kAufruf, [&] { return Schreibe(argv[2], anzahl); });
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "transformiere") == 0)
        return VerdilBench::Fuehre(kAufruf,
                                   [&] { return Transformiere(argv[2], argv[3], argc == 5 ? argv[4] : nullptr); });
    return VerdilBench::Aufruf(kAufruf);
}
