#pragma once
// The tests' access to what a schema version keeps to the kernel (its one test
// friend): its private constructors.

#include "Fachmodell.h"
#include "Version.h"

namespace Verdil {

struct VersionZugriff {
    // A version of the standard's model that neither builds nor consults the
    // table, owned by the caller.
    static Version* OhneTabelle(int haupt, int unter, int entwicklung)
    {
        return new Version(haupt, unter, entwicklung);
    }
    // The version of a table entry (the enumerator's constructor), owned by the caller.
    static Version* Eintrag(unsigned int index, Fachmodell const* modell)
    {
        return new Version(index, modell);
    }
};

} // namespace Verdil
