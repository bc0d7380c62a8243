// The lists and sets of code-list versions: their tables and client containers
// (AggregatInstanzen.h) and their element comparisons.

#include "Aggregat.h"
#include "FblVersion.h"
#include "aggregate/AggregatInstanzen.h"

namespace Verdil {

bool Aggregat::equal(FblVersion const* a, FblVersion const* b)
{
    return a != nullptr && b != nullptr ? a->IstGleich(b) : a == b;
}

bool AggregatVergleich<FblVersion const*>::less(FblVersion const* const& a, FblVersion const* const& b)
{
    return Aggregat::less(static_cast<VerdilObjekt const*>(a), static_cast<VerdilObjekt const*>(b));
}

bool AggregatVergleich<FblVersion*>::less(FblVersion* const& a, FblVersion* const& b)
{
    return Aggregat::less(static_cast<VerdilObjekt const*>(a), static_cast<VerdilObjekt const*>(b));
}

} // namespace Verdil

VERDIL_AGGREGAT_INSTANZEN(Verdil::FblVersion const*)
VERDIL_AGGREGAT_INSTANZEN(Verdil::FblVersion*)
