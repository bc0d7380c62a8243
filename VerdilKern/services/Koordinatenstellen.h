#pragma once
// The decimals a writer gives the coordinates of a reference system, so that what
// it writes reads back within the system's precision: the coordinate decimal count
// (from the coordinate precision, 3 for the default 0.01), and six more for the
// geographic systems, whose precision is the coordinate precision times 1e-6 (as
// Umgebung::GibKoordinatengenauigkeit gives it).

#include "AufzaehlungenKoordRefSys.h"
#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// The geographic systems 4258, 4326, 4937 and 4979: latitude and longitude in
// degrees.
bool IstGeographisch(eKoordRefSys krs);

// 9 for a geographic system and 3 for any other under the default precision.
unsigned GibKoordinatenstellen(eKoordRefSys krs);
// A height is in metres whatever the system: the coordinate decimal count.
unsigned GibHoehenstellen();

} // namespace Verdil

VERDIL_PRIVAT_ENDE
