#pragma once
// WKT of points, line strings and polygons of two or three dimensions, written
// and read without OGR's text routines, which format and parse every number
// through a stream of their own. The layout is OGR's ("LINESTRING (1 2 3,4 5
// 6)"); the numbers are written in their shortest exact form, so that reading
// the text gives back the very coordinates (OGR writes fifteen significant
// digits).

#include "VerdilExport.h"

#include <string>

class OGRGeometry;

VERDIL_PRIVAT_BEGINN

namespace Verdil::GeoHilfe {

// While one lives on the calling thread, the WKT texts of OGR geometries that
// the geometries hand out (GibWKT) are written exactly as above where they can
// be: the page store's records, which must give back what was swapped out.
// Every other text keeps OGR's form. Nested scopes are allowed.
class VERDIL_EXPORT ExakterWkt {
public:
    ExakterWkt();
    ~ExakterWkt();
    ExakterWkt(ExakterWkt const&) = delete;
    ExakterWkt& operator=(ExakterWkt const&) = delete;

    static bool Aktiv();
};

// The exact WKT of a non-empty point, line string or polygon without measures
// and with finite coordinates; false (and wkt untouched) for any other geometry.
VERDIL_EXPORT bool SchreibeExakt(OGRGeometry const& g, std::string& wkt);

// Reads a text of exactly the form SchreibeExakt writes (and OGR writes for
// these kinds) into an empty point, line string or polygon of the text's kind,
// with the coordinates and dimension OGR's own reading gives. False, with the
// geometry untouched, for every other text or geometry: OGR reads it then.
VERDIL_EXPORT bool LiesExakt(OGRGeometry& ziel, char const* text);

} // namespace Verdil::GeoHilfe

VERDIL_PRIVAT_ENDE
