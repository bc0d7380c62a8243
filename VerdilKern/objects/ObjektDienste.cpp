// The domain objects' side of the hooks through which lower areas reach them.

#include "objects/ObjektDienste.h"

#include "Fachobjekt.h"
#include "PasIdentifizierer.h"
#include "base/Objektdienste.h"
#include "environment/Fachbedeutungsdienste.h"
#include "schema/Eintragsdienste.h"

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

// How the key tables make, fill and free their entries.
struct Eintragsanschluss {
    static Fachobjekt* Erzeuge(Objektart const* art) { return Fachobjekt::Erzeuge(art, nullptr, false); }
    static void Setze(Fachobjekt* objekt, Text const& name, AnyType const* wert) { objekt->Setze(name, wert); }
    static void Vernichte(Fachobjekt* objekt) { objekt->Vernichte(); }
};

namespace {

constexpr Eintragsdienste kEintraege{
    &Eintragsanschluss::Erzeuge,
    &Eintragsanschluss::Setze,
    &Eintragsanschluss::Vernichte,
};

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
    GibEintragsdienste().Setze(&kEintraege);
    RegistriereBestandsdienste();
}

} // namespace Verdil
