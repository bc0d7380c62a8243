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
[[maybe_unused]] bool const s_bMengenVorlagen =
    TesteAggregatvorlage<Menge<int>>(true, nullptr, nullptr) ||
    TesteAggregatvorlage<Menge<unsigned long long>>(true, nullptr, nullptr) ||
    TesteAggregatvorlage<Menge<bool>>(true, nullptr, nullptr) ||
    TesteAggregatvorlage<Menge<float>>(true, nullptr, nullptr) ||
    TesteAggregatvorlage<Menge<double>>(true, nullptr, nullptr) ||
    TesteAggregatvorlage<Menge<Text>>(true, nullptr, nullptr) ||
    TesteAggregatvorlage<Menge<Datum>>(true, nullptr, nullptr) ||
    TesteAggregatvorlage<Menge<Binaerdaten*>>(true, nullptr, nullptr) ||
    TesteAggregatvorlage<Menge<Koordinate>>(true, nullptr, nullptr) ||
    TesteAggregatvorlage<Menge<AnyType const*>>(true, nullptr, nullptr);

} // namespace

} // namespace Verdil
