// The kernel's own instances of the client set, for every element type; the
// public header declares them extern, so other modules use these.

#include "Menge.h"

#include "aggregate/AggregatElementklassen.h"
#include "aggregate/TesteAggregatvorlage.h"

namespace Verdil {

#define VERDIL_AGGREGAT_MENGE(T) template class Menge<T>;
VERDIL_AGGREGAT_ELEMENTTYPEN(VERDIL_AGGREGAT_MENGE)
#undef VERDIL_AGGREGAT_MENGE

namespace {

// Runs at load and returns at the first call; the rest only stand in the chain.
#define VERDIL_AGGREGAT_GLIED(T) TesteAggregatvorlage<Menge<T>>(true, nullptr, nullptr) ||
[[maybe_unused]] bool const s_bMengenVorlagen = VERDIL_AGGREGAT_VORLAGENTYPEN(VERDIL_AGGREGAT_GLIED) false;
#undef VERDIL_AGGREGAT_GLIED

} // namespace

} // namespace Verdil
