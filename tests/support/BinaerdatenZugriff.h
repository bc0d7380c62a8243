#pragma once
// The tests' access to what Binaerdaten keeps to the kernel (its one test friend).

#include "Binaerdaten.h"
#include "Text.h"
#include "VerdilObjekt.h"

namespace Verdil {

struct BinaerdatenZugriff {
    static bool Gleich(Binaerdaten const& a, Binaerdaten const& b) { return a == b; }
    static void Zuweisen(Binaerdaten& ziel, Binaerdaten const& quelle) { ziel = quelle; }
    static Binaerdaten* AusText(Text const& bytes) { return new Binaerdaten(bytes); }
    static unsigned int Zeilen(Binaerdaten& b, VerdilObjekt* kanal) { return b.GibZeilen(kanal); }
};

} // namespace Verdil
