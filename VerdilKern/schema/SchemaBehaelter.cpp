// The lists and sets of the catalogue's object types and properties: their tables,
// client containers and walking routines (AggregatInstanzen.h).

#include "Eigenschaft.h"
#include "Objektart.h"
#include "aggregate/AggregatInstanzen.h"

VERDIL_AGGREGAT_INSTANZEN(Verdil::Objektart const*)
VERDIL_AGGREGAT_INSTANZEN(Verdil::Eigenschaft const*)

VERDIL_AGGREGAT_VORLAGEN(Verdil::Objektart const*)
VERDIL_AGGREGAT_VORLAGEN(Verdil::Eigenschaft const*)
