#pragma once
// Coordinate transformer through GDAL/OGR spatial references built from EPSG
// codes, optionally with datum-shift grid files from the environment's grid-file
// table. Spatial references and transformations are built once per (source,
// target, grid use) and kept in two process-wide caches until LeereCache; each
// thread transforms its points with copies of its own, without a lock.

#include "Transformierer.h"

class OGRSpatialReference;

namespace Verdil {

class Text;

class OGRTransformierer : public Transformierer {
    friend struct GeometrieAnschluss; // makes the environment's default instance

public:
    // A new transformer without grid use; owned by the caller (Vernichte).
    static Transformierer* Erzeuge();

    Text GibKlassenname() const override;

    // Transforms the coordinate in place; gitter forces grid use for this call.
    // Never with PROJ's ballpark operation, which leaves the datum shift out, nor
    // with an operation whose area of use does not hold the point: a pair without
    // an operation for the point goes through ETRS89 in two steps. Returns true,
    // also when GDAL fails on the point or no operation of known accuracy holds
    // it (then a warning is reported and the coordinate stays as it was); throws
    // KoordinatensystemUngueltig
    // 0xA0490102 for an unsupported system or a transformation GDAL cannot build.
    bool Transformiere(Koordinate& koordinate, eKoordRefSys ziel, bool gitter) const override;
    bool IstUnterstuetzt(eKoordRefSys krs) const override;

    // Empties both caches. Other threads transform with copies of their own, which
    // they drop on their next call (or free when they end).
    static void LeereCache();

protected:
    explicit OGRTransformierer(bool gitter = false);
    ~OGRTransformierer() override;

private:
    bool IstLatLong(eKoordRefSys krs) const override;
    bool IstEastingNorthing(eKoordRefSys krs) const override;
    static bool KannSRS(eKoordRefSys krs);
};

// The cached spatial reference of a system, or null (unsupported with pruefe, or
// not buildable). gitter: the grid-file list attached when gitterBenutzen holds.
// Never throws. The cache owns the result: a caller that keeps it beyond the next
// LeereCache must take a reference (OGRSpatialReference::Reference, or
// OGRGeometry::assignSpatialReference). Axis order: traditional GIS order
// (longitude/easting first).
OGRSpatialReference* GibSRS(eKoordRefSys krs, bool pruefe, Text const& gitter, bool gitterBenutzen);

} // namespace Verdil
