#pragma once
// Shared by the geometry base tests: the door to the protected helpers of
// Geometrie, an owner that releases geometries with Vernichte, and small makers.

#include "Ausnahmen.h"
#include "GeoPunkt.h"
#include "Geometrie.h"
#include "Liste.h"
#include "Text.h"
#include "support/Ausnahmeprobe.h"
#include "support/GeometrieZugriff.h"
#include "support/Halter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class OGRGeometry;
class OGRLineString;

namespace VerdilTest {

using namespace Verdil;

inline eKoordRefSys Krs(int code)
{
    return static_cast<eKoordRefSys>(code);
}

inline Halter<GeoPunkt> Punkt(double x, double y, int krs = 25832, float z = -99999.0f, int hoehe = 0)
{
    return Halter<GeoPunkt>(GeoPunkt::Erzeuge(x, y, z, Krs(krs), Krs(hoehe)));
}

// A geometry of the type from WKT, in 25832 without height system.
inline Halter<Geometrie> AusWkt(eGeoTyp typ, char const* wkt, eLinientyp linientyp = lt_gerade,
                                int krs = 25832)
{
    return Halter<Geometrie>(Geometrie::Erzeuge(typ, Krs(krs), krs_undefiniert, Text(wkt), linientyp));
}

} // namespace VerdilTest
