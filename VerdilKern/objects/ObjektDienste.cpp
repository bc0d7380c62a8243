// The domain objects' side of the hooks through which lower areas reach them.

#include "objects/ObjektDienste.h"

#include "Fachobjekt.h"
#include "PasIdentifizierer.h"
#include "base/Objektdienste.h"
#include "environment/Fachbedeutungsdienste.h"

namespace Verdil {

// The page store's members that the proxies reach.
struct FachobjektAnschluss {
    static uint64_t GibSeitenId(VerdilObjekt const* fachobjekt)
    {
        return PasIdentifizierer(static_cast<Fachobjekt const*>(fachobjekt)).GibWert();
    }
    static Fachobjekt* Lade(uint64_t seitenId)
    {
        return static_cast<Fachobjekt*>(PasIdentifizierer(seitenId));
    }
    static Fachobjekt* IstGeladen(uint64_t seitenId)
    {
        return PasIdentifizierer(seitenId).Referenziere(nullptr, false);
    }
    static bool HatSeitenId(Fachobjekt* objekt, uint64_t seitenId)
    {
        return PasIdentifizierer(objekt) == PasIdentifizierer(seitenId);
    }
};

namespace {

constexpr Fachobjektdienste kDienste{
    &FachobjektAnschluss::GibSeitenId,
    &FachobjektAnschluss::Lade,
    &FachobjektAnschluss::IstGeladen,
    &FachobjektAnschluss::HatSeitenId,
};

// The type name by which the code-list lookup qualifies a domain object's codes.
constexpr Fachbedeutungsobjekte kFuerFachbedeutungen{
    [](Fachobjekt const* objekt) { return objekt->GibObjektartname(); },
};

} // namespace

void RegistriereFachobjektdienste()
{
    GibFachobjektdienste().Setze(&kDienste);
    GibFachbedeutungsobjekte().Setze(&kFuerFachbedeutungen);
    RegistriereBestandsdienste();
}

} // namespace Verdil
