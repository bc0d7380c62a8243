// The geometry's side of the hooks through which lower areas reach it.

#include "geometry/GeometrieDienste.h"

#include "CustomTransformer.h"
#include "Geometrie.h"
#include "OGRTransformierer.h"
#include "base/Besitzschutz.h"
#include "environment/Geometriedienste.h"

#include <memory>

namespace Verdil {

// The members of the geometry that the hooks reach.
struct GeometrieAnschluss {
    static Transformierer* GibStandardtransformierer(bool ogr);
    static void Initialisiere() { Geometrie::Initialisiere(); }
};

namespace {

// A default transformer, lent to every caller and protected from them; its
// holder releases it when the runtime's exit handlers run.
struct Standardfreigabe {
    void operator()(Transformierer* transformierer) const
    {
        Besitzschutz::Setze(*transformierer, false);
        transformierer->Vernichte();
    }
};
using Standardtransformierer = std::unique_ptr<Transformierer, Standardfreigabe>;

Transformierer* Geschuetzt(Transformierer* transformierer)
{
    Besitzschutz::Setze(*transformierer, true);
    return transformierer;
}

} // namespace

Transformierer* GeometrieAnschluss::GibStandardtransformierer(bool ogr)
{
    // Both defaults are made once, on the first call from any thread.
    static Standardtransformierer const ogrTransformierer(Geschuetzt(new OGRTransformierer(true)));
    static Standardtransformierer const formeln(Geschuetzt(new CustomTransformer()));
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
