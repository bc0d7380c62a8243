#pragma once
// A geometry as ISO well-known binary (little-endian), for stores that take it
// instead of text: the same parts and coordinates as GibWKT, without formatting
// and parsing every number. Most geometries hand over their own OGR form; the
// others (curves, composite lines, multi-parts) go through their text.

#include "VerdilExport.h"

#include <string>

// Declared ahead of the hidden block: the geometry itself is exported.
namespace Verdil {
class Geometrie;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

struct VERDIL_EXPORT GeometrieBinaerform {
    // Empty for an empty geometry or one GibWKT gives no text for. With
    // mehrfach a single point, line or polygon becomes a multi-geometry of one
    // part, as multi-geometry columns require.
    static std::string Gib(Geometrie const& g, bool mehrfach);
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
