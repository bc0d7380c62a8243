#pragma once
// A record holds one held share of each binary value it stores, settled around
// each write or removal of a binary record as every value that owns its binary
// values settles them (values/Anteilsabgleich.h).

#include "Fachobjekt.h"
#include "values/Anteilsabgleich.h"

namespace Verdil {

struct Fachobjekt::Binaeranteile : Anteilsabgleich {
    using Anteilsabgleich::Anteilsabgleich;
};

} // namespace Verdil
