#pragma once
// The values a reference system can hold: a position outside them lies off the
// earth, and no transformation may take it or give it.

#include "AufzaehlungenKoordRefSys.h"

namespace Verdil {

// Whether (x, y), in the kernel's axis order, lies within the values of the
// system: a geographic system holds a latitude (x) within 90 degrees and a
// longitude (y) within 180; a projected system of the transformers (UTM and
// Gauss-Krüger with plain eastings, the Dutch grid) a position within a quarter
// meridian of its false origin on each axis, scaled as the projection scales it,
// which for the transverse Mercator systems is the northing of the pole. Any
// other system holds every finite position. Not finite: false.
bool IstImSystembereich(eKoordRefSys krs, double x, double y);

} // namespace Verdil
