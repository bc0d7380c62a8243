/*
 * Tests single numbers against one bound and puts a line string's coordinates through the same
 * test, so both overloads refuse with the same exception.
 */
#include "geometry/Uebergabepruefung.h"

#include "AlsText.h"
#include "Ausnahmen.h"
#include "geometry/GeometrieMeldungen.h"

#include <ogr_geometry.h>

#include <cmath>

namespace Verdil::GeoHilfe {

// The bound itself passes: 1e9 and -1e9 return, while an infinity of either sign throws.
void PruefeUebergabe(double wert, VerdilObjekt* objekt)
{
    // Also false for NaN.
    if (std::fabs(wert) <= kGroessterBetrag)
        return;
    throw KoordinatensystemUngueltig(Geometriemeldung::kWertAusserhalb1 + AlsText(wert) +
                                         Geometriemeldung::kWertAusserhalb2,
                                     at_SRSUnbekannt, mt_warnung, objekt);
}

void PruefeUebergabe(OGRSimpleCurve const& linie, VerdilObjekt* objekt)
{
    // The first refused value ends the walk by its throw; a line without points passes.
    for (int i = 0; i < linie.getNumPoints(); ++i) {
        PruefeUebergabe(linie.getX(i), objekt);
        PruefeUebergabe(linie.getY(i), objekt);
    }
}

} // namespace Verdil::GeoHilfe
