#pragma once
// The tests' access to what a data model keeps to the kernel (its one test
// friend).

#include "Fachmodell.h"
#include "Text.h"
#include "Version.h"

namespace Verdil {

struct FachmodellZugriff {
    // A model by number (the protected factory) and a model's own texts.
    static Fachmodell* Modell(int nummer) { return Fachmodell::Gib(nummer); }
    static Text Formatiere(Fachmodell const* m, Version const* v, bool kompakt)
    {
        return m->Formatiere(v, kompakt);
    }
    static void SetzeName(Fachmodell* m, Text const& name) { m->SetzeName(name); }
    static int Nummer(Fachmodell const* m) { return m->m_nNummer; }
};

} // namespace Verdil
