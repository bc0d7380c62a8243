// The kernel's own instances of the client list for the element types the
// containers' own area defines (the others are built in their areas,
// AggregatInstanzen.h), and the load-time chain of the walking routine over lists.

#include "Liste.h"

#include "aggregate/AggregatInstanzen.h"

VERDIL_AGGREGAT_GRUNDTYPEN(VERDIL_AGGREGAT_LISTE)

namespace Verdil {
namespace {

// Runs at load and returns at the first call; the rest only stand in the chain.
#define VERDIL_AGGREGAT_GLIED(T) TesteAggregatvorlage<Liste<T>>(true, nullptr, nullptr) ||
[[maybe_unused]] bool const s_bListenVorlagen = VERDIL_AGGREGAT_VORLAGENTYPEN(VERDIL_AGGREGAT_GLIED) false;
#undef VERDIL_AGGREGAT_GLIED

} // namespace
} // namespace Verdil
