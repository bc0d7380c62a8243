#pragma once
// What the environment needs of the geometry, which sits above it: the default
// coordinate transformers, the transformer caches and the geometry's set-up when
// the configuration is first read. The geometry registers its table at load
// (geometry/GeometrieDienste.h).

#include "base/Anschluss.h"

namespace Verdil {

class Transformierer;

struct Geometriedienste {
    // The default transformer over GDAL/PROJ (ogr true) or the built-in datum
    // formulas; both are made on the first call and live to the process's end.
    Transformierer* (*GibStandardtransformierer)(bool ogr);
    // OGRTransformierer::LeereCache.
    void (*LeereTransformiererCache)();
    // Geometrie::Initialisiere.
    void (*Initialisiere)();
};

// The geometry as the environment reaches it.
Anschluss<Geometriedienste>& GibGeometriedienste();

} // namespace Verdil
