#pragma once
// The tests' access to what CTEEingabeKonverter keeps to the kernel (its one test friend).

#include "CTEEingabeKonverter.h"
#include "io/CTELeser.h"

namespace Verdil {

struct CTEEingabeKonverterZugriff {
    static CTELeser& Leser(CTEEingabeKonverter* k) { return *k->m_pLeser; }
};

} // namespace Verdil
