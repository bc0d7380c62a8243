// The lists and sets of the value types: their tables, client containers and
// walking routines (AggregatInstanzen.h), and the element comparisons of the value
// classes, which order their sets.

#include "AnyType.h"
#include "Binaerdaten.h"
#include "Datum.h"
#include "Koordinate.h"
#include "aggregate/AggregatInstanzen.h"

namespace Verdil {

bool Aggregat::equal(Datum const& a, Datum const& b)
{
    return a == b;
}
bool Aggregat::equal(Koordinate const& a, Koordinate const& b)
{
    return a == b;
}

bool Aggregat::less(Datum const& a, Datum const& b)
{
    return a < b;
}
bool Aggregat::less(Koordinate const& a, Koordinate const& b)
{
    return a < b;
}

} // namespace Verdil

VERDIL_AGGREGAT_INSTANZEN(Verdil::Datum)
VERDIL_AGGREGAT_INSTANZEN(Verdil::Koordinate)
VERDIL_AGGREGAT_INSTANZEN(Verdil::Binaerdaten*)
VERDIL_AGGREGAT_INSTANZEN(Verdil::AnyType const*)

VERDIL_AGGREGAT_VORLAGEN(Verdil::Datum)
VERDIL_AGGREGAT_VORLAGEN(Verdil::Binaerdaten*)
VERDIL_AGGREGAT_VORLAGEN(Verdil::Koordinate)
VERDIL_AGGREGAT_VORLAGEN(Verdil::AnyType const*)
