// The lists and sets of geometries: their tables and client containers
// (AggregatInstanzen.h).

#include "Geometrie.h"
#include "aggregate/AggregatInstanzen.h"

VERDIL_AGGREGAT_INSTANZEN(Verdil::Geometrie*)
VERDIL_AGGREGAT_INSTANZEN(Verdil::Geometrie const*)
