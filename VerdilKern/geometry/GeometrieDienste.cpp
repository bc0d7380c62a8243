// The geometry's side of the hooks through which lower areas reach it.

#include "geometry/GeometrieDienste.h"

#include "CustomTransformer.h"
#include "Geometrie.h"
#include "Objekthalter.h"
#include "OGRTransformierer.h"
#include "environment/Geometriedienste.h"

#include <memory>

namespace Verdil {

// The members of the geometry that the hooks reach.
struct GeometrieAnschluss {
    static Transformierer* GibStandardtransformierer(bool ogr);
    static void Initialisiere() { Geometrie::Initialisiere(); }
};

namespace {

// Releases a default transformer when the runtime's exit handlers run.
using Standardtransformierer = std::unique_ptr<Transformierer, Vernichter>;

} // namespace

Transformierer* GeometrieAnschluss::GibStandardtransformierer(bool ogr)
{
    // Both defaults are made once, on the first call from any thread.
    static Standardtransformierer const ogrTransformierer(new OGRTransformierer(true));
    static Standardtransformierer const formeln(new CustomTransformer());
    return ogr ? ogrTransformierer.get() : formeln.get();
}

namespace {

constexpr Geometriedienste kFuerUmgebung{
    &GeometrieAnschluss::GibStandardtransformierer,
    [] { OGRTransformierer::LeereCache(); },
    &GeometrieAnschluss::Initialisiere,
};

} // namespace

void RegistriereGeometriedienste()
{
    GibGeometriedienste().Setze(&kFuerUmgebung);
}

} // namespace Verdil
