#pragma once
// The tests' access to what FblVersion keeps to the kernel (its one test friend).

#include "FblVersion.h"
#include "Text.h"

namespace Verdil {

struct FblVersionZugriff {
    // Version 1.6 without state, as a converter starts; freed with Vernichte.
    static FblVersion* ErzeugeLeer() { return new FblVersion(); }
    static int Lies(FblVersion& version, Text const& text, bool warnungen)
    {
        return version.Lies(text, warnungen);
    }
    static void SetzeBundesland(FblVersion& version, Text const& land) { version.m_strBundesland = land; }
    static Text GibEingabe(FblVersion const& version) { return version.m_strEingabe; }
    static int GibStatus(FblVersion const& version) { return version.m_nStatus; }
};

} // namespace Verdil
