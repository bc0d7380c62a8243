#pragma once
// The tests' access to what XMLAusgabeKonverter keeps to the kernel (its one test friend).

#include "Eigenschaft.h"
#include "Enumerator.h"
#include "Profil.h"
#include "XMLAusgabeKonverter.h"
#include "writer/XMLAusgabeLauf.h"

namespace Verdil {

// White-box access to the writer's selection helpers.
struct XMLAusgabeKonverterZugriff {
    using Auswahl = XMLAusgabeKonverter::Lauf::Auswahl;
    static bool isInEnumerator(Enumerator* e, Eigenschaft const* eigenschaft, Auswahl const* auswahl)
    {
        return XMLAusgabeKonverter::Lauf::isInEnumerator(e, eigenschaft, auswahl);
    }
    static Enumerator* getPropertyEnumerator(Auswahl const* auswahl, Profil const* profil, Eigenschaft const*& erste)
    {
        return XMLAusgabeKonverter::Lauf::getPropertyEnumerator(auswahl, profil, erste);
    }
};

} // namespace Verdil
