#pragma once
// The tests' access to what CTEAusgabeKonverter keeps to the kernel (its one test friend).

#include "Ausgabe.h"
#include "CTEAusgabeKonverter.h"

namespace Verdil {

// White-box access: the channel the writer still holds.
struct CTEAusgabeKonverterZugriff {
    static Ausgabe* GibAusgabe(CTEAusgabeKonverter const* s) { return s->m_pAusgabe; }
};

} // namespace Verdil
