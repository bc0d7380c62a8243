#include "CustomTransformer.h"

#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Koordinate.h"
#include "Text.h"
#include "geometry/Datumsformeln.h"
#include "geometry/TransformiererMeldungen.h"
#include "services/Koordinatenstellen.h"
#include "values/Systembereich.h"

namespace Verdil {

namespace M = Transformierermeldung;

namespace {

bool IstUtm(eKoordRefSys krs)
{
    return krs == krs_ETRS89_UTM32 || krs == krs_ETRS89_UTM33;
}

bool IstGaussKrueger(eKoordRefSys krs)
{
    return krs >= krs_DHDN_3GK2 && krs <= krs_DHDN_3GK5;
}

[[noreturn]] void NichtUnterstuetzt(eKoordRefSys quelle, eKoordRefSys ziel)
{
    throw KoordinatensystemUngueltig(M::kNichtUnterstuetzt1 + AlsText(quelle) + M::kNichtUnterstuetzt2 +
                                         AlsText(ziel) + M::kNichtUnterstuetzt3,
                                     at_SRSUnbekannt, mt_warnung, nullptr);
}

// Into geographic ETRS89/WGS84 (longitude, latitude, height). ETRS89 and WGS84
// are one datum here: the two differ by far less than the formulas' accuracy.
GeoLage NachGeographisch(Koordinate const& k, eKoordRefSys quelle)
{
    GeoLage geo;
    if (IstGeographisch(quelle)) {
        geo.Laenge = k.Y();
        geo.Breite = k.X();
    } else if (IstUtm(quelle)) {
        UtmZuGeo(k.X(), k.Y(), quelle - 25800, geo);
    } else if (quelle == krs_RD_Amersfoort) {
        RdZuGeo(k.X(), k.Y(), geo.Laenge, geo.Breite);
    } else {
        GaussKruegerZuWgs84(k.X(), k.Y(), quelle - 31464, geo);
    }
    return geo;
}

// Out of geographic ETRS89/WGS84 into the target's X and Y.
void AusGeographisch(GeoLage const& geo, eKoordRefSys ziel, double& x, double& y)
{
    if (IstGeographisch(ziel)) {
        x = geo.Breite;
        y = geo.Laenge;
    } else if (IstUtm(ziel)) {
        EbeneLage ebene;
        ebene.Zone = ziel - 25800;
        GeoZuUtm(geo.Laenge, geo.Breite, ebene);
        x = ebene.Rechtswert;
        y = ebene.Hochwert;
    } else if (ziel == krs_RD_Amersfoort) {
        GeoZuRd(geo.Laenge, geo.Breite, x, y);
    } else {
        EbeneLage ebene;
        ebene.Zone = ziel - 31464;
        Wgs84ZuGaussKrueger(geo.Laenge, geo.Breite, geo.Hoehe, ebene);
        x = ebene.Rechtswert;
        y = ebene.Hochwert;
    }
}

} // namespace

CustomTransformer::CustomTransformer() : Transformierer(false)
{
}

CustomTransformer::~CustomTransformer() = default;

Text CustomTransformer::GibKlassenname() const
{
    return Text("CustomTransformer");
}

bool CustomTransformer::Transformiere(Koordinate& koordinate, eKoordRefSys ziel, bool) const
{
    eKoordRefSys const quelle = koordinate.GibKoordRefSys();
    if (quelle == ziel)
        return true;
    if (!IstUnterstuetzt(quelle) || !IstUnterstuetzt(ziel))
        NichtUnterstuetzt(quelle, ziel);
    // The formulas give a number for nearly any input, also for a position off
    // the earth (an easting with a zone prefix, a latitude beyond the pole) or
    // far from it: such a position, on either side or on the way through
    // geographic coordinates, is refused and leaves the coordinate as it was.
    if (!IstImSystembereich(quelle, koordinate.X(), koordinate.Y()))
        NichtUnterstuetzt(quelle, ziel);
    GeoLage const geo = NachGeographisch(koordinate, quelle);
    if (!IstImSystembereich(krs_ETRS89_LatLon, geo.Breite, geo.Laenge))
        NichtUnterstuetzt(quelle, ziel);
    double x = 0.0, y = 0.0;
    AusGeographisch(geo, ziel, x, y);
    if (!IstImSystembereich(ziel, x, y))
        NichtUnterstuetzt(quelle, ziel);
    koordinate.X(x);
    koordinate.Y(y);
    koordinate.SetzeKoordRefSys(ziel);
    return true;
}

bool CustomTransformer::IstUnterstuetzt(eKoordRefSys krs) const
{
    return IstGeographisch(krs) || IstUtm(krs) || krs == krs_RD_Amersfoort || IstGaussKrueger(krs);
}

bool CustomTransformer::IstLatLong(eKoordRefSys krs) const
{
    return IstGeographisch(krs);
}

bool CustomTransformer::IstEastingNorthing(eKoordRefSys krs) const
{
    return IstUtm(krs) || krs == krs_RD_Amersfoort || IstGaussKrueger(krs);
}

} // namespace Verdil
