// The set tables and their accessors, built once here for every element type.

#include "aggregate/AggregatMengeTemplate.h"

#include "aggregate/AggregatElementklassen.h"
#include "aggregate/AggregatContainer.h"

#define VERDIL_AGGREGAT_MENGENTABELLE(T)        \
    template class AggregatMengeTemplate<T>;     \
    template class Verdil::AggregatMengeTempl<T>;
VERDIL_AGGREGAT_ELEMENTTYPEN(VERDIL_AGGREGAT_MENGENTABELLE)
