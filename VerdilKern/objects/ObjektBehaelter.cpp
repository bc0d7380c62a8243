// The lists and sets of domain objects and of datasets: their tables and client
// containers (AggregatInstanzen.h).

#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "aggregate/AggregatInstanzen.h"

VERDIL_AGGREGAT_INSTANZEN(Verdil::Fachobjekt*)
VERDIL_AGGREGAT_INSTANZEN(Verdil::Fachobjekt const*)
VERDIL_AGGREGAT_INSTANZEN(Verdil::Datenbestand*)
