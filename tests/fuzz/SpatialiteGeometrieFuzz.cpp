// Fuzz target of the storage reader's geometry blobs: the first byte picks a
// geometry property (a point, line, area or volume, single or multi), the rest
// is the cell's blob. The reader's value of the cell (SpatiaLite's blob read
// directly, or SpatiaLite's text of it where the reader leaves it) is set
// beside the value it makes of SpatiaLite's text (AsEWKT) of the same blob:
// where it reads the blob itself, SpatiaLite must take the blob too, and both
// must give the same kind, reference system, parts and coordinates (the text
// keeps 15 decimals); a blob it refuses (a coordinate, another kind) gives no
// value. Kernel exceptions are expected; anything else is a
// finding.

#include "AnyType.h"
#include "Ausnahme.h"
#include "Eigenschaft.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "Text.h"
#include "Version.h"
#include "fuzz/Stumm.h"
#include "sql/LeseProbe.h"
#include "sql/SQLAbfrage.h"
#include "sql/Spatialite2Viakat.h"
#include "sql/SpatialiteGeometrie.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/SqlAnweisung.h"
#include "support/GeometrieZugriff.h"

#include <ogr_geometry.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

using namespace Verdil;

char const* const kEigenschaften[] = {"Punkt",      "Kurve",      "Flaeche",      "Koerper",
                                      "MultiPunkt", "MultiKurve", "MultiFlaeche", "MultiKoerper"};

struct Umfeld {
    std::string ordner;
    SpatialiteVerbindung* verbindung = nullptr;
    Version* version = nullptr;

    Umfeld()
    {
        VerdilFuzz::Stummschalten();
        std::string muster = (std::filesystem::temp_directory_path() / "verdil-geometriefuzz-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr)
            std::abort();
        ordner = muster;
        verbindung = SpatialiteVerbindung::GibSLVerbindung();
        if (!verbindung->SLOeffneDatei(Text((ordner + "/g.db").c_str())))
            std::abort();
        version = Version::Erzeuge(2, 19, 0);
    }
    ~Umfeld()
    {
        verbindung->Trenne();
        verbindung->SchliesseEndgueltig();
        verbindung->Vernichte();
        version->Vernichte();
        std::error_code fehler;
        std::filesystem::remove_all(ordner, fehler);
    }
};

// The numbers of a well-known text, in order, and its words without them.
std::vector<double> Zahlen(std::string const& text, std::string& woerter)
{
    std::vector<double> zahlen;
    char const* p = text.c_str();
    while (*p != '\0') {
        char* ende = nullptr;
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '.') {
            double const x = std::strtod(p, &ende);
            if (ende != p) {
                zahlen.push_back(x);
                p = ende;
                continue;
            }
        }
        woerter += *p++;
    }
    return zahlen;
}

// Kind, reference system, parts and the words of the text.
std::string Gestalt(Geometrie const* g)
{
    std::string woerter;
    Zahlen(g->GibWKT().AlsString(), woerter);
    return std::to_string(g->GibGeometrietyp()) + "|" + std::to_string(g->GibKoordRefSys()) + "|" +
        std::to_string(g->GibAnzahlKomponenten()) + "|" + std::to_string(g->GibAnzahlPunkte()) + "|" +
        (g->IstVerbunden() ? "v" : "-") + "|" + woerter;
}

bool Nah(double a, double b)
{
    return std::fabs(a - b) <= 1e-15 + 1e-15 * std::fabs(a);
}

// The OGR forms of two parts: the same type (with the dimension) and the same
// coordinates.
bool GleichOgr(OGRGeometry const* a, OGRGeometry const* b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    if (a->getGeometryType() != b->getGeometryType())
        return false;
    if (auto const* p = dynamic_cast<OGRPoint const*>(a)) {
        auto const* q = static_cast<OGRPoint const*>(b);
        return Nah(p->getX(), q->getX()) && Nah(p->getY(), q->getY()) && Nah(p->getZ(), q->getZ());
    }
    if (auto const* l = dynamic_cast<OGRSimpleCurve const*>(a)) {
        auto const* m = static_cast<OGRSimpleCurve const*>(b);
        if (l->getNumPoints() != m->getNumPoints())
            return false;
        for (int i = 0; i < l->getNumPoints(); ++i)
            if (!Nah(l->getX(i), m->getX(i)) || !Nah(l->getY(i), m->getY(i)) || !Nah(l->getZ(i), m->getZ(i)))
                return false;
        return true;
    }
    if (auto const* f = dynamic_cast<OGRPolygon const*>(a)) {
        auto const* g = static_cast<OGRPolygon const*>(b);
        if (f->getNumInteriorRings() != g->getNumInteriorRings() ||
            !GleichOgr(f->getExteriorRing(), g->getExteriorRing()))
            return false;
        for (int i = 0; i < f->getNumInteriorRings(); ++i)
            if (!GleichOgr(f->getInteriorRing(i), g->getInteriorRing(i)))
                return false;
        return true;
    }
    return false;
}

// The OGR forms of the geometry and of its parts, depth first.
void Blaetter(Geometrie const* g, std::vector<OGRGeometry const*>& blaetter)
{
    blaetter.push_back(GeometrieZugriff::Ogr(*g));
    for (unsigned int i = 0; i < GeometrieZugriff::AnzahlKomponenten(*g); ++i)
        Blaetter(GeometrieZugriff::Komponente(*g, i), blaetter);
}

bool Gleich(Geometrie const* a, Geometrie const* b)
{
    if (Gestalt(a) != Gestalt(b))
        return false;
    std::vector<OGRGeometry const*> x, y;
    Blaetter(a, x);
    Blaetter(b, y);
    if (x.size() != y.size())
        return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (!GleichOgr(x[i], y[i]))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    static Umfeld umfeld;
    if (laenge < 1)
        return 0;
    char const* name = kEigenschaften[daten[0] % (sizeof kEigenschaften / sizeof *kEigenschaften)];
    std::string const blob(reinterpret_cast<char const*>(daten + 1), laenge - 1);
    Spatialite2Viakat maschine;
    try {
        Eigenschaft const* e =
            Eigenschaft::Gib(Text(name), Objektart::Gib(Text("UML_Geometrietest"), umfeld.version));
        if (e == nullptr)
            std::abort();
        int srid = 0;
        Geometrieteile teile;
        int const einheit = e->GibEinheit();
        int const art = (einheit - 550) % 4 == 3 ? geo_volumen : (einheit - 550) % 4 + 1;
        SpatialiteGeometrie::eBlobbefund const befund =
            SpatialiteGeometrie::Befund(daten + 1, laenge - 1, static_cast<eGeoTyp>(art), srid, teile);
        bool const direkt = befund == SpatialiteGeometrie::bb_gelesen;
        // A blob refused for a coordinate or its kind gives no value at all.
        bool const abgelehnt = befund == SpatialiteGeometrie::bb_koordinate || befund == SpatialiteGeometrie::bb_art;
        bool const stimmig = SpatialiteGeometrie::IstStimmig(daten + 1, laenge - 1);
        if (direkt && !stimmig)
            std::abort();
        // SpatiaLite's text of a blob that holds together (SpatiaLite reads past
        // the end of the others).
        Text ewkt;
        bool istNull = true;
        if (stimmig) {
            SQLAbfrage* text =
                umfeld.verbindung->DatenLesen(SqlAnweisung(Text("SELECT AsEWKT(?);")).BindeBlob(blob), Text());
            if (text == nullptr || !text->Schritt())
                std::abort();
            ewkt = text->LiesText(0, istNull);
            umfeld.verbindung->BeendeAbfrage();
        }
        // What the reader reads itself SpatiaLite takes as well.
        if (direkt && istNull)
            std::abort();
        SQLAbfrage* abfrage =
            umfeld.verbindung->DatenLesen(SqlAnweisung(Text("SELECT ?;")).BindeBlob(blob), Text());
        if (abfrage == nullptr || !abfrage->Schritt())
            std::abort();
        using Wert = std::unique_ptr<AnyType, void (*)(AnyType*)>;
        Wert blobwert(nullptr, Spatialite2Viakat::VerwirfWert);
        try {
            blobwert.reset(maschine.LiesWert(e, abfrage, 0, 0, false, nullptr, nullptr));
        } catch (Ausnahme const&) {
            if (direkt)
                std::abort();
        }
        umfeld.verbindung->BeendeAbfrage();
        LeseTest::Zeilenprobe zeile({LeseTest::Zeilenprobe::Zeichen(ewkt.AlsString())});
        Wert textwert(nullptr, Spatialite2Viakat::VerwirfWert);
        try {
            if (!istNull)
                textwert.reset(maschine.LiesWert(e, &zeile, 0, 0, false, nullptr, nullptr));
        } catch (Ausnahme const&) {
            if (direkt)
                std::abort();
        }
        if (direkt) {
            if (!blobwert || !textwert || !Gleich(blobwert->Gib<Geometrie*>(), textwert->Gib<Geometrie*>()))
                std::abort();
        } else if (abgelehnt) {
            if (blobwert)
                std::abort();
        } else if (!blobwert != !textwert) {
            // Either SpatiaLite's text, the same for both, or no geometry.
            std::abort();
        }
    } catch (Ausnahme const&) {
        umfeld.verbindung->BeendeAbfrage();
    }
    return 0;
}
