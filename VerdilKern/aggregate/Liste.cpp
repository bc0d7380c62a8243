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
[[maybe_unused]] bool const s_bListenVorlagen =
    TesteAggregatvorlage<Liste<int>>(true, nullptr, nullptr) ||
    TesteAggregatvorlage<Liste<unsigned long long>>(true, nullptr, nullptr) ||
    TesteAggregatvorlage<Liste<bool>>(true, nullptr, nullptr) ||
    TesteAggregatvorlage<Liste<float>>(true, nullptr, nullptr) ||
    TesteAggregatvorlage<Liste<double>>(true, nullptr, nullptr) ||
    TesteAggregatvorlage<Liste<Text>>(true, nullptr, nullptr) ||
    TesteAggregatvorlage<Liste<Datum>>(true, nullptr, nullptr) ||
    TesteAggregatvorlage<Liste<Binaerdaten*>>(true, nullptr, nullptr) ||
    TesteAggregatvorlage<Liste<Koordinate>>(true, nullptr, nullptr) ||
    TesteAggregatvorlage<Liste<AnyType const*>>(true, nullptr, nullptr);

} // namespace

} // namespace Verdil
