// The list tables and their accessors, built once here for every element type.

#include "aggregate/AggregatListeTemplate.h"

#include "aggregate/AggregatElementklassen.h"
#include "aggregate/AggregatContainer.h"

#define VERDIL_AGGREGAT_LISTENTABELLE(T)        \
    template class AggregatListeTemplate<T>;     \
    template class Verdil::AggregatListeTempl<T>;
VERDIL_AGGREGAT_ELEMENTTYPEN(VERDIL_AGGREGAT_LISTENTABELLE)
