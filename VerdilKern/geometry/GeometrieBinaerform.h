#pragma once
// A geometry as ISO well-known binary (little-endian), for stores that take it
// instead of text: the same parts and coordinates as GibWKT, without formatting
// and parsing every number. Most geometries hand over their own OGR form; the
// others (curves, composite lines, multi-parts) go through their text.
// And the way back: a geometry made of the parts a store read from its own
// binary form, as SetzeWKT makes it of the text of the same parts.

#include "AufzaehlungenGeometrie.h"
#include "AufzaehlungenKoordRefSys.h"
#include "VerdilExport.h"

#include <memory>
#include <string>
#include <vector>

class OGRGeometry;

// Declared ahead of the hidden block: the geometry itself is exported.
namespace Verdil {
class Geometrie;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// Frees an OGR geometry where OGR's declarations are not at hand.
struct VERDIL_EXPORT OgrLoescher {
    void operator()(OGRGeometry* g) const;
};
// The simple parts of a geometry, in order.
using Geometrieteile = std::vector<std::unique_ptr<OGRGeometry, OgrLoescher>>;

struct VERDIL_EXPORT GeometrieBinaerform {
    // Empty for an empty geometry or one GibWKT gives no text for. With
    // mehrfach a single point, line or polygon becomes a multi-geometry of one
    // part, as multi-geometry columns require. With hoehe a geometry without
    // heights gets the height -99999 ("no height") at every position, as a
    // store of three dimensions keeps it (a plane one would come back at
    // height 0). groesste, when given, gets the largest magnitude of a
    // coordinate, the height included.
    static std::string Gib(Geometrie const& g, bool mehrfach, bool hoehe = false, double* groesste = nullptr);

    // Whether the geometry holds a circular arc, which the binary form (as the
    // text) holds only as its densified line: a line that is one, or one among
    // the parts of a composite line, of an area's ring or of a volume's face.
    static bool HatKreisbogen(Geometrie const& g);

    // A new geometry of the kind (point, line or area) in the system, without
    // height system, of the simple parts in order (points, line strings or
    // polygons of that kind, at least one; taken over): what
    // Geometrie::Erzeuge(art, system, 0, wkt) makes of the text of a single
    // geometry of the one part or of a multi-geometry of them all. Owned by
    // the caller (Vernichte). Null for another kind or no parts, which are
    // left to the caller.
    static Geometrie* Erzeuge(eGeoTyp art, eKoordRefSys system, Geometrieteile& teile);
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
