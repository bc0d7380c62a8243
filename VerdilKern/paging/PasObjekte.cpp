#include "paging/PasObjekte.h"

#include "paging/PasTexte.h"
#include "paging/PasVerzeichnis.h"

#include <atomic>

namespace Verdil {

namespace {

// Registered by the kernel's load initialiser before any thread calls in.
std::atomic<PasObjekte const*> s_pObjekte{nullptr};

} // namespace

void PasObjekte::Registriere(PasObjekte const* objekte)
{
    s_pObjekte.store(objekte, std::memory_order_release);
}

PasObjekte const& PasObjekte::Gib()
{
    PasObjekte const* objekte = s_pObjekte.load(std::memory_order_acquire);
    if (!objekte)
        WirfPasAbbruch(PasText::kOhneFachobjekte);
    return *objekte;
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
