// The srsName of a coordinate or a geometry: the environment's tables know the
// names, the geometry its systems; built here, above both.

#include "Geometrie.h"
#include "Koordinate.h"
#include "Umgebung.h"
#include "environment/ServiceContainer.h"

namespace Verdil {

Text ServiceContainer::GibSrsName(Koordinate const* koordinate, Geometrie const* geometrie) const
{
    // A geometry's own systems decide over a coordinate's.
    eKoordRefSys krs = krs_undefiniert;
    eKoordRefSys hoehe = krs_undefiniert;
    if (geometrie != nullptr) {
        krs = geometrie->GibKoordRefSys(false);
        hoehe = geometrie->GibHoehensystem(false);
    } else if (koordinate != nullptr) {
        krs = koordinate->GibKoordRefSys();
        hoehe = koordinate->GibHoehensystem();
    }
    return GibSrsName(krs, hoehe);
}

Text Umgebung::GibSrsName(Koordinate const* koordinate, Geometrie const* geometrie)
{
    return getServiceContainer().GibSrsName(koordinate, geometrie);
}

} // namespace Verdil
