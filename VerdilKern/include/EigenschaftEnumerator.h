#pragma once
// Eigenschaft::EigenschaftEnumerator: walks a fixed list of property
// definitions, taken when the enumerator is made: the type's definitions in
// slot order, artificial and implicit ones included; those of them a profile
// keeps; or the members a profile lists for a data-type property. Later
// changes of the type's table do not reach it; the definitions belong to their
// type and stay valid until the catalogue's shut-down.
//
// After construction or ZumAnfang it stands on the first definition, and the
// first Weiter leaves it there: "Weiter, then GibObjekt while not IstBeendet"
// visits each definition once.

#include "AufzaehlungenWerte.h"
#include "Eigenschaft.h"
#include "Enumerator.h"

#include <cstddef>
#include <vector>

namespace Verdil {

class Profil;
struct ProfilIntern;

class Eigenschaft::EigenschaftEnumerator : public Enumerator {
    friend class Objektart;
    friend class Profil;
    friend struct ProfilIntern; // the member record at a walk's position

public:
    EigenschaftEnumerator(EigenschaftEnumerator const& andere);
    EigenschaftEnumerator& operator=(EigenschaftEnumerator const& andere);
    ~EigenschaftEnumerator() override;

    // "EigenschaftEnumerator".
    Text GibKlassenname() const override;
    bool IstBeendet() const override;
    void Weiter() override;
    void ZumAnfang() override;

    // Eigenschaft const*: the current definition; FehlerLesen 0xA0490009 past
    // the end. Every other element type throws TypUngueltig 0xA0493000.
    template <class T>
    T GibObjekt() const;

protected:
    bool KannVernichten() const override;
    eEnumeratorTyp GibEnumeratorTyp() const override;

private:
    // An empty walk.
    EigenschaftEnumerator();
    // Every definition of the type (none for null). The type must be configured.
    explicit EigenschaftEnumerator(Objektart const* objektart);
    // The non-null definitions of the type the profile keeps; every definition
    // without a profile, none without a type.
    EigenschaftEnumerator(Profil const* profil, Objektart const* objektart);
    // The properties of the member records the profile holds for the data-type
    // property, in the profile's order; empty without profile, property or
    // members. The property is the walk's root.
    EigenschaftEnumerator(Profil const* profil, Eigenschaft const* eltern);

    std::vector<Eigenschaft const*> m_vecEigenschaften;
    Objektart const* m_pObjektart;
    // The property whose components a profile lists; null for a type's walk.
    Eigenschaft const* m_pEltern;
    Profil const* m_pProfil;
    std::size_t m_nPosition;
    // Set by construction and ZumAnfang: the next Weiter only clears it.
    bool m_bAmAnfang;
};

} // namespace Verdil
