// The lists and sets of domain objects and of datasets: their tables, client
// containers and, for domain objects, walking routines (AggregatInstanzen.h).

#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "aggregate/AggregatInstanzen.h"

VERDIL_AGGREGAT_INSTANZEN(Verdil::Fachobjekt*)
VERDIL_AGGREGAT_INSTANZEN(Verdil::Fachobjekt const*)
VERDIL_AGGREGAT_INSTANZEN(Verdil::Datenbestand*)

VERDIL_AGGREGAT_VORLAGEN(Verdil::Fachobjekt*)
VERDIL_AGGREGAT_VORLAGEN(Verdil::Fachobjekt const*)
