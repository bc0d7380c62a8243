#pragma once
// The benchmarks' access to the environment's switches that the tests reach
// through their own helpers (tests/support), which need GoogleTest.

#include "Umgebung.h"

namespace Verdil {

struct UmgebungPruefer {
    static void SpeichereKompakteGeometrie(bool k) { Umgebung::SpeichereKompakteGeometrie(k); }
};

} // namespace Verdil
