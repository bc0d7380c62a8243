#pragma once
// Shared by the point, line and area tests: a door to the protected line helpers
// and small makers.

#include "support/GeometriePruefer.h"
#include "support/TransformiererProbe.h"

#include "AnyType.h"
#include "GeoFlaeche.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "Transformierer.h"
#include "Umgebung.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace VerdilTest {

// The protected part walk and reservation of lines.
struct LinieProbe : GeoLinie {
    using GeoLinie::Enumeriere;
    using GeoLinie::GibFrei;
    using GeoLinie::IstPolygonzug;
    using GeoLinie::Reserviere;
    using GeoLinie::Teilposition;
    // Member pointers reach the protected members on any line, not only on a probe.
    static std::vector<Geometrie*> Teile(GeoLinie const& linie)
    {
        auto const enumeriere = &LinieProbe::Enumeriere;
        std::vector<Geometrie*> teile;
        bool erster = true;
        Teilposition* position = nullptr;
        while (Geometrie* teil = (linie.*enumeriere)(erster, position))
            teile.push_back(teil);
        return teile;
    }
    static void ReserviereTeil(GeoLinie& linie, unsigned int anzahl, unsigned int teil)
    {
        auto const reserviere = &LinieProbe::Reserviere;
        (linie.*reserviere)(anzahl, teil);
    }
    static bool Polygonzug(GeoLinie const& linie)
    {
        auto const test = &LinieProbe::IstPolygonzug;
        return (linie.*test)();
    }
};

// A simple line through the points (x, y), no heights, in 25832.
inline Halter<GeoLinie> Linie(std::initializer_list<std::pair<double, double>> punkte, int krs = 25832)
{
    Halter<GeoLinie> linie(GeoLinie::Erzeuge());
    for (auto const& [x, y] : punkte)
        linie->FuegeHinzu(GeoPunkt(x, y, GeoPunkt::kOhneHoehe, Krs(krs), krs_undefiniert), false);
    return linie;
}

// A line (arc, spline) from WKT, in 25832 without height system.
inline Halter<GeoLinie> LinieAusWkt(char const* wkt, eLinientyp typ = lt_gerade)
{
    return Halter<GeoLinie>(static_cast<GeoLinie*>(AusWkt(geo_linie, wkt, typ).release()));
}

// An arc from start through a point to its end, in 25832.
inline Halter<GeoLinie> Bogen(double x0, double y0, double xm, double ym, double x1, double y1)
{
    auto a = Punkt(x0, y0), m = Punkt(xm, ym), e = Punkt(x1, y1);
    Halter<AnyType> werte(AnyType::Erzeuge(true));
    // Start, end, then the point between them.
    werte->FuegeHinzu<Geometrie*>(a.release());
    werte->FuegeHinzu<Geometrie*>(e.release());
    werte->FuegeHinzu<Geometrie*>(m.release());
    return Halter<GeoLinie>(GeoKreisbogen::Erzeuge(*werte, false));
}

inline std::string Wkt(Geometrie const& g)
{
    return g.GibWKT().AlsString();
}

} // namespace VerdilTest
