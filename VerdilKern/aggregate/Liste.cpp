// The kernel's own instances of the client list, for every element type; the
// public header declares them extern, so other modules use these.

#include "Liste.h"

#include "aggregate/AggregatElementklassen.h"
#include "aggregate/TesteAggregatvorlage.h"

namespace Verdil {

#define VERDIL_AGGREGAT_LISTE(T) template class Liste<T>;
VERDIL_AGGREGAT_ELEMENTTYPEN(VERDIL_AGGREGAT_LISTE)
#undef VERDIL_AGGREGAT_LISTE

namespace {

// Runs at load and returns at the first call; the rest only stand in the chain.
#define VERDIL_AGGREGAT_GLIED(T) TesteAggregatvorlage<Liste<T>>(true, nullptr, nullptr) ||
[[maybe_unused]] bool const s_bListenVorlagen = VERDIL_AGGREGAT_VORLAGENTYPEN(VERDIL_AGGREGAT_GLIED) false;
#undef VERDIL_AGGREGAT_GLIED

} // namespace

} // namespace Verdil
