/*
 * Keeps the registered domain-object implementation and forwards the reference-pin calls to
 * PasVerzeichnis.
 */
#include "paging/PasObjekte.h"

#include "paging/PasTexte.h"
#include "paging/PasVerzeichnis.h"

#include <atomic>

namespace Verdil {

void PasObjekte::Registriere(PasObjekte const* objekte)
{
    // Pairs with the acquire load in Gib: a thread that sees the pointer also sees everything
    // written before it was registered.
    s_pObjekte.store(objekte, std::memory_order_release);
}

void PasObjekte::WirfOhneObjekte()
{
    WirfPasAbbruch(PasText::kOhneFachobjekte);
}

void PasObjekte::PinneBeiVielenReferenzen(Fachobjekt* objekt, uint32_t referenzen)
{
    PasVerzeichnis::Gib().PinneBeiVielenReferenzen(objekt, referenzen);
}

void PasObjekte::EntferneReferenzpin(Fachobjekt const* objekt)
{
    PasVerzeichnis::Gib().EntferneReferenzpin(objekt);
}

} // namespace Verdil
