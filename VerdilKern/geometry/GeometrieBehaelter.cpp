// The lists and sets of geometries: their tables, client containers and, for
// Geometrie*, walking routines (AggregatInstanzen.h).

#include "Geometrie.h"
#include "aggregate/AggregatInstanzen.h"

VERDIL_AGGREGAT_INSTANZEN(Verdil::Geometrie*)
VERDIL_AGGREGAT_INSTANZEN(Verdil::Geometrie const*)

VERDIL_AGGREGAT_VORLAGEN(Verdil::Geometrie*)
