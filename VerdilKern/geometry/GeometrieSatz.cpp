#include "geometry/GeometrieSatz.h"

#include "Ausnahmen.h"
#include "Geometrie.h"
#include "geometry/ExakterWkt.h"

namespace Verdil {

namespace {

// A system that cannot be read is kept as 0.
eKoordRefSys LesbaresSystem(Geometrie const* g, bool hoehe)
{
    try {
        return hoehe ? g->GibHoehensystem() : g->GibKoordRefSys();
    } catch (KoordinatensystemUngueltig const&) {
        return static_cast<eKoordRefSys>(0);
    }
}

} // namespace

Elementsatz::Art<Geometrie*>::Roh Elementsatz::Art<Geometrie*>::Zerlege(Geometrie const* e)
{
    if (e == nullptr)
        return Roh();
    Roh r;
    r.system = static_cast<uint16_t>(LesbaresSystem(e, false));
    r.hoehensystem = static_cast<uint16_t>(LesbaresSystem(e, true));
    r.art = static_cast<uint8_t>(e->GibGeometrietyp());
    // The record must give back the very coordinates (read by GeoHilfe::LiesWkt).
    GeoHilfe::ExakterWkt exakt;
    Text const wkt = e->GibWKT();
    char const* zeichen = wkt.c_str();
    r.wkt.assign(zeichen, wkt.size());
    return r;
}

Geometrie* Elementsatz::Art<Geometrie*>::Baue(Roh const& r)
{
    return Geometrie::Erzeuge(static_cast<eGeoTyp>(r.art), static_cast<eKoordRefSys>(r.system),
                              static_cast<eKoordRefSys>(r.hoehensystem), Text(r.wkt));
}

} // namespace Verdil
