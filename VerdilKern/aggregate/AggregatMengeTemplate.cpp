// The set tables of the element types the containers' own area defines; the
// others are built in the areas of their classes (AggregatInstanzen.h).

#include "AggregatMengeTemplate.h"

#include "aggregate/AggregatInstanzen.h"

VERDIL_AGGREGAT_GRUNDTYPEN(VERDIL_AGGREGAT_MENGENTABELLEN)
