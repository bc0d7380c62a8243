#pragma once
// SpatiaLite's own form of a geometry (its blob: a start byte, the byte order,
// the reference system, the extent, the class with its entities and an end
// byte), read straight into the OGR parts of a kernel geometry, without the
// text SpatiaLite would make of it and OGR would read again.

#include "AufzaehlungenGeometrie.h"
#include "VerdilExport.h"
#include "geometry/GeometrieBinaerform.h"

#include <cstddef>

VERDIL_PRIVAT_BEGINN

namespace Verdil {

struct VERDIL_EXPORT SpatialiteGeometrie {
    // What Befund makes of a blob: read; a form it leaves to SpatiaLite's text
    // (measures, compressed classes, the big-endian order, collections, a
    // volume); or refused, since no reading of it gives the stored geometry: a
    // coordinate that is not finite or of 1e15 or more (SpatiaLite's text of it
    // changes the other coordinates), or a point, line or surface where the
    // property holds another kind.
    enum eBlobbefund { bb_gelesen, bb_fremd, bb_koordinate, bb_art };
    // The magnitude from which on a coordinate refuses its blob.
    static constexpr double kGrenze = 1e15;
    // The simple parts (points, line strings or polygons, in order) of a blob
    // that holds one such geometry of the kind or a multi-geometry of them,
    // with two or three coordinates; srid gets the blob's reference system.
    // False, with no parts, for every other blob and for bytes that are no
    // blob: another kind or class, measures, SpatiaLite's compressed classes,
    // the big-endian order, no member, a line of fewer than 2 points or a ring
    // of fewer than 4, a coordinate that is not finite or of 1e15 or more,
    // bytes missing or left over. The reader takes SpatiaLite's text of those.
    static bool Lies(unsigned char const* bytes, std::size_t laenge, eGeoTyp art, int& srid, Geometrieteile& teile)
    {
        return Befund(bytes, laenge, art, srid, teile) == bb_gelesen;
    }
    // Lies, with what kept the blob from being read.
    static eBlobbefund Befund(unsigned char const* bytes, std::size_t laenge, eGeoTyp art, int& srid,
                              Geometrieteile& teile);
    // Whether the bytes hold together as one of SpatiaLite's blobs (either
    // byte order, every class with its dimensions, compressed classes and
    // collections, its small form of a point): each count fits in what
    // follows it, a polygon has a ring, a multi-geometry's members are of its
    // kind, and the entities end at the end byte. SpatiaLite reads past
    // the end of a blob whose counts do not fit (and crashes), so that only
    // such a blob goes to it; any other holds no geometry.
    static bool IstStimmig(unsigned char const* bytes, std::size_t laenge);
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
