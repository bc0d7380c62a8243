#include "geometry/GeoLinieHilfen.h"

#include "AlsText.h"
#include "Ausnahmen.h"
#include "Aufzaehlungstexte.h"
#include "Transformierer.h"
#include "Umgebung.h"
#include "geometry/ExakterWkt.h"
#include "geometry/GeometrieMeldungen.h"
#include "values/Systembereich.h"
#include "values/Zonenpraefix.h"

#include <ogr_geometry.h>

#include <cmath>
#include <string>

namespace Verdil::GeoHilfe {

Text WKTVon(OGRGeometry const* g)
{
    if (!g)
        return Text();
    if (std::string exakt; ExakterWkt::Aktiv() && SchreibeExakt(*g, exakt))
        return Text(exakt);
    OGRErr fehler = OGRERR_NONE;
    std::string wkt = g->exportToWkt(OGRWktOptions(), &fehler);
    if (fehler != OGRERR_NONE)
        return Text();
    return Text(wkt);
}

Koordinate TransformiereLage(double x, double y, float z, eKoordRefSys krs, eKoordRefSys hoehe,
                             eKoordRefSys ziel)
{
    Koordinate k = Koordinate::Gib(OhneZone(krs, x), y, z, krs, hoehe);
    Koordinate const vorher(k);
    bool const ok = Umgebung::Transformiere(k, ziel, false);
    bool const unberuehrt = k.GibKoordRefSys() != ziel && k.X() == vorher.X() && k.Y() == vorher.Y();
    if (!ok || unberuehrt || !ImZielbereich(Umgebung::GibTransformierer(), ziel, k.X(), k.Y()))
        throw KoordinatensystemUngueltig(
            Geometriemeldung::kLageNichtTransformiert1 + AlsText(vorher.X(), 0, 3, true, true) + " " +
                AlsText(vorher.Y(), 0, 3, true, true) + Geometriemeldung::kLageNichtTransformiert2 +
                AlsText(krs) + Geometriemeldung::kTransformation3 + AlsText(ziel) +
                Geometriemeldung::kLageNichtTransformiert3,
            at_SRSUnbekannt, mt_warnung, nullptr);
    return k;
}

bool ImZielbereich(Transformierer const* transformierer, eKoordRefSys ziel, double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    // Geographic coordinates hold the latitude first.
    if (transformierer != nullptr && transformierer->IstLatLong(ziel))
        return std::fabs(x) <= 90.0 && std::fabs(y) <= 180.0;
    return IstImSystembereich(ziel, x, y);
}

Text Textform(Geometrie const& g)
{
    Text const klasse = g.GibKlassenname();
    Text wkt;
    try {
        wkt = g.GibWKT();
    } catch (Ausnahme const&) {
        wkt = Text();
    }
    if (wkt.size() == 0)
        return klasse;
    if (wkt.size() < 501)
        return klasse + "[" + wkt + "]";
    return klasse + "[" + wkt.substr(0, 496) + " ...]";
}

void PasseSystemeAn(Geometrie& ziel, Geometrie const& g, Systemregel regel)
{
    auto neu = [regel](eKoordRefSys eigen, eKoordRefSys fremd) {
        bool const ergaenze = regel != Systemregel::Abgleiche && eigen == krs_undefiniert;
        bool const gleicheAb = regel == Systemregel::Abgleiche || (regel == Systemregel::Beide && !ergaenze);
        if (ergaenze)
            return fremd;
        if (gleicheAb && eigen != fremd)
            return krs_undefiniert;
        return eigen;
    };
    eKoordRefSys const krs = neu(ziel.GibKoordRefSys(false), g.GibKoordRefSys(false));
    if (krs != ziel.GibKoordRefSys(false))
        ziel.SetzeKoordRefSys(krs);
    eKoordRefSys const hoehe = neu(ziel.GibHoehensystem(false), g.GibHoehensystem(false));
    if (hoehe != ziel.GibHoehensystem(false))
        ziel.SetzeHoehensystem(hoehe);
}

namespace {

// Whether every coordinate of a geometry is finite.
class Endlichkeit : public OGRDefaultConstGeometryVisitor {
public:
    using OGRDefaultConstGeometryVisitor::visit;
    void visit(OGRPoint const* p) override
    {
        m_bEndlich =
            m_bEndlich && std::isfinite(p->getX()) && std::isfinite(p->getY()) && std::isfinite(p->getZ());
    }
    bool m_bEndlich = true;
};

} // namespace

bool LiesWkt(OGRGeometry& ziel, Text const& wkt)
{
    char const* text = wkt.c_str();
    // The plain forms, as the page store's records hold them, without OGR's
    // reading of every number; the same geometry as OGR's.
    if (LiesExakt(ziel, text))
        return true;
    bool gelesen = ziel.importFromWkt(&text) == OGRERR_NONE;
    if (gelesen) {
        while (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n')
            ++text;
        Endlichkeit endlichkeit;
        ziel.accept(&endlichkeit);
        gelesen = *text == '\0' && endlichkeit.m_bEndlich;
    }
    if (!gelesen)
        ziel.empty();
    return gelesen;
}

bool LiesMehrfach(Text const& wkt, OGRGeometryCollection& mehrfach, char const* leer, OGRGeometry*& eigen,
                  std::function<void(OGRGeometry*)> const& teil)
{
    if (wkt.substr(0, 5) != Text("MULTI"))
        return false;
    LiesWkt(mehrfach, wkt);
    int const n = mehrfach.getNumGeometries();
    if (n == 1)
        eigen = mehrfach.getGeometryRef(0)->clone();
    else if (n > 1)
        for (int i = 0; i < n; ++i)
            teil(mehrfach.getGeometryRef(i)->clone());
    else
        Melde(leer + Umgebung::GibZeilenumbruch() + wkt);
    return true;
}

void Melde(Text const& text)
{
    Umgebung::Melde(-1, text, mt_warnung, pt_meldungen);
}

} // namespace Verdil::GeoHilfe
