#include "services/Koordinatenstellen.h"

#include "Genauigkeit.h"

namespace Verdil {

namespace {

// A geographic system's precision is a millionth of the others'.
constexpr unsigned kGeographischMehr = 6;

} // namespace

bool IstGeographisch(eKoordRefSys krs)
{
    return krs == krs_ETRS89_LatLon || krs == krs_WGS84_LatLon || krs == krs_ETRS89_LatLonH ||
        krs == krs_WGS84_LatLonH;
}

unsigned GibKoordinatenstellen(eKoordRefSys krs)
{
    unsigned const stellen = GibHoehenstellen();
    return IstGeographisch(krs) ? stellen + kGeographischMehr : stellen;
}

unsigned GibHoehenstellen()
{
    return static_cast<unsigned>(g_nNachkommastellenKoordinaten.load());
}

} // namespace Verdil
