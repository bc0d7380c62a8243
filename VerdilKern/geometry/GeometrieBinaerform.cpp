#include "geometry/GeometrieBinaerform.h"

#include "GeoFlaeche.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "Geometrie.h"
#include "Liste.h"
#include "Text.h"

#include <ogr_geometry.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace Verdil {

namespace {

// ISO type codes: 1 point, 2 line string, 3 polygon, the thousands for the
// dimensions; the multi-geometry of each is 3 higher in the same thousand.
constexpr uint32_t kZuMehrfach = 3;
constexpr std::size_t kKopf = 9;

void SchreibeZahl(unsigned char* ziel, uint32_t zahl)
{
    for (int i = 0; i < 4; ++i)
        ziel[i] = static_cast<unsigned char>(zahl >> (8 * i));
}

uint32_t LiesZahl(unsigned char const* quelle)
{
    uint32_t zahl = 0;
    for (int i = 0; i < 4; ++i)
        zahl |= static_cast<uint32_t>(quelle[i]) << (8 * i);
    return zahl;
}

// Gives every position of a geometry without heights the height of "no
// height", walking the kinds that a geometry's text is read into.
void SetzeOhneHoehe(OGRGeometry* g)
{
    double const ohne = GeoPunkt::kOhneHoehe;
    if (auto* punkt = dynamic_cast<OGRPoint*>(g)) {
        if (!punkt->IsEmpty())
            punkt->setZ(ohne);
    } else if (auto* linie = dynamic_cast<OGRSimpleCurve*>(g)) {
        for (int i = 0; i < linie->getNumPoints(); ++i)
            linie->setZ(i, ohne);
    } else if (auto* zug = dynamic_cast<OGRCompoundCurve*>(g)) {
        for (int i = 0; i < zug->getNumCurves(); ++i)
            SetzeOhneHoehe(zug->getCurve(i));
    } else if (auto* flaeche = dynamic_cast<OGRCurvePolygon*>(g)) {
        SetzeOhneHoehe(flaeche->getExteriorRingCurve());
        for (int i = 0; i < flaeche->getNumInteriorRings(); ++i)
            SetzeOhneHoehe(flaeche->getInteriorRingCurve(i));
    } else if (auto* sammlung = dynamic_cast<OGRGeometryCollection*>(g)) {
        for (int i = 0; i < sammlung->getNumGeometries(); ++i)
            SetzeOhneHoehe(sammlung->getGeometryRef(i));
    }
}

} // namespace

std::string GeometrieBinaerform::Gib(Geometrie const& g, bool mehrfach, bool hoehe, double* groesste)
{
    // Exactly where GibWKT writes the geometry's own OGR form.
    OGRGeometry const* eigen = nullptr;
    if (!g.IstLeer() && g.m_pGeometrie != nullptr) {
        eLinientyp const linie = g.GibLinientyp();
        bool const gebogen = linie == lt_kreisbogen || linie == lt_spline;
        if (dynamic_cast<GeoPunkt const*>(&g) != nullptr || dynamic_cast<GeoLinie const*>(&g) != nullptr)
            eigen = g.GibAnzahlKomponenten() == 1 && !gebogen ? g.m_pGeometrie : nullptr;
        else if (dynamic_cast<GeoFlaeche const*>(&g) != nullptr)
            eigen = dynamic_cast<OGRPolygon const*>(g.m_pGeometrie) != nullptr && !gebogen ? g.m_pGeometrie : nullptr;
    }
    std::unique_ptr<OGRGeometry> gelesen;
    if (eigen == nullptr) {
        Text const wkt = g.GibLinearesWKT();
        if (wkt.size() == 0)
            return std::string();
        OGRGeometry* ergebnis = nullptr;
        if (OGRGeometryFactory::createFromWkt(wkt.c_str(), nullptr, &ergebnis) != OGRERR_NONE)
            return std::string();
        gelesen.reset(ergebnis);
        eigen = ergebnis;
    }
    if (eigen == nullptr || eigen->IsEmpty())
        return std::string();
    // GibWKT gives no measures: neither does the binary form, whose single
    // and multi-part geometries then agree.
    std::unique_ptr<OGRGeometry> anders;
    bool const ohneHoehe = hoehe && !eigen->Is3D();
    if (eigen->IsMeasured() || ohneHoehe) {
        anders.reset(eigen->clone());
        anders->setMeasured(FALSE);
        if (ohneHoehe) {
            // The flag of every part, containers included, then the heights.
            anders->set3D(TRUE);
            SetzeOhneHoehe(anders.get());
        }
        eigen = anders.get();
    }
    if (groesste != nullptr) {
        OGREnvelope3D umfang;
        eigen->getEnvelope(&umfang);
        *groesste = 0.0;
        for (double const wert : {umfang.MinX, umfang.MaxX, umfang.MinY, umfang.MaxY, umfang.MinZ, umfang.MaxZ})
            *groesste = std::max(*groesste, std::fabs(wert));
    }
    OGRwkbGeometryType const typ = wkbFlatten(eigen->getGeometryType());
    bool const huelle = mehrfach && (typ == wkbPoint || typ == wkbLineString || typ == wkbPolygon);
    std::size_t const kopf = huelle ? kKopf : 0;
    std::string wkb(kopf + eigen->WkbSize(), '\0');
    auto* daten = reinterpret_cast<unsigned char*>(wkb.data());
    if (eigen->exportToWkb(wkbNDR, daten + kopf, wkbVariantIso) != OGRERR_NONE)
        return std::string();
    if (huelle) {
        // The wrapper's dimensions are its member's, as the member's code
        // says them: a reader allocates the members by the wrapper's.
        daten[0] = 1;
        SchreibeZahl(daten + 1, LiesZahl(daten + kKopf + 1) + kZuMehrfach);
        SchreibeZahl(daten + 5, 1);
    }
    return wkb;
}

bool GeometrieBinaerform::HatKreisbogen(Geometrie const& g)
{
    if (g.GibLinientyp() == lt_kreisbogen)
        return true;
    if (g.m_pKomponenten != nullptr)
        for (auto it = g.m_pKomponenten->begin(); it != g.m_pKomponenten->end(); ++it)
            if (*it != nullptr && HatKreisbogen(**it))
                return true;
    return false;
}

void OgrLoescher::operator()(OGRGeometry* g) const
{
    delete g;
}

Geometrie* GeometrieBinaerform::Erzeuge(eGeoTyp art, eKoordRefSys system, Geometrieteile& teile)
{
    if (teile.empty() || (art != geo_punkt && art != geo_linie && art != geo_flaeche))
        return nullptr;
    Geometrie* g = Geometrie::Erzeuge(art, system, krs_undefiniert, Text());
    // The one part is the geometry's own, several are its components, each as
    // SetzeWKT appends the members of a multi-geometry.
    if (teile.size() == 1) {
        g->m_pGeometrie = teile.front().release();
        teile.clear();
        return g;
    }
    try {
        GeoLinie* vorige = nullptr;
        for (auto& teil : teile) {
            if (art == geo_linie) {
                static_cast<GeoLinie*>(g)->HaengeTeillinieAn(static_cast<OGRLineString*>(teil.get()), vorige);
            } else {
                Geometrie* komponente =
                    art == geo_punkt ? static_cast<Geometrie*>(GeoPunkt::Erzeuge()) : GeoFlaeche::Erzeuge();
                g->HaengeTeilAn(komponente, teil.get());
            }
            teil.release();
        }
    } catch (...) {
        g->Vernichte();
        throw;
    }
    teile.clear();
    return g;
}

} // namespace Verdil
