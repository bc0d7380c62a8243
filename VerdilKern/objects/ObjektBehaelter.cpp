// The lists and sets of domain objects: their tables and client containers
// (AggregatInstanzen.h).

#include "Fachobjekt.h"
#include "aggregate/AggregatInstanzen.h"

VERDIL_AGGREGAT_INSTANZEN(Verdil::Fachobjekt*)
VERDIL_AGGREGAT_INSTANZEN(Verdil::Fachobjekt const*)
