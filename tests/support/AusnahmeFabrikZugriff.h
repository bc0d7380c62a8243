#pragma once
// The tests' access to what AusnahmeFabrik keeps to the kernel (its one test friend).

#include "AusnahmeFabrik.h"

namespace Verdil {

// White-box access to the factory's clean-up.
struct AusnahmeFabrikZugriff {
    static int Aufraeumen() { return AusnahmeFabrik::Aufraeumen(); }
};

} // namespace Verdil
