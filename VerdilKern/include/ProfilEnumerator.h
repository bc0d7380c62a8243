#pragma once
// The two enumerators of profiles, made only by Profil's operations and owned by
// the caller (Vernichte):
// - Profil::ObjektartEnumerator (kind 10) walks the object types a profile
//   allows, or the target types it allows for one relation (GibObjekt<Objektart
//   const*>; null past the end). It keeps a plain pointer to its profile, which
//   must outlive it; its target list is fixed when it is made.
// - Profil::ProfilEnumerator (kind 11) walks every profile the files of the
//   profile path define, as the scan cache holds them (GibObjekt<Profil*>: a new
//   profile, read on its first query, owned by the caller; null at the end).
//   Another Profil::GibProfile refills the cache: older profile enumerators must
//   not be used after it. A change of the profile path makes it throw
//   ProfilFehler 0xA0499001.
// Every other element type throws TypUngueltig 0xA0493000.

#include "AufzaehlungenWerte.h"
#include "Enumerator.h"
#include "Liste.h"
#include "ObjektartEnumerator.h"
#include "Profil.h"

namespace Verdil {

class Profil::ObjektartEnumerator : public Enumerator {
    friend class Profil;

public:
    ObjektartEnumerator(ObjektartEnumerator const& andere);
    ObjektartEnumerator& operator=(ObjektartEnumerator const& andere);
    ~ObjektartEnumerator() override;

    // "Profil::ObjektartEnumerator".
    Text GibKlassenname() const override;
    bool IstBeendet() const override;
    void Weiter() override;
    void ZumAnfang() override;
    template <class T>
    T GibObjekt() const;

protected:
    bool KannVernichten() const override;
    eEnumeratorTyp GibEnumeratorTyp() const override;

private:
    ObjektartEnumerator(Profil const* profil, Eigenschaft const* relation);
    // The allowed targets of the relation.
    void Initialisiere();
    // Moves the type enumerator onto the next allowed type (from the start: the first).
    void Schritt() const;

    Profil const* m_pProfil;
    mutable Objektart::ObjektartEnumerator m_Arten;
    Eigenschaft const* m_pRelation;
    Liste<Objektart const*> m_Ziele;
    unsigned int m_nPosition;
};

class Profil::ProfilEnumerator : public Enumerator {
    friend class Profil;

public:
    ProfilEnumerator(ProfilEnumerator const& andere);
    ProfilEnumerator& operator=(ProfilEnumerator const& andere);
    ~ProfilEnumerator() override;

    // "Profil::ProfilEnumerator".
    Text GibKlassenname() const override;
    bool IstBeendet() const override;
    void Weiter() override;
    void ZumAnfang() override;
    template <class T>
    T GibObjekt() const;

protected:
    bool KannVernichten() const override;
    eEnumeratorTyp GibEnumeratorTyp() const override;

private:
    ProfilEnumerator();
    // ProfilFehler 0xA0499001 when the profile path changed since construction.
    void PruefeGeneration() const;
    // From the entry at or after the current file: the first one with keys.
    void SucheEintrag(bool naechster);

    // The current file (empty past the end) and the current key in its entry.
    Text m_strDatei;
    bool m_bEnde;
    unsigned int m_nSchluessel;
    unsigned int m_nGeneration;
};

} // namespace Verdil
