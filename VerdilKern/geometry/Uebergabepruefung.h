#pragma once
// The gate of every value the kernel hands to GEOS and to GDAL/PROJ's coordinate
// transformations. Those libraries are C and C++ code that the processor-fault
// translator cannot unwind: a non-finite or absurdly large coordinate that makes
// one of them fault ends the process, and values near the limits of double
// overflow inside them and come back reversed or as NaN. So they are refused
// here, before the hand-over.

class OGRSimpleCurve;

namespace Verdil {

class VerdilObjekt;

namespace GeoHilfe {

// The largest magnitude handed over, for coordinates and distances alike. No
// supported reference system comes near it: projected eastings stay below 3.4e7
// (UTM with zone prefix), northings below 1e7, geographic values below 360. Its
// square, 1e18, leaves the libraries' products and sums far from overflow and
// their relative coordinates (differences of two values) within 2e9.
inline constexpr double kGroessterBetrag = 1e9;

// Throws KoordinatensystemUngueltig 0xA0490102 (warning, originating object
// objekt, which may be null) naming the value when it is not finite or its
// magnitude exceeds kGroessterBetrag.
void PruefeUebergabe(double wert, VerdilObjekt* objekt);
// The same for every x and y of a line string.
void PruefeUebergabe(OGRSimpleCurve const& linie, VerdilObjekt* objekt);

} // namespace GeoHilfe

} // namespace Verdil
